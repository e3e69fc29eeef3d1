#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace services {

/// The decimal number that is the whole of `text`, whatever the locale; otherwise empty.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace services
