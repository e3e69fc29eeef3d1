/*
 * Simulates an ad network with delayed loads, full-screen posters and self-refreshing banners.
 * ShowFullScreen pauses the application and adds PosterControls, which count down, offer the
 * closing buttons and, once closed, lift the pause and report back. A banner loads through the
 * same network and reports an impression when its ad is first visible. Posters and banners of one
 * network draw on the same `turn` counter.
 */
#include "services/local/test_ads.h"

#include "engine/application.h"
#include "services/local/adverts.h"
#include "services/local/dialogs.h"

namespace services {

using namespace engine;

namespace {

constexpr float kLoadSeconds = 0.2f;
constexpr float kBannerRefreshSeconds = 30;
constexpr int kInterstitialSeconds = 1;
constexpr int kRewardedSeconds = 3;

const Place kCorner = At(kTopRight, {-112, -120}, {148, 148});
const Place kMainButton = At(kBottom, {0, 320}, {640, 160});

/// The controls of a full-screen ad: a countdown, which then gives way to the buttons that close it.
class PosterControls : public Component {
 public:
  PosterControls(services::Host& device, TestNetwork::Showing showing)
      : device(device), showing(std::move(showing)) {}

 private:
  void OnCreate() override {
    // Parent of all that belongs to the countdown, so OfferToClose can hide it in one step.
    waiting = AddRect(Host(), "Waiting");
    Object& dial = AddPanel(*waiting, "Dial", kCorner, kDeviceInk.WithAlpha(0.6f), 74).Host();
    countdown = AddPlainText(dial, "Countdown", Stretched(), "", 84);
    if (showing.isRewarded) {
      AddPillButton(*waiting, "TestAdSkipButton", At(kTopRight, {-340, -120}, {270, 148}), "Skip",
                    kDeviceInk.WithAlpha(0.3f))
          .onClick.Add(this, [this] { Close(false); });
      AddLabel(*waiting, "Hint", kMainButton, "Watch to the end for your reward", 52);
    }
    Count(showing.isRewarded ? kRewardedSeconds : kInterstitialSeconds);
  }

  // A rewarded ad shows 3, 2 and 1 for a second each, and at 0 offers the closing buttons.
  void Count(int secondsLeft) {
    if (secondsLeft == 0) return OfferToClose();
    countdown->text = std::to_string(secondsLeft);
    device.After(1, {this, [=, this] { Count(secondsLeft - 1); }});
  }

  void OfferToClose() {
    waiting->SetActive(false);
    // Both buttons report a fully watched ad, since they appear only after the countdown; Skip is
    // the one that passes false.
    const auto close = [this] { Close(true); };
    Image& cross = AddPanel(Host(), "TestAdCrossButton", kCorner, kDeviceInk, 74);
    AddImage(cross.Host(), "Icon", Stretched({28, 28}), "close");
    MakeButton(cross).onClick.Add(this, close);
    AddPillButton(Host(), "TestAdCloseButton", kMainButton,
                  showing.isRewarded ? "Collect reward" : "Back to the game", kDeviceInk)
        .onClick.Add(this, close);
  }

  void Close(bool watchedOut) {
    Host().SetActive(false);
    Destroy(Host());
    // Captures copies instead of `this`, because the component belongs to the object just
    // destroyed. The pause is lifted first, so `onClosed` runs with it already gone.
    device.Soon([watchedOut, onClosed = showing.onClosed] {
      Application::SetPaused(PauseReason::FullScreenAd, false);
      onClosed(watchedOut);
    });
  }

