#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/event.h"
#include "services/ad_layout.h"
#include "services/error.h"
#include "services/services.h"

namespace services {

/// What one impression paid.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;

  std::string ToString() const { return fmt::format("{} micros of {}", micros, currencyCode); }
};

/// The notifications that every ad of the second network has.
struct AdEvents {
  engine::Event<> onOpened;
  engine::Event<> onClosed;
  engine::Event<> onImpression;
  engine::Event<> onClicked;
  engine::Event<const AdValue&> onPaid;
};

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// A loaded ad that covers the screen and pauses the application. It shows once.
class FullScreenAd : public AdEvents {
 public:
  engine::Event<const Error&> onFailedToShow;

  virtual ~FullScreenAd() = default;
  virtual bool CanShow() const = 0;
  /// The rewarded formats give `onReward` the amount, before `onClosed`, when the ad was watched out.
  virtual void Show(engine::Callback<double> onReward) = 0;
  virtual void Destroy() = 0;
};

/// Shows as soon as it has loaded, unless it was hidden.
class BannerView : public AdEvents {
 public:
  engine::Event<> onLoaded;
  engine::Event<const Error&> onLoadFailed;

  virtual ~BannerView() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void Destroy() = 0;
};

enum class ChildDirectedTreatment { Unspecified, No, Yes };

struct AdRequestConfiguration {
  std::vector<std::string> testDeviceIds;
  ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
};

/// The second ad network.
class AdMobSdk {
 public:
  using LoadCallback = engine::Callback<std::shared_ptr<FullScreenAd>, const MaybeError&>;

  virtual ~AdMobSdk() = default;

  /// Whether iOS pauses the application during a full-screen ad, as other platforms always do.
  virtual void SetPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  virtual void Initialize(engine::Callback<> onComplete) = 0;
  virtual void RunOnMainThread(engine::Callback<> step) = 0;

  virtual void Load(FullScreenFormat format, const std::string& unit, LoadCallback onComplete) = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size,
                                                       AdPosition position) = 0;
  virtual void OpenAdInspector(engine::Callback<const MaybeError&> onClosed) = 0;

  /// What the consent service has stored on the device; empty or 0 when there is nothing.
  virtual std::string StoredText(std::string_view key) const = 0;
  virtual int StoredInt(std::string_view key) const = 0;
};

}  // namespace services
