#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "services/error.h"
#include "services/local/local_settings.h"

namespace services {

/// What the stand-ins of one run share: the settings, the device's own clock, which runs on while the game is
/// paused, and the device's own part of the screen.
class Host : public engine::Entity {
 public:
  /// From the bottom up; all lie over the game.
  enum class Layer { Banners, Dialogs, FullScreenAd, Toasts };

  explicit Host(const LocalSettings& settings);

  const LocalSettings& settings;

  /// Calls in the next frame.
  void Soon(std::function<void()> call) { After(0, {this, std::move(call)}); }
  void After(float seconds, engine::Callback<> call);

  /// Covers the screen, and takes touches while the game is paused.
  engine::Object& Screen(Layer layer) const { return canvas->Child(static_cast<int>(layer)); }

 private:
  struct Pending {
    double due;
    engine::Callback<> call;
  };

  void OnDeviceFrame(float seconds);

  double now = 0;
  std::vector<Pending> pending;
  /// Of this frame. Both lists keep their room from frame to frame, so that a quiet frame allocates nothing.
  std::vector<engine::Callback<>> due;
  engine::Ref<engine::Object> canvas;
};

/// Why a request that needs the network would fail right now, if it would.
MaybeError NetworkError();

}  // namespace services
