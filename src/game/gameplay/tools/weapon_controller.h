#pragma once

#include "game/prelude.h"

namespace game {

/// The game's one shooting gate.
class WeaponController : public Component {
 public:
  static inline Ref<WeaponController> instance;

  /// The weapon is the tool in hand. The `EquipableManager` writes this.
  bool _isActive = false;

  bool canShoot() const { return _canShoot && !hasCeasedFire; }
  void SetCanShoot(bool open) { _canShoot = open; }
  /// Closes the gate for the rest of the level, whoever tries to open it.
  void CeaseFire() { hasCeasedFire = true; }
  /// Called when the weapon is taken in hand, which it needs no preparation for.
  void Use() {}

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }

  bool _canShoot = true;
  bool hasCeasedFire = false;
};

}  // namespace game
