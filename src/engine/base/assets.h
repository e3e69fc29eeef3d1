#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A missing or broken asset. The message names the file and, where there is one, the field.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where an asset such as "levels/01.json" lies: in the `assets` folder beside the binary.
std::string AssetPath(std::string_view name);

bool AssetExists(std::string_view name);

/// Throws `AssetError`.
std::string ReadFile(const std::string& path);

/// Drops whatever nothing but an `AssetCache` still holds.
void ReleaseUnusedAssets();

namespace detail {
void AddAssetSweeper(std::function<void()> sweep);
}

/// Shares loaded assets by name, across scene loads. Declare it with static storage only.
template <class T>
class AssetCache {
 public:
  AssetCache() {
    detail::AddAssetSweeper(
        [this] { std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() == 1; }); });
  }

  /// `load` returns a `T` and runs only when `name` is not held yet.
  template <class Load>
  std::shared_ptr<const T> Get(std::string_view name, Load load) {
    if (const auto found = entries.find(name); found != entries.end()) return found->second;
    return entries.emplace(name, std::make_shared<const T>(load())).first->second;
  }

 private:
  std::map<std::string, std::shared_ptr<const T>, std::less<>> entries;
};

}  // namespace engine
