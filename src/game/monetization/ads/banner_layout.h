/*
 * Lists where a banner can sit on the screen and which sizes it can take.
 */
#pragma once

namespace game {

enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize { Banner, SmartBanner, MediumRectangle, IABBanner, Leaderboard, Adaptive };

}  // namespace game
