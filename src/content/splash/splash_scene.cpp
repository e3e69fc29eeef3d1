/*
 * Builds the first scene as a tree of objects under the root. The services come first, on objects
 * of their own, and then a canvas with the backdrop and two panels that both start switched off.
 * `PrivacyPanelManager` sits on that canvas and is handed both panels, so the step from the
 * privacy card to the loading bar is in its hands. The builders pass references to components made
 * earlier, so their order matters.
 */
#include "content/splash/splash_scene.h"

#include "content/audio/audio_services.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/splash/service_settings.h"
#include "game/core/controller.h"
#include "game/core/loading.h"
#include "game/monetization/ads/ad_mob.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/panels/internet_panel.h"
#include "game/monetization/panels/privacy_panel_manager.h"
#include "game/monetization/review/in_app_review.h"
#include "game/monetization/review/rate_us_pop_up.h"

namespace content {
namespace {

using namespace game;

// Above the loading screen's order, so that the overlay can cover loading too.
constexpr int kNoInternetSortOrder = kLoadingSortOrder + 50;
/// Long enough for the consent form, where there is one, to come up first.
constexpr float kPrivacyCardDelay = 0.5f;

/// The facade and the review are its children, and so last for the run as well.
void AddAppController(Object& root) {
  Object& controller = root.AddChild("Controller");
  controller.Add<Controller>();
  controller.AddChild("Analytics").Add<AnalyticsManagerBrix>();
  Object& review = controller.AddChild("Review");
  review.Add<RateUsPopUp>();
  review.Add<InAppReview>();
}

void AddAds(Object& root) {
  Object& object = root.AddChild("Ads");
  // Made before the manager, which gets a reference to it below.
  AdMob& secondNetwork = object.Add<AdMob>();
  AdsManager& ads = object.Add<AdsManager>();
  ads.admob = secondNetwork;
  ReadAdUnits(ads);
}

// Children added later lie over earlier ones, so this goes from the sky forward to the titles. The
// rays and the logo share `mark`, which keeps the sunburst centred behind the logo.
void AddBackdrop(Object& canvas) {
  const Vec2 mark{0, -330};
  AddPanel(canvas, "Sky", Stretched(), Color::Hex(0x3FA4FF));
  AddImage(canvas, "Haze", At(kBottom, {0, 700}, {2600, 2600}), "glow", Color::Hex(0xDDF3FF));
  AddRays(canvas, At(kTop, mark, {1900, 1900}));
  AddImage(canvas, "Town", At(kBottom, {0, 690}, {1440, 900}), "splash_town");
  // 240 high around a centre at 120, so it fills the bottom 240 units; the kerb is centred on its
  // upper edge.
  AddPanel(canvas, "Road", Across(kBottom, 120, 240), Color::Hex(0x6C75A3));
  AddPanel(canvas, "Kerb", Across(kBottom, 240, 22), kPaper);
  Bob(AddImage(canvas, "Mark", At(kTop, mark, {340, 340}), "logo_mark").Host(), {0, 18}, 1.1f);
  Label& title = AddLabel(canvas, "Title", Across(kTop, -620, 220, 60), "PLAINSIGHT", 186, kReward);
  title.outline = 0.1f;
  PopInWhenShown(title.Host());
  AddLabel(canvas, "Tagline", Across(kTop, -765, 80, 60), "Scan the crowd. Zap the thief.", 60);
}

Object& AddLoadingPanel(Object& canvas, std::string_view nextScene) {
  Object& panel = AddRect(canvas, "LoadingPanel");
  // Switched off before `Loading` is added, so loading doesn't start beside an unanswered privacy
  // card. The panel is left off here and goes to `PrivacyPanelManager`.
  panel.SetActive(false);
  auto& loading = panel.Add<Zorvik::Loading>();
  loading.IsSplash = true;
  loading.svc.emplace();
  loading.target = nextScene;
  loading.progress = AddProgressBar(panel, "Bar", At(kBottom, {0, 150}, {820, 72}));
  loading.loadingText = AddLabel(panel, "Caption", Across(kBottom, 66, 80), "Loading...", 58);
  return panel;
}

// Needs the manager to exist already, since the buttons are bound to its methods. The clear
// backdrop leaves the splash picture visible while the screen still stops touches.
Object& AddPrivacyPanel(Object& canvas, PrivacyPanelManager& manager) {
  Object& panel = AddScreen(canvas, "PrivacyPanel", kClear);
  // A point without size, 500 above the bottom. The card is centred on it, so with its height of
  // 820 it reaches from 90 to 910. The delayed pop goes on this holder because `AddCard` already
  // animates the card itself.
  Object& holder = AddRect(panel, "Holder", At(kBottom, {0, 500}, {}));
  PopInWhenShown(holder, kPrivacyCardDelay);
  Object& card = AddCard(holder, "WELCOME!", {920, 820});
  AddParagraph(card, "Text", Across(kTop, -250, 260, 70),
               "Before the chase begins, please read and accept our privacy policy.");
  // The label's own area is what takes the touch, so it is made much taller than its one line of
  // text.
  Label& link =
      AddParagraph(card, "PrivacyLinkButton", At(kBottom, {0, 360}, {560, 144}), "Read the privacy policy");
  link.color = kNeutral;
  // A child of the link, so it moves along when the button does.
  AddPanel(link.Host(), "Underline", At(kMiddle, {0, -36}, {500, 5}), kNeutral);
  MakeLivelyButton(link).onClick.Add(manager, &PrivacyPanelManager::OnPrivacyLink);
  AddTextButton(card, "PrivacyAcceptButton", At(kBottom, {0, 170}, kWideButton), "ACCEPT")
      .onClick.Add(manager, &PrivacyPanelManager::OnAccept);
  return panel;
}

void AddNoInternetOverlay(Object& root) {
  Object& canvas = AddCanvas(root, "NoInternet", kNoInternetSortOrder).Host();
  // On the canvas and not on the panel, because the panel starts switched off and the component
  // has to work while it is hidden.
  InternetPanel& manager = canvas.Add<InternetPanel>();
  manager.internetPanel = AddScreen(canvas, "InternetPanel");
  Object& card = AddCard(*manager.internetPanel, "NO INTERNET", {880, 900}, kDanger);
  AddImage(card, "Icon", At(kTop, {0, -270}, {270, 270}), "wifi_off");
  AddParagraph(card, "Text", Across(kTop, -510, 180, 70),
               "The connection is gone. Please check your network, then tap OK.");
  AddTextButton(card, "InternetOkButton", At(kBottom, {0, 170}, kWideButton), "OK")
      .onClick.Add(manager, &InternetPanel::OnOkInternetConnectionPanel);
}

// The backdrop goes in before the panels so that they cover it, and the manager before the privacy
// panel, which binds to it.
void BuildSplash(Object& root, std::string_view nextScene) {
  BuildAudioServices(root);
  AddAppController(root);
  AddAds(root);
  AddNoInternetOverlay(root);
  Object& canvas = AddCanvas(root, "Screens").Host();
  AddBackdrop(canvas);
  auto& privacy = canvas.Add<PrivacyPanelManager>();
  privacy.loadingUIPanelObject = AddLoadingPanel(canvas, nextScene);
  privacy.privacyPanelObject = AddPrivacyPanel(canvas, privacy);
}

}  // namespace

// The scene is built later than this call, when the text behind the view may be gone, so the
// lambda keeps its own copy.
Scene MakeSplashScene(std::string_view nextScene) {
  return {"Splash", [next = std::string(nextScene)](Object& root) { BuildSplash(root, next); }};
}

}  // namespace content
