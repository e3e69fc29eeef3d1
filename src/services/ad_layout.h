#pragma once

namespace services {

/// Where on the screen a banner lies.
enum class AdPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, FullWidthAdaptive };

}  // namespace services
