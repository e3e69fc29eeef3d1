#pragma once

#include <string_view>

namespace game {

/// How a flag reads in the log and in analytics events.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace game
