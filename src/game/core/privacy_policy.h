#pragma once

#include <string_view>

namespace game {

/// The page that the settings bar and the privacy panel open, unless a scene gives them another.
inline constexpr std::string_view kPrivacyPolicyUrl = "https://example.com/plainsight/privacy";

}  // namespace game
