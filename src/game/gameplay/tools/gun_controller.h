#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class IGunController {
 public:
  virtual void SwitchWeapon() = 0;
  virtual Ref<Object> SetSelectedWeapon() = 0;

 protected:
  ~IGunController() = default;
};

/// A prototype: the Space key lowers one weapon model and raises the next.
class GunController : public Component, public IGunController {
 public:
  std::vector<Ref<Object>> weapons;
  float switchDuration = 0.5f;

  void SwitchWeapon() override;
  /// Makes a new cube to stand in for a weapon.
  Ref<Object> SetSelectedWeapon() override;

 private:
  void OnFrame() override;
  void RaiseNext();

  std::size_t currentWeapon = 0;
};

}  // namespace game
