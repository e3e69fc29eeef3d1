#include "services/local/local_services.h"

#include <optional>

#include "engine/device/device.h"
#include "services/local/local_ad_mob.h"
#include "services/local/local_analytics.h"
#include "services/local/local_consent.h"
#include "services/local/local_firebase.h"
#include "services/local/local_mediation.h"
#include "services/local/local_review.h"
#include "services/local/local_toasts.h"
#include "services/services.h"

namespace services {
namespace {

constexpr float kOverrideCheckSeconds = 1;

/// The machine in everything but its reachability.
class LocalDevice final : public engine::Device {
 public:
  LocalDevice(engine::Device& machine, const LocalSettings& settings)
      : machine(machine), settings(settings) {}

  engine::Reachability InternetReachability() override {
    using enum LocalSettings::Network;
    // Online answers LocalNetwork even if the machine has no connection, and Offline answers
    // NotReachable even if it has one.
    if (settings.network == Machine) return machine.InternetReachability();
    return settings.network == Online ? engine::Reachability::LocalNetwork
                                      : engine::Reachability::NotReachable;
  }

  engine::PlatformKind Kind() const override { return machine.Kind(); }
  std::string ApplicationId() const override { return machine.ApplicationId(); }
  std::chrono::system_clock::time_point WallClock() const override { return machine.WallClock(); }
  engine::AndroidBridge* Android() override { return machine.Android(); }
  void Vibrate() override { machine.Vibrate(); }
  void SetTargetFrameRate(int framesPerSecond) override { machine.SetTargetFrameRate(framesPerSecond); }
  void KeepScreenAwake() override { machine.KeepScreenAwake(); }
  void Quit() override { machine.Quit(); }
  void OpenInBrowser(const std::string& url) override { machine.OpenInBrowser(url); }

 private:
  engine::Device& machine;
  // A reference, so each question sees the current settings.
  const LocalSettings& settings;
};

/// The stand-ins of one run of the application.
class StandIns {
 public:
  StandIns(LocalSettingsFile& file, const std::string& saveFolder)
      : host(file.settings), analytics(host, saveFolder) {
    // Hands out pointers to this object's members, so it must stay where it was built. One
    // analytics object fills four of the places, and one Firebase object two.
    Install({.mediation = &mediation,
             .adMob = &adMob,
             .consent = &consent,
             .review = &review,
             .firebaseApp = &firebase,
             .firebaseAnalytics = &analytics,
             .remoteConfig = &firebase,
             .gameAnalytics = &analytics,
             .adjust = &analytics,
             .appMetrica = &analytics,
             .toasts = &toasts});
    Watch(file);
  }

 private:
  // Runs once during construction and then schedules itself again, which makes a loop of one look
  // per second. `file` must outlive that loop.
  void Watch(LocalSettingsFile& file) {
    file.Refresh();
    host.After(kOverrideCheckSeconds, {host, [this, &file] { Watch(file); }});
  }

  // Declared first because the other members take a reference to it; it is therefore destroyed
  // last.
  Host host;
  LocalAnalytics analytics;
  LocalToasts toasts{host};
  // Must follow `toasts` and `analytics`, both of which it is given.
  LocalMediation mediation{host, toasts, analytics};
  LocalAdMob adMob{host, toasts};
  LocalConsent consent{host};
  LocalReview review{host};
  LocalFirebase firebase{host};
};

}  // namespace

struct LocalServices::State {
  State(const std::string& saveFolder, engine::Device& machine)
      : saveFolder(saveFolder), file(saveFolder), device(machine, file.settings) {}

  std::string saveFolder;
  // Must come before `device`, which is built with a reference to its settings.
  LocalSettingsFile file;
  LocalDevice device;
  // Empty until the first run reaches its hook.
  std::optional<StandIns> standIns;
};

LocalServices::LocalServices(const std::string& saveFolder, engine::Device& machine)
    : state(std::make_unique<State>(saveFolder, machine)) {}

// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
LocalServices::~LocalServices() = default;

engine::Device& LocalServices::Device() { return state->device; }

engine::AppSetup LocalServices::Serving(engine::AppSetup setup) {
  // Takes over any hook the setup already had and runs it after the installation, so that hook can
  // use the services. Captures `this`, so the LocalServices must outlive the application.
  setup.beforeFirstScene = [this, next = std::move(setup.beforeFirstScene)] {
    state->standIns.emplace(state->file, state->saveFolder);
    if (next) next();
  };
  return setup;
}

LocalSettings& LocalServices::Settings() { return state->file.settings; }

}  // namespace services
