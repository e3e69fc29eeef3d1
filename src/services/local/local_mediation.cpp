/*
 * Turns requests by ad unit into work for one shared test network, and the network's answers into
 * mediation events. A full-screen unit moves from `loading` to `ready` and is used up by Show; a
 * view unit owns a banner that lives until Destroy. Full-screen loads are ignored until Initialize
 * has taken effect.
 */
#include "services/local/local_mediation.h"

#include "services/local/local_analytics.h"

namespace services {

// The network gets a reference to the `mediationAds` setting, not a copy, so later changes reach
// it.
LocalMediation::LocalMediation(Host& host, Toasts& toasts, LocalAnalytics& analytics)
    : analytics(analytics), network(host, toasts, host.settings.mediationAds, "network 1") {}

void LocalMediation::SetHasUserConsent(bool consent) { analytics.RecordConsent(consent); }

void LocalMediation::Initialize() {
  network.host.Soon([this] {
    network.isInitialized = true;
    onInitialized.Raise();
  });
}

void LocalMediation::FullScreen::Load(const std::string& unit) {
  // The insert both tests and marks the unit: a second Load while the first is under way is
  // dropped without an event.
  if (!network.isInitialized || !loading.insert(unit).second) return;
  const auto onComplete = [this, unit](const MaybeError& error) {
    // Cleared before the events, so a handler may call Load for the same unit straight away.
    loading.erase(unit);
    if (error) return onLoadFailed.Raise(*error);
    ready.insert(unit);
    onLoaded.Raise(offer.For(unit));
  };
  network.Load({network.host, onComplete});
}

void LocalMediation::FullScreen::Show(const std::string& unit) {
  // The erase uses the ad up even when ShowError then refuses, so the unit must be loaded again.
  const MaybeError error = ready.erase(unit) ? network.ShowError() : Error{"NotReady", "No ad is loaded."};
  if (error) return network.host.Soon([this, error] { onDisplayFailed.Raise(*error); });
  const MediatedAd ad = offer.For(unit);
  network.ShowFullScreen({.isRewarded = isRewarded,
                          .onOpened = [this, ad] { onRevenuePaid.Raise(ad); },
                          .onClosed =
                              [this, ad](bool watchedOut) {
                                // The reward comes before `onHidden`, and a skipped ad raises
                                // `onHidden` alone.
                                if (isRewarded && watchedOut) onRewardReceived.Raise(ad);
                                onHidden.Raise(ad);
                              }});
}

void LocalMediation::Views::Create(const std::string& unit, AdPosition position) {
  // Builds a banner only for a new unit; a repeated Create keeps the first one and its position.
  const auto [entry, isNew] = views.try_emplace(unit, network, size, position);
  if (!isNew) return;
  TestBanner& view = entry->second;
  const MediatedAd ad = offer.For(unit);
  view.onLoaded.Add(view, [this, ad] { onLoaded.Raise(ad); });
  view.onLoadFailed.Add(view, [this](const Error& error) { onLoadFailed.Raise(error); });
  view.onImpression.Add(view, [this, ad] { onRevenuePaid.Raise(ad); });
  view.Load();
}

void LocalMediation::Views::SetBackgroundColor(const std::string& unit, engine::Color color) {
  if (TestBanner* view = Find(unit)) view->SetBackgroundColor(color);
}

void LocalMediation::Views::Show(const std::string& unit) {
  if (TestBanner* view = Find(unit)) view->SetVisible(true);
}

void LocalMediation::Views::Hide(const std::string& unit) {
  if (TestBanner* view = Find(unit)) view->SetVisible(false);
}

TestBanner* LocalMediation::Views::Find(const std::string& unit) {
  const auto entry = views.find(unit);
  return entry == views.end() ? nullptr : &entry->second;
}

}  // namespace services
