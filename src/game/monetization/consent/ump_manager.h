#pragma once

#include "game/prelude.h"
#include "services/consent.h"

namespace game {

/// Gathers the player's consent to personalised ads. Game time stands still while the form is up.
class UmpManager {
 public:
  /// Gets the status at the end of a gathering, and a text that says how it went.
  using Completion = Callback<services::ConsentStatus, const std::string&>;

  /// A gathering is under way; cleared after its completion has run.
  static inline PerRun<bool> IsFetching;
  // As the last gathering that ended well left them.
  static inline PerRun<bool> isPersonalized{true};
  static inline PerRun<bool> isEurArea;

  /// Ignored, completion and all, while an earlier gathering is under way.
  static void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);

  /// It is not yet known whether the player must be asked.
  static bool ConsentStillRequired();

  /// What an ad network is to be told right now: no while nobody knows whether the player must be asked;
  /// where consent is needed, or was the last time the player was asked, the stored answer; else
  /// `isPersonalized`. So a refusal holds before, during and after any gathering.
  static bool HasUserConsent();
};

}  // namespace game
