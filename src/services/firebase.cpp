/*
 * Reads a remote value's text as a bool, an integer or a finite double, and gives empty when the
 * text does not fit.
 */
#include "services/firebase.h"

#include <cmath>

#include "services/number_text.h"

namespace services {

std::optional<bool> RemoteValue::AsBool() const {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsInteger() const { return ParseNumber<std::int64_t>(text); }

// Text that parses to infinity or NaN counts as no number.
std::optional<double> RemoteValue::AsDouble() const {
  const auto number = ParseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace services
