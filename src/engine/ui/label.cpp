/*
 * Decodes label text from UTF-8 and keeps the letter thickening that all labels share during a
 * run.
 */
#include "engine/ui/label.h"

#include <bit>

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<float> faceDilation;

}  // namespace

std::u32string Label::Characters() const {
  std::u32string characters;
  DecodeUtf8(text, characters);
  return characters;
}

void Label::SetFaceDilation(float dilation) { faceDilation = dilation; }

float Label::FaceDilation() { return faceDilation; }

void DecodeUtf8(std::string_view text, std::u32string& characters) {
  characters.clear();
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    // Strips the length bits: 0xC3 0xA9 gives 3, then 0x29, which join as 3 << 6 | 0x29 = 0xE9.
    const char32_t payload = byte & (0x7F >> leadingOnes);
    // A continuation byte at the very start has nothing to extend and becomes its own character.
    const bool continues = leadingOnes == 1 && !characters.empty();
    if (continues) {
      characters.back() = characters.back() << 6 | payload;
    } else {
      characters.push_back(payload);
    }
  }
}

}  // namespace engine
