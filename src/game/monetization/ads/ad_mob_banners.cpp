// The second network's banner and rectangle banner.

#include "game/core/global_constant.h"
#include "game/monetization/ads/ad_mob.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/analytics_records.h"
#include "game/monetization/bool_text.h"

namespace game {
namespace {

using services::AdPosition;
using services::AdSize;
using services::AdValue;

// The enumerator's number is the index into the table, so 1 gives Top. The entries must keep the
// order of BannerPosition, and a new enumerator needs an entry here or the lookup runs past the
// seventh.
AdPosition PositionOf(BannerPosition position) {
  using enum AdPosition;
  constexpr AdPosition kPositions[] = {Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center};
  return kPositions[static_cast<int>(position)];
}

AdSize SizeOf(BannerSize size, AdSize previous) {
  switch (size) {
    case BannerSize::Banner:
      return AdSize::Banner;
    case BannerSize::MediumRectangle:
      return AdSize::MediumRectangle;
    case BannerSize::IABBanner:
      return AdSize::IABBanner;
    case BannerSize::Leaderboard:
      return AdSize::Leaderboard;
    case BannerSize::Adaptive:
      return AdSize::FullWidthAdaptive;
    case BannerSize::SmartBanner:
      break;  // The service no longer offers it.
  }
  // Reached for SmartBanner, which leaves the size as it was. On the first computation that is the
  // default of BannerSetup, the standard banner, for the rectangle too.
  return previous;
}

// Hide follows Load so that the ad stays out of sight once it arrives, until a separate Show call.
void LoadHidden(services::BannerView& view) {
  view.Load();
  view.Hide();
}

}  // namespace

void AdMob::ComputeBannerSetups() {
  banner = {PositionOf(bannerPosition), SizeOf(bannerSize, banner.size)};
  rectBanner = {PositionOf(rectbannerPosition), SizeOf(RectbannerSize, rectBanner.size)};
}

// Attaches the handlers that both banners share. Closing and payment are left to the caller
// because the two banners treat them differently.
AdMob::View AdMob::CreateView(const std::string& unit, AdSize size) {
  View view = services::AdMob().CreateBannerView(unit, size, AdPosition::Bottom);
  LogOn(view->onLoaded, "Banner ad loaded.");
  LogOn(view->onLoadFailed, "Banner ad failed to load with error: ");
  LogEngagement(*view, "Banner");
  LogOn(view->onOpened, "Banner ad opening.");
  return view;
}

void AdMob::RequestBannerAd() {
  PrintStatus("Requesting Banner ad.");
  if (bannerView) bannerView->Destroy();
  bannerView = CreateView(bannerID, AdSize::Banner);
  // A closed banner is replaced by a new view, which loads hidden and so stays out of sight until
  // the next ShowBanner.
  bannerView->onClosed.Add(this, [this] {
    RequestBannerAd();
    PrintStatus("Banner ad closed.");
  });
  bannerView->onPaid.Add(this, [this](const AdValue& value) {
    PrintStatus(fmt::format("Banner view paid {} {}.", value.micros, value.currencyCode));
    ReportRevenue(AdFormat::Banner, bannerID, value);
  });
  LoadHidden(*bannerView);
}

void AdMob::ShowBanner() { bannerView ? bannerView->Show() : RequestBannerAd(); }

void AdMob::HideBanner() {
  if (const View view = std::exchange(bannerView, nullptr)) view->Hide();
}

void AdMob::RequestRectBannerAd() {
  PrintStatus("Requesting RectBanner ad.");
  DestroyRectBannerAd();
  RectbannerView = CreateView(rectbannerID, AdSize::MediumRectangle);
  LogOn(RectbannerView->onClosed, "Banner ad closed.");
  RectbannerView->onPaid.Add(this, [this](const AdValue& value) {
    LogPaid("Banner", value);
    ReportRevenue(AdFormat::MRec, rectbannerID, value);
  });
  LoadHidden(*RectbannerView);
}

void AdMob::ShowRecBanner(std::string_view placement, AdPosition position) {
  Log::Info("RECT BANNER{}", BoolText(GlobalConstant::ShowRectBanner));
  if (!GlobalConstant::ShowRectBanner) return;
  AdsManager::ad_placement_name = std::string(placement);
  // The first call only loads a hidden view and drops the requested position; a later call moves
  // the view and then shows it, so it appears in the right place.
  if (!RectbannerView) return RequestRectBannerAd();
  RectbannerView->SetPosition(position);
  RectbannerView->Show();
}

void AdMob::HideRecBanner() {
  // The view is kept, so the next ShowRecBanner can show it without another load.
  if (RectbannerView) RectbannerView->Hide();
}

void AdMob::DestroyRectBannerAd() {
  // Emptying the field first means that hiding or destroying again finds nothing to act on, and
  // the next ShowRecBanner requests a new view.
  if (const View view = std::exchange(RectbannerView, nullptr)) view->Destroy();
}

}  // namespace game
