/*
 * Takes the player through the consent service's steps and keeps the resulting flags.
 * GatherConsent starts an update; its answer leads to loading a form, showing it and handling its
 * dismissal, or straight to the end if no form is needed. Each way through the callbacks ends in
 * Finish, which runs the stored completion and then clears IsFetching. The flags are derived only
 * where no error came up, so a failed gathering leaves them as they were.
 */
#include "game/monetization/consent/ump_manager.h"

#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/bool_text.h"
#include "game/monetization/publisher_settings.h"
#include "services/ad_mob_sdk.h"

namespace game {
namespace {

using services::Consent;
using services::ConsentStatus;
using services::MaybeError;

/// Numbered from 1, as the framework numbers them.
constexpr std::size_t kPurposesOfPersonalisedAds[] = {1, 2, 3, 4, 7, 9, 10};

// One slot is enough, because IsFetching lets in one gathering at a time.
PerRun<UmpManager::Completion> completion;

// Required means the answer is still due, Obtained that it has been given; the rules apply in both
// cases.
bool ConsentApplies() {
  const ConsentStatus status = Consent().Status();
  return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

std::string StoredPurposes() { return services::AdMob().StoredText(services::kPurposeConsentsKey); }

int StoredGdprApplies() { return services::AdMob().StoredInt(services::kGdprAppliesKey); }

// Purpose 1 sits at index 0. "1111001011" passes, as 5, 6 and 8 are not asked for; "1111" fails at
// purpose 7 because it is too short, and empty text fails at once.
bool AllowsPersonalisedAds(std::string_view purposes) {
  return std::ranges::all_of(kPurposesOfPersonalisedAds, [purposes](std::size_t purpose) {
    return purpose <= purposes.size() && purposes[purpose - 1] == '1';
  });
}

void DeriveFlags() {
  // These values stand when consent does not apply; otherwise both are replaced from the stored
  // answer below.
  UmpManager::isPersonalized = true;
  UmpManager::isEurArea = false;
  if (ConsentApplies()) {
    Log::Info("Fetching PurposeConsents");
    const std::string purposes = StoredPurposes();
    const int gdprApplies = StoredGdprApplies();
    Log::Info("PurposeConsents = {}, gdprApplies = {}", purposes, gdprApplies);
    UmpManager::isEurArea = gdprApplies == 1;
    UmpManager::isPersonalized = AllowsPersonalisedAds(purposes);
  }
  Log::Info("isPersonalized = {}, isEurArea = {}", BoolText(UmpManager::isPersonalized),
            BoolText(UmpManager::isEurArea));
}

// The completion runs before the flag is cleared, so a GatherConsent called from inside it is
// ignored and cannot replace the callback while it runs.
void Finish(const std::string& message) {
  (*completion)(Consent().Status(), message);
  UmpManager::IsFetching = false;
}

void Report(std::string_view eventName) {
  if (AnalyticsManagerBrix::instance) AnalyticsManagerBrix::instance->CustomOtherEvent(eventName);
}

void OnFormDismissed(const MaybeError& error) {
  // Comes before the error check, so that the game runs on even if the form failed.
  Time::SetScale(1);
  if (error) {
    Report("ConsentFail");
    return Finish("Failed to show consent form with error: " + error->message);
  }
  // Must precede Finish, so that the completion already sees the new flags.
  DeriveFlags();
  Finish("Consent showed successfully");
  Report("ConsentShow");
}

void OnFormLoaded(std::shared_ptr<services::ConsentForm> form, const MaybeError& error) {
  // A missing form counts as a failure even when no error came with it.
  if (error || !form) {
    return Finish("Failed to load consent form with error: " + (error ? error->message : "unknown error"));
  }
  // Time stops only once there is a form to show, because OnFormDismissed is what starts it again.
  Time::SetScale(0);
  form->Show({ThisRun(), OnFormDismissed});
}

void OnUpdated(const MaybeError& error) {
  if (error) return Finish(error->message);
  // An answer obtained earlier gives Obtained, which skips the form and goes on with the stored
  // purposes.
  if (Consent().Status() == ConsentStatus::Required) return Consent().LoadForm({ThisRun(), OnFormLoaded});
  DeriveFlags();
  Finish("Consent has already been gathered or not required.");
}

}  // namespace

void UmpManager::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
  if (IsFetching) return;
  // The flag and the completion are set before the update starts, as its callback needs both.
  IsFetching = true;
  completion = std::move(onComplete);

  services::ConsentRequest request;
  request.underAge = targetUnderAge;
  if (debugConsent) {
    request.debug = {services::DebugGeography::Disabled,
                     {kSimulatorDeviceId, Publisher().consentTestDeviceId}};
  }
  Consent().Update(request, {ThisRun(), OnUpdated});
}

// Asks whether the status is unknown, so the status Required gives false here.
bool UmpManager::ConsentStillRequired() { return Consent().Status() == ConsentStatus::Unknown; }

bool UmpManager::HasUserConsent() {
  // No answer is not consent. Where the regulation applies, by this run's status or by what the last
  // asking stored, only the stored answer counts, whatever status an earlier run left behind.
  if (Consent().Status() == ConsentStatus::Unknown) return false;
  // If the status says not required but the stored value is 1, purposes of "1" still give no, even
  // while isPersonalized is true.
  if (ConsentApplies() || StoredGdprApplies() == 1) return AllowsPersonalisedAds(StoredPurposes());
  return *isPersonalized;
}

}  // namespace game
