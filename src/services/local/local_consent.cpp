/*
 * Imitates a consent framework with a dialog and the preference store. Update works out whether an
 * answer is needed, LoadForm hands out a form, and showing that form stores the player's choice,
 * from which Status and the next Update then read. The settings can make any of the three steps
 * fail, and a missing network does so too.
 */
#include "services/local/local_consent.h"

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "services/local/dialogs.h"

namespace services {
namespace {

using engine::Callback;
using engine::Prefs;
using Road = LocalSettings::Consent;

constexpr std::string_view kStatusKey = "LocalConsent_Status";

/// Where consent is not required, the framework's values stay as the last asking left them.
void StoreStatus(ConsentStatus status) {
  Prefs().SetInt(kStatusKey, static_cast<int>(status));
  if (status != ConsentStatus::NotRequired) Prefs().SetInt(kGdprAppliesKey, 1);
}

// The failure chosen in the settings wins over the state of the network, so it is reported even
// when the device is offline. On other roads the result depends on the network alone.
MaybeError FailureOn(Road road, const Host& host) {
  if (host.settings.consent != road) return NetworkError();
  return Error{"Internal", "The settings ask for this failure."};
}

class Form final : public ConsentForm {
 public:
  explicit Form(Host& host) : host(host) {}

  void Show(Callback<const MaybeError&> onDismissed) override {
    if (const MaybeError error = FailureOn(Road::FormFailsToShow, host)) {
      return host.Soon([=] { onDismissed(error); });
    }
    // Makes the handler for one button, with its own copy of the purposes, as it runs after Show
    // has returned.
    const auto answer = [onDismissed](std::string purposes) {
      return [=] {
        // Both values are stored before the callback, so a game that reads them there sees the new
        // answer.
        Prefs().SetString(kPurposeConsentsKey, purposes);
        StoreStatus(ConsentStatus::Obtained);
        onDismissed(std::nullopt);
      };
    };
    // A refusal has as many characters as the accepted answer, all zeros: "1011" would become
    // "0000".
    const std::string& accepted = host.settings.acceptedPurposes;
    ShowDialog(host,
               {.name = "ConsentForm",
                .sprite = "shield",
                .title = "Allow personalised ads?",
                .text = "This copy of the game shows only built-in test ads, and nothing about you or your "
                        "play ever leaves this machine.\n\nYour answer is stored here. The game plays the "
                        "same either way.",
                .choices = {{"ConsentRefuseButton", "Refuse", answer(std::string(accepted.size(), '0'))},
                            {"ConsentAcceptButton", "Accept", answer(accepted)}}});
  }

 private:
  // The form keeps a reference, so the host must outlive it.
  Host& host;
};

}  // namespace

ConsentStatus LocalConsent::Status() const {
  // The stored number may be outside the enum, and then counts as Unknown. The test relies on
  // Unknown being the lowest value and Obtained the highest.
  const auto status = static_cast<ConsentStatus>(Prefs().GetInt(kStatusKey));
  return status >= ConsentStatus::Unknown && status <= ConsentStatus::Obtained ? status
                                                                               : ConsentStatus::Unknown;
}

void LocalConsent::Update(const ConsentRequest&, Callback<const MaybeError&> onComplete) {
  host.Soon([this, onComplete] {
    // A failure leaves the stored status as it was.
    if (const MaybeError error = FailureOn(Road::UpdateFails, host)) return onComplete(error);
    if (host.settings.consent == Road::NotRequired) {
      StoreStatus(ConsentStatus::NotRequired);
    } else {
      // What counts is that an answer exists, not what it says, so a player who refused is not
      // asked again.
      StoreStatus(Prefs().HasKey(kPurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required);
    }
    onComplete(std::nullopt);
  });
}

void LocalConsent::LoadForm(FormCallback onComplete) {
  host.Soon([this, onComplete] {
    // Checked when the host makes the call, so it is the network's state at that moment that
    // decides.
    const MaybeError error = FailureOn(Road::FormFailsToLoad, host);
    onComplete(error ? nullptr : std::make_shared<Form>(host), error);
  });
}

}  // namespace services
