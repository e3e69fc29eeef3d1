/*
 * Finds something that can rumble and wraps it behind one interface. Joysticks are tried before
 * haptic devices, and the first that qualifies is handed to an object that closes it when
 * destroyed. Devices that do not qualify are closed at once.
 */
#include "desktop/audio/rumble_motor.h"

#include <SDL.h>
#include <algorithm>

namespace desktop {
namespace {

Uint32 Milliseconds(float seconds) { return static_cast<Uint32>(seconds * 1000); }

class ControllerMotor final : public engine::Rumble {
 public:
  explicit ControllerMotor(SDL_Joystick* joystick) : joystick(joystick, SDL_JoystickClose) {}

  void Buzz(float strength, float seconds) override {
    // Clamped first, as a value outside the range of Uint16 could not be converted. A strength of
    // 0.5 gives 32767 for both motors.
    const auto speed = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * SDL_MAX_UINT16);
    SDL_JoystickRumble(joystick.get(), speed, speed, Milliseconds(seconds));
  }

 private:
  std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> joystick;
};

class Vibrator final : public engine::Rumble {
 public:
  explicit Vibrator(SDL_Haptic* haptic) : haptic(haptic, SDL_HapticClose) {}

  void Buzz(float strength, float seconds) override {
    // Zero strength ends a buzz that is still running.
    if (strength > 0) {
      SDL_HapticRumblePlay(haptic.get(), strength, Milliseconds(seconds));
    } else {
      SDL_HapticRumbleStop(haptic.get());
    }
  }

 private:
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic;
};

}  // namespace

std::unique_ptr<engine::Rumble> OpenRumble() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (!joystick) continue;
    if (SDL_JoystickHasRumble(joystick)) return std::make_unique<ControllerMotor>(joystick);
    SDL_JoystickClose(joystick);
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // Rumble must be initialised before it can be played, so this doubles as the test for support.
    if (SDL_HapticRumbleInit(haptic) == 0) return std::make_unique<Vibrator>(haptic);
    SDL_HapticClose(haptic);
  }
  return nullptr;
}

}  // namespace desktop
