/*
 * Answers questions about the level in play: where the game stands, who can be targeted and where
 * on the screen to touch. Positions go from the world to the screen through Project, and
 * ColliderAt goes the other way with a ray to see what a touch would hit. ClearShotAt joins the
 * two, and the lists of people and the search for an empty spot build on the same helpers. Nothing
 * is kept between calls, so the answers hold for the current frame.
 */
#include "level_sight.h"

#include <algorithm>

#include "engine/animation/director.h"
#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/dialogue_controller.h"
#include "game/core/dialogue_manager.h"
#include "game/core/level_root.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/gameplay/tools/equipable_manager.h"
#include "game/gameplay/tools/lines.h"
#include "game/gameplay/tools/scanner_controller.h"
#include "game/gameplay/tools/weapon_controller.h"
#include "game/ui/ui_controller.h"
#include "screen_sight.h"

namespace playtest {
namespace {

using game::EquipableManager;
using game::LevelController;

/// In screen units from the glass's middle; well within every scanner's frame.
constexpr float kGlassReach = 110;
/// Shares of a person's width and height from his middle, the surest first.
constexpr Vec2 kAimOffsets[] = {{0, 0},    {0, 0.3f},     {0, -0.3f},   {-0.3f, 0},
                                {0.3f, 0}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0, 0.44f}};

// Null while there is no level controller, so callers test it before they use it.
Ref<game::LevelRoot> Level() {
  return LevelController::Instance ? LevelController::Instance->CurrentLevelRoot() : nullptr;
}

// Needs a level, since it uses Level() untested. Empty entries among the timelines are skipped.
bool IsGliding() {
  return std::ranges::any_of(Level()->timelines,
                             [](Ref<Director> glide) { return glide && glide->IsPlaying(); });
}

template <class Person>
std::vector<Ref<Person>> Targets() {
  std::vector<Ref<Person>> people;
  for (const Collider* collider : Roster<Collider>::All()) {
    // Finds people through their colliders, so someone without one is left out, and someone with
    // two would be listed twice.
    if (const Ref<Person> person = collider->Host().Get<Person>()) people.push_back(person);
  }
  return people;
}

Vec2 Project(Vec3 point) {
  const Camera& camera = *Camera::Main();
  const Vec3 seen = camera.Host().ToLocal(point);
  if (seen.z > camera.nearPlane) return camera.WorldToScreen(point);
  // A point behind the camera or too close has no usable projection. It is put a full screen width
  // to the side where it lies: on a screen 540 wide, x becomes -270 or 810. That is off the screen
  // but still tells which way to turn.
  return Screen::Center() + Vec2(std::copysign(Screen::Size().x, seen.x), 0);
}

bool IsClearOfUi(Vec2 point) { return IsOnScreen(point) && !EventSystem::GraphicAt(point); }

Ref<Collider> ColliderAt(Vec2 point) {
  const Ref<Camera> camera = Camera::Main();
  // Without a camera, or when the ray meets nothing, the result is null.
  const std::optional<RayHit> hit = camera ? Raycast(camera->ScreenPointToRay(point)) : std::nullopt;
  return hit ? hit->collider : nullptr;
}

}  // namespace

// The game counts from 0, so 1 is added, which leaves 0 free to mean that there is no level.
// SegmentNumber does the same.
int LevelNumber() { return Level() ? LevelController::Instance->CurrentLevelIndex() + 1 : 0; }

int SegmentNumber() { return Level() ? LevelController::Instance->CurrentTimelineIndex() + 1 : 0; }

bool HasControl() {
  // The order is needed: Level() guards IsGliding, and the test of the manager's instance guards
  // the call on it.
  return Level() && game::UIController::Instance->gameplayHudPanel->IsActive() && !IsGliding() &&
         EquipableManager::Instance && EquipableManager::Instance->IsActiveAndEnabled() &&
         game::WeaponController::instance->canShoot();
}

bool HoldsWeapon() {
  return EquipableManager::Instance &&
         EquipableManager::Instance->activeObject() == game::ActiveObject::Weapon;
}

