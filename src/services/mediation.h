#pragma once

#include <fmt/core.h>

#include "engine/base/color.h"
#include "engine/scene/event.h"
#include "services/ad_layout.h"
#include "services/error.h"
#include "services/services.h"

namespace services {

/// One ad that the mediation network has filled.
struct MediatedAd {
  std::string adUnitId;
  std::string format;
  /// The network that won the impression.
  std::string networkName;
  double revenue = 0;  ///< US dollars.

  std::string ToString() const {
    return fmt::format("{} ad of unit {} from {}, revenue {}", format, adUnitId, networkName, revenue);
  }
};

/// The notifications of one ad format, for all its units.
struct MediatedFormat {
  engine::Event<const MediatedAd&> onLoaded;
  engine::Event<const Error&> onLoadFailed;
  engine::Event<const MediatedAd&> onRevenuePaid;
};

/// A format that covers the screen and pauses the application. A loaded ad shows once.
class MediatedFullScreenFormat : public MediatedFormat {
 public:
  engine::Event<const Error&> onDisplayFailed;
  /// Rewarded ads only; comes before `onHidden`, and only when the ad was watched out.
  engine::Event<const MediatedAd&> onRewardReceived;
  engine::Event<const MediatedAd&> onHidden;

  virtual ~MediatedFullScreenFormat() = default;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Load(const std::string& unit) = 0;
  virtual void Show(const std::string& unit) = 0;
};

/// A format that lies over the running game. A view starts hidden and loads by itself.
class MediatedViewFormat : public MediatedFormat {
 public:
  engine::Event<const MediatedAd&> onCollapsed;

  virtual ~MediatedViewFormat() = default;
  virtual void Create(const std::string& unit, AdPosition position) = 0;
  virtual void SetBackgroundColor(const std::string& unit, engine::Color color) = 0;
  virtual void Show(const std::string& unit) = 0;
  virtual void Hide(const std::string& unit) = 0;
  virtual void Destroy(const std::string& unit) = 0;
};

/// The first ad network: mediation through AppLovin MAX.
class MediationSdk {
 public:
  engine::Event<> onInitialized;

  virtual ~MediationSdk() = default;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void Initialize() = 0;

  virtual MediatedFullScreenFormat& Interstitial() = 0;
  virtual MediatedFullScreenFormat& Rewarded() = 0;
  virtual MediatedFullScreenFormat& AppOpen() = 0;
  virtual MediatedViewFormat& Banner() = 0;
  virtual MediatedViewFormat& MRec() = 0;
};

}  // namespace services
