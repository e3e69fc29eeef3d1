#pragma once

#include <memory>
#include <vector>

#include "engine/scene/callback.h"
#include "services/error.h"
#include "services/services.h"

namespace services {

/// Where the IAB Transparency and Consent Framework keeps the answer on the device. The purposes are a
/// text of '0' and '1', first purpose first.
inline constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr std::string_view kGdprAppliesKey = "IABTCF_gdprApplies";

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr std::string_view NameOf(ConsentStatus status) {
  constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames[static_cast<int>(status)];
}

enum class DebugGeography { Disabled, InEurope, OutsideEurope };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequest {
  bool underAge = false;
  std::optional<ConsentDebugSettings> debug;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  /// The answer is stored before `onDismissed` runs.
  virtual void Show(engine::Callback<const MaybeError&> onDismissed) = 0;
};

/// Finds out whether the player must be asked about personalised ads, and asks.
class ConsentSdk {
 public:
  using FormCallback = engine::Callback<std::shared_ptr<ConsentForm>, const MaybeError&>;

  virtual ~ConsentSdk() = default;
  /// Remembered from run to run.
  virtual ConsentStatus Status() const = 0;
  virtual void Update(const ConsentRequest& request, engine::Callback<const MaybeError&> onComplete) = 0;
  virtual void LoadForm(FormCallback onComplete) = 0;
};

}  // namespace services
