/*
 * Plays the part of an ad SDK on top of a TestNetwork. Loading yields an Ad that can be shown
 * once, and a banner view wraps a TestBanner; both pass the network's happenings on as the SDK's
 * own events. Initialisation, refused shows and an early call for the inspector are answered
 * through the host in a later frame, so a caller's handler does not run inside its own request.
 */
#include "services/local/local_ad_mob.h"

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "services/local/dialogs.h"

namespace services {
namespace {

using engine::Callback;

const AdValue kFullScreenValue{6000, "USD"};
const AdValue kBannerValue{150, "USD"};
constexpr double kRewardAmount = 1;

// Must be owned by a shared pointer, since Show calls shared_from_this; Load creates it that way.
class Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(TestNetwork& network, FullScreenFormat format)
      : network(network),
        isRewarded(format == FullScreenFormat::Rewarded || format == FullScreenFormat::RewardedInterstitial) {
  }

  // An Ad is made only after a load without error, so all that can rule out a show here is earlier
  // use or Destroy.
  bool CanShow() const override { return !isSpent; }
  void Destroy() override { isSpent = true; }

  void Show(Callback<double> onReward) override {
    // The ad must stay until it has closed, even if the game lets go of it.
    const auto self = shared_from_this();
    // The exchange spends the ad before the outcome is known, so a show that the network refuses
    // uses it up as well. A second Show, or one after Destroy, gets AdReused without asking the
    // network.
    const MaybeError error =
        std::exchange(isSpent, true) ? Error{"AdReused", "The ad has been used."} : network.ShowError();
    // The ad and the error are captured by value, so both are still there when the host makes the
    // call.
    if (error) return network.host.Soon([self, error] { self->onFailedToShow.Raise(*error); });
    network.ShowFullScreen({.isRewarded = isRewarded,
                            .onOpened = [self] { self->ReportOpened(); },
                            .onClicked = [self] { self->onClicked.Raise(); },
                            .onClosed =
                                [self, onReward](bool watchedOut) {
                                  // The reward comes before the closing event, so a handler of
                                  // onClosed can already count on it. Closing early, or a format
                                  // without reward, skips it.
                                  if (self->isRewarded && watchedOut) onReward(kRewardAmount);
                                  self->onClosed.Raise();
                                }});
  }

 private:
  void ReportOpened() {
    onOpened.Raise();
    onImpression.Raise();
    onPaid.Raise(kFullScreenValue);
  }

  // Belongs to LocalAdMob, which must therefore outlive its ads.
  TestNetwork& network;
  bool isRewarded;
  bool isSpent = false;
};

// The banner sits in an optional so that Destroy can remove it while the game still holds the
// view. From then on the other calls do nothing.
class View final : public BannerView {
 public:
  View(TestNetwork& network, AdSize size, AdPosition position)
      : banner(std::in_place, network, size, position) {
    // A new view is visible without a call to Show; a game that wants it hidden at first must call
    // Hide.
    banner->SetVisible(true);
    banner->onLoaded.Add(*banner, [this] { onLoaded.Raise(); });
    banner->onLoadFailed.Add(*banner, [this](const Error& error) { onLoadFailed.Raise(error); });
    banner->onImpression.Add(*banner, [this] { onImpression.Raise(); });
    banner->onImpression.Add(*banner, [this] { onPaid.Raise(kBannerValue); });
    // A click's toast is all that opens. One handler each, since any of them may destroy this view.
    for (engine::Event<>* event : {&onClicked, &onOpened, &onClosed}) {
      banner->onClicked.Add(*banner, [event] { event->Raise(); });
    }
  }

  void Load() override {
    if (banner) banner->Load();
  }
  void Show() override {
    if (banner) banner->SetVisible(true);
  }
  void Hide() override {
    if (banner) banner->SetVisible(false);
  }
  void SetPosition(AdPosition position) override {
    if (banner) banner->SetPosition(position);
  }
  void Destroy() override { banner.reset(); }

 private:
  std::optional<TestBanner> banner;
};

}  // namespace

// The flag is set in the later frame, just before the callback, so the callback already finds the
// network initialised.
void LocalAdMob::Initialize(Callback<> onComplete) {
  network.host.Soon([this, onComplete] {
    network.isInitialized = true;
    onComplete();
  });
}

// The unit makes no difference. The callback gets either an ad and an empty error, or null and the
// reason.
void LocalAdMob::Load(FullScreenFormat format, const std::string& /*unit*/, LoadCallback onComplete) {
  const auto onLoaded = [this, format, onComplete](const MaybeError& error) {
    onComplete(error ? nullptr : std::make_shared<Ad>(network, format), error);
  };
  network.Load({network.host, onLoaded});
}

std::shared_ptr<BannerView> LocalAdMob::CreateBannerView(const std::string& /*unit*/, AdSize size,
                                                         AdPosition position) {
  return std::make_shared<View>(network, size, position);
}

// Without initialisation the callback gets an error in a later frame and no dialog appears.
// Otherwise it hears nothing until Close is pressed.
void LocalAdMob::OpenAdInspector(Callback<const MaybeError&> onClosed) {
  if (!network.isInitialized) {
    return network.host.Soon([onClosed] {
      onClosed(Error{"NotInitialized", "The network has not been initialised."});
    });
  }
  ShowDialog(network.host,
             {.name = "AdInspector",
              .sprite = "film",
              .title = "Ad inspector",
              .text = "Every ad here is a built-in test ad.\n\nTo make loads or shows fail, put a "
                      "local_services.json into the save folder.",
              .choices = {{"AdInspectorCloseButton", "Close", [onClosed] { onClosed(std::nullopt); }}}});
}

// Reads the same preferences in which LocalConsent stores the player's answer, so what the form
// wrote can be found here.
std::string LocalAdMob::StoredText(std::string_view key) const { return engine::Prefs().GetString(key); }

int LocalAdMob::StoredInt(std::string_view key) const { return engine::Prefs().GetInt(key); }

}  // namespace services
