#pragma once

#include "services/ad_mob_sdk.h"
#include "services/local/test_ads.h"

namespace services {

/// The second ad network, filled with test ads.
class LocalAdMob final : public AdMobSdk {
 public:
  LocalAdMob(Host& host, Toasts& toasts) : network(host, toasts, host.settings.adMobAds, "network 2") {}

  // Every test ad pauses the game, and every device gets test ads.
  void SetPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const AdRequestConfiguration&) override {}

  void Initialize(engine::Callback<> onComplete) override;
  void RunOnMainThread(engine::Callback<> step) override { network.host.After(0, step); }
  void Load(FullScreenFormat format, const std::string& unit, LoadCallback onComplete) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size,
                                               AdPosition position) override;
  void OpenAdInspector(engine::Callback<const MaybeError&> onClosed) override;
  std::string StoredText(std::string_view key) const override;
  int StoredInt(std::string_view key) const override;

 private:
  TestNetwork network;
};

}  // namespace services
