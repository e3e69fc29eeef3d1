/*
 * Locates and reads asset files, and holds the sweeps that empty the asset caches. Each cache adds
 * its sweep on construction and none is ever removed, so a cache must live as long as the program.
 */
#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// A local static is created on first use, so caches in other files can register during static
// initialisation in any order.
std::vector<std::function<void()>>& Sweepers() {
  static std::vector<std::function<void()>> sweepers;
  return sweepers;
}

}  // namespace

std::string AssetPath(std::string_view name) {
  // Taken from the running binary's link, so the working directory does not matter.
  static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return root / name;
}

bool AssetExists(std::string_view name) {
  // With an error code, a failed lookup counts as absent instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(AssetPath(name), ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw AssetError(path + ": the file is missing or cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

void ReleaseUnusedAssets() {
  for (const auto& sweep : Sweepers()) sweep();
}

void detail::AddAssetSweeper(std::function<void()> sweep) { Sweepers().push_back(std::move(sweep)); }

}  // namespace engine