bool IsDialogueOpen() {
  const Ref<game::DialogueController> dialogues = game::DialogueController::Instance;
  return dialogues && std::ranges::any_of(dialogues->dialogueBox, [](Ref<Object> box) {
           return box->Get<game::DialogueManager>()->IsDialogueActive();
         });
}

std::vector<Ref<game::Thief>> ThievesAtLarge() {
  std::vector<Ref<game::Thief>> thieves = game::ThiefManager::Thieves();
  // Works on its own list and keeps the order of the rest. The bot's Hunt relies on this, as it
  // compares the first thief with the one it has scanned.
  std::erase_if(thieves, [](Ref<game::Thief> thief) { return !thief || thief->IsRevealed(); });
  return thieves;
}

std::vector<Ref<game::BonusThief>> Chasers() {
  std::vector<Ref<game::BonusThief>> chasers = Targets<game::BonusThief>();
  std::erase_if(chasers, [](Ref<game::BonusThief> chaser) { return chaser->IsDead(); });
  // Nearest to the player first. Chasers at equal distance keep their order, so the choice between
  // them does not depend on the sort.
  std::ranges::stable_sort(chasers, {}, [](Ref<game::BonusThief> chaser) {
    return Distance(chaser->Host().Position(), chaser->player->Position());
  });
  return chasers;
}

std::vector<Ref<game::Civilian>> CiviliansInSight() {
  std::vector<Ref<game::Civilian>> civilians = Targets<game::Civilian>();
  // In sight means that a shot would land: someone wholly behind an obstacle or a panel is
  // dropped.
  std::erase_if(civilians, [](Ref<game::Civilian> civilian) { return !ClearShotAt(*civilian); });
  return civilians;
}

// The person needs a collider. The point may lie off the screen, as Project describes, so
// IsUnderScanner checks that first.
Vec2 ScreenPointOf(const Component& person) {
  return Project(person.Host().Get<Collider>()->WorldBounds().Center());
}

std::optional<Vec2> ClearShotAt(const Component& person) {
  const Ref<Collider> body = person.Host().Get<Collider>();
  const Bounds bounds = body->WorldBounds();
  for (const Vec2& offset : kAimOffsets) {
    // Turned with the camera, so that the offsets run along the screen's right and up and not
    // along the world's axes. For someone 2 units high, an offset of 0.3 is 0.6 up from the
    // middle.
    const Vec3 shift = Camera::Main()->Host().Rotation() * Vec3(offset * Vec2(bounds.Size()), 0);
    const Vec2 point = Project(bounds.Center() + shift);
    // The ray has to meet this very collider; another one means that something stands in front.
    if (IsClearOfUi(point) && ColliderAt(point) == body) return point;
  }
  return {};
}

std::optional<Vec2> EmptySpot() {
  // Shares of the screen's height, tried in this order along the vertical middle line.
  for (const float height : {0.7f, 0.78f, 0.3f, 0.2f, 0.95f}) {
    const Vec2 point = Screen::Size() * Vec2(0.5f, height);
    const Ref<Collider> collider = ColliderAt(point);
    // A collider without a tag counts as empty space, so plain scenery does not rule a spot out.
    if (IsClearOfUi(point) && (!collider || collider->Host().tag.empty())) return point;
  }
  return {};
}

// Needs an equipable manager and a selected scanner with Lines among its children, as none of them
// is tested here.
Vec2 GlassPoint() {
  return Project(
      EquipableManager::Instance->SelectedScanner()->GetInChildren<game::Lines>()->Host().Position());
}

bool IsUnderScanner(const Component& person) {
  const Ref<game::ScannerController> scanner = game::ScannerController::Instance;
  if (!scanner || !scanner->hasBeenActivatedByTouch()) return false;
  const Vec2 point = ScreenPointOf(person);
  // With the glass at (360, 580), someone at (300, 500) is 100 units away and counts as under it;
  // the limit is 110.
  return IsOnScreen(point) && glm::distance(point, GlassPoint()) < kGlassReach;
}

}  // namespace playtest