  services::Host& device;
  TestNetwork::Showing showing;
  Ref<Object> waiting;
  Ref<Label> countdown;
};

/// A width of 0 stands for the screen's.
Vec2 SizeOf(AdSize size) {
  if (size == AdSize::MediumRectangle) return {840, 700};
  // The full-width size comes out as {0, 150}, and SetPosition looks for that 0.
  return {size == AdSize::Banner ? 960 : 0, 150};
}

Vec2 AnchorOf(AdPosition position) {
  // Indexed by the number of the AdPosition, so the entries must keep that enum's order and cover
  // its values.
  const Vec2 anchors[] = {kBottom, kTop, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kMiddle};
  return anchors[static_cast<int>(position)];
}

}  // namespace

void TestNetwork::Load(Callback<const MaybeError&> onComplete) const {
  // Later checks overwrite earlier ones: an uninitialised network with no connection reports
  // NotInitialized.
  MaybeError error = NetworkError();
  if (road == LocalSettings::Ads::NoFill) error = Error{"NoFill", "No ad was available."};
  if (!isInitialized) error = Error{"NotInitialized", "The network has not been initialised."};
  // The outcome is settled at the call and only delivered later, so a change of settings in
  // between has no effect on it.
  host.After(kLoadSeconds, {host, [=] { onComplete(error); }});
}

MaybeError TestNetwork::ShowError() const {
  if (road == LocalSettings::Ads::FailToShow) return Error{"DisplayFailed", "The ad could not be shown."};
  // Looks at the layer instead of a flag of its own, so an ad from another network on the same
  // host counts too.
  if (host.Screen(Host::Layer::FullScreenAd).ChildCount() > 0)
    return Error{"AlreadyShowing", "Another ad is on the screen."};
  return std::nullopt;
}

// Does not ask ShowError itself; callers do that first, as LocalMediation's Show does.
void TestNetwork::ShowFullScreen(const Showing& showing) {
  Application::SetPaused(PauseReason::FullScreenAd, true);
  Object& poster = AddBlocker(host.Screen(Host::Layer::FullScreenAd), "TestAd", kClear).Host();
  PaintPoster(poster, AdvertOfTurn(turn++), name);
  // Relies on PaintPoster having made a child named "Product" with an Image; a click elsewhere on
  // the poster does not count as one on the ad.
  MakeButton(*poster.Find("Product")->Get<Image>())
      .onClick.Add(poster, [this, onClicked = showing.onClicked] { AnswerClick(onClicked); });
  poster.Add<PosterControls>(host, showing);
  host.Soon(showing.onOpened);
}

void TestNetwork::AnswerClick(const std::function<void()>& onClicked) const {
  toasts.Show("Only a test ad: nothing to buy!", ToastLength::Short);
  host.Soon(onClicked);
}

TestBanner::TestBanner(TestNetwork& network, AdSize size, AdPosition position) : network(network) {
  Image& face = AddPanel(network.host.Screen(Host::Layer::Banners), "TestBanner",
                         At(kBottom, {}, SizeOf(size)), kClear);
  frame = face.Host();
  // Spelled `this->network` because the constructor's parameter of the same name hides the member.
  MakeButton(face).onClick.Add(
      this, [this] { this->network.AnswerClick(Callback<>(this, [this] { onClicked.Raise(); })); });
  SetPosition(position);
  // Hides the frame for now, as there is neither a picture nor a request to be visible.
  Refresh();
}

void TestBanner::SetPosition(AdPosition position) {
  Rect& rect = *frame->Get<Rect>();
  // With the pivot equal to the anchor, the banner sits flush against its edge or corner.
  rect.anchorMin = rect.anchorMax = rect.pivot = AnchorOf(position);
  // Anchors at 0 and 1 stretch a banner of no width across the whole screen.
  if (rect.size.x == 0) {
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
  }
}

void TestBanner::SetBackgroundColor(Color color) { frame->Get<Image>()->color = color; }

void TestBanner::Load() { network.Load({this, &TestBanner::OnLoaded}); }

void TestBanner::OnLoaded(const MaybeError& error) {
  // Scheduled before the error is looked at, so a failed load is tried again after 30 seconds as
  // well.
  network.host.After(kBannerRefreshSeconds, {this, &TestBanner::Load});
  if (error) return onLoadFailed.Raise(*error);
  Destroy(picture);
  picture = AddRect(*frame, "Picture");
  PaintBanner(*picture, AdvertOfTurn(network.turn++), network.name);
  // A new ad earns its own impression, even if the banner was visible all along.
  wasSeen = false;
  Refresh();
  onLoaded.Raise();
}

void TestBanner::SetVisible(bool visible) {
  isVisible = visible;
  Refresh();
}

void TestBanner::Refresh() {
  frame->SetActive(isVisible && picture);
  // An inactive frame returns before the exchange, so an ad loaded while hidden stays unseen.
  // Loading, showing, hiding and showing again gives one impression.
  if (!frame->IsActiveSelf() || std::exchange(wasSeen, true)) return;
  network.host.After(0, {this, [this] { onImpression.Raise(); }});
}

}  // namespace services
