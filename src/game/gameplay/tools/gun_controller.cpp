/*
 * Swaps weapon models in two halves of `switchDuration`: the current one sinks to y -2, then
 * `RaiseNext` lifts the next from there to 0.
 */
#include "game/gameplay/tools/gun_controller.h"

#include "engine/device/input.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {
namespace {

constexpr Vec3 kLowered{0, -2, 1};

}  // namespace

void GunController::OnFrame() {
  if (Input::KeyWentDown(Key::Space)) SwitchWeapon();
}

void GunController::SwitchWeapon() {
  if (weapons.empty()) return;
  Tweens().LocalMove(weapons[currentWeapon], Axis::Y, kLowered.y, switchDuration / 2).OnComplete([this] {
    RaiseNext();
  });
}

void GunController::RaiseNext() {
  // Off before on, so a lone weapon, which is its own successor, ends up showing.
  weapons[currentWeapon]->SetActive(false);
  // Three weapons go 0, 1, 2 and back to 0.
  currentWeapon = (currentWeapon + 1) % weapons.size();
  Object& next = *weapons[currentWeapon];
  next.SetActive(true);
  next.SetLocalPosition(kLowered);
  Tweens().LocalMove(next, Axis::Y, 0, switchDuration / 2).With(Ease::OutCubic);
}

Ref<Object> GunController::SetSelectedWeapon() { return CreateCube(); }

}  // namespace game
