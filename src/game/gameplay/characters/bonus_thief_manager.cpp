/*
 * Chasers register themselves here, are started together by TriggerChase, and report back through
 * NotifyEnemyDied or OnEnemyReachedEnd. When the wave's count of living chasers runs out, the next
 * timeline plays and a new chase may start. Reaching totalthieves kills with a cut-scene set goes
 * to the winning end instead, while an arrival fails the level.
 */
#include "game/gameplay/characters/bonus_thief_manager.h"

#include <utility>

#include "engine/animation/director.h"
#include "game/core/level_controller.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/ui/gameplay_ui_panel.h"

namespace game {
namespace {

constexpr Vec3 kDoor1Open{0, 0, 0};
constexpr Vec3 kDoor2Open{0, -10, 0};
constexpr float kDoorDuration = 1;
constexpr float kCutsceneDelay = 2;

void HideHands() { LevelController::Instance->_gameplayUiPanel->DeActivateAfterDelay(); }

}  // namespace

void BonusThiefManager::OnEnable() {
  if (!bonusCutscene) return;
  bonusCutscene->played.Add(this, &BonusThiefManager::FinalCutScenePlayed);
  bonusCutscene->stopped.Add(this, &BonusThiefManager::FinalCutSceneStopped);
}

void BonusThiefManager::OnDisable() {
  if (!bonusCutscene) return;
  bonusCutscene->played.Remove(this, &BonusThiefManager::FinalCutScenePlayed);
  bonusCutscene->stopped.Remove(this, &BonusThiefManager::FinalCutSceneStopped);
}

void BonusThiefManager::FinalCutScenePlayed() { HideHands(); }

void BonusThiefManager::FinalCutSceneStopped() { LevelController::Instance->TriggerLevelEnd(); }

void BonusThiefManager::RegisterThief(Ref<BonusThief> thief) {
  // A second registration would count the chaser twice in enemiesAlive, and the wave could not run
  // out.
  if (std::ranges::find(enemies, thief) != enemies.end()) return;
  enemies.push_back(thief);
  ++enemiesAlive;
  thief->Init(player, thief->chaseWaypoints);
  // A chaser that joins during a hold must be told of it, since SetHeld reaches just those
  // registered at the time.
  if (isHeld) thief->Hold();
}

// The count of the living stays as it is: a killed chaser was already taken off it in
// NotifyEnemyDied, before it vanishes.
void BonusThiefManager::UnregisterThief(Ref<BonusThief> thief) { std::erase(enemies, thief); }

void BonusThiefManager::TriggerChase() {
  if (isOpenDoor && !std::exchange(isdooropened, true)) OpenDoors();
  if (std::exchange(isChasing, true)) return;
  for (const Ref<BonusThief> enemy : enemies) {
    if (enemy) enemy->StartChase();
  }
}

void BonusThiefManager::OpenDoors() {
  Tweens().Rotate(Door1, kDoor1Open, kDoorDuration);
  Tweens().Rotate(Door2, kDoor2Open, kDoorDuration);
}

void BonusThiefManager::StopAllChases() {
  if (!std::exchange(isChasing, false)) return;
  Log::Info("Manager is commanding all thieves to stop chasing.");
  for (const Ref<BonusThief> enemy : enemies) {
    if (enemy) enemy->StopChase();
  }
}

void BonusThiefManager::SetHeld(bool held) {
  // Asking for the present state again does nothing.
  if (std::exchange(isHeld, held) == held) return;
  for (const Ref<BonusThief> enemy : enemies) {
    if (!enemy) continue;
    if (held) {
      enemy->Hold();
    } else {
      enemy->GoOn();
    }
  }
}

void BonusThiefManager::NotifyEnemyDied() {
  // The equality holds for one kill only, so the ending cannot be set off twice.
  if (++thievesKilled == totalthieves && bonusCutscene) {
    if (LevelController::Instance->DeclareWon())
      DelayedCall(kCutsceneDelay, [this] { bonusCutscene->Play(); });
    HideHands();
    return;
  }
  --enemiesAlive;
  // A kill made before the chase has started sets the others running; during a chase this starts
  // nobody again.
  TriggerChase();
  if (enemiesAlive > 0) return;
  LevelController::Instance->PlayNextTimeline();
  // Cleared so that the next wave's TriggerChase is not turned away.
  isChasing = false;
}

void BonusThiefManager::OnEnemyReachedEnd(Ref<BonusThief> enemy) {
  // The flag is shared by all managers and cleared on a manager's first frame; further arrivals
  // after the first are ignored.
  if (std::exchange(*isDead, true)) return;
  StopAllChases();
  LevelController::Instance->LevelFailedShow();
  Log::Info("⚠️ Enemy reached the end: {}", enemy->Host().name);
  HideHands();
}

}  // namespace game
