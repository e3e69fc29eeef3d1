#pragma once

namespace engine {

/// The platform's vibration motor.
class Rumble {
 public:
  virtual ~Rumble() = default;

  /// Replaces the running buzz. `strength` is 0 to 1, and 0 stops the motor.
  virtual void Buzz(float strength, float seconds) = 0;
  /// False for a motor that is only on or off, and so cannot follow a clip.
  virtual bool HasVariableStrength() const { return true; }
};

}  // namespace engine
