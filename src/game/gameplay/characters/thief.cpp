/*
 * Carries a thief from his first hit to his disappearance. `onHit` lets one reveal through, plain,
 * hidden or boss. The first two count him as found at once and leave the flash to end in his
 * vanishing. A boss plays the `BossHit` close-up instead and is found when a dialogue's end or
 * `TurnandRun` sends him off along the waypoints. Two latches keep this in order: `revealed`
 * guards the reveal and the payment, `found` guards the count in `ThiefManager` and the
 * `ThiefFound` event.
 */
#include "game/gameplay/characters/thief.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/camera_rig.h"
#include "engine/animation/spline_follower.h"
#include "game/audio/audio_controller.h"
#include "game/core/dialogue_manager.h"
#include "game/gameplay/characters/hit_sound.h"
#include "game/gameplay/characters/movement.h"
#include "game/gameplay/characters/thief_manager.h"
#include "game/ui/burst_to_ui.h"
#include "game/ui/gameplay_ui_panel.h"
#include "game/ui/ui_controller.h"

namespace game {
namespace {

constexpr int kFlashes = 3;
constexpr float kVanishDelay = 2;
constexpr float kCloseUpDelay = 3.5f;
constexpr float kOutburstDelay = 3.5f;
constexpr float kTurnDuration = 0.5f;

}  // namespace

void Thief::OnEnable() {
  // Once found he could never leave the register again.
  if (!found) ThiefManager::RegisterEnemy(this);
  // Each `Add` here has its `Remove` in `OnDisable`, so switching him off and on does not leave a
  // handler added twice.
  OnThiefKilledEvent.Add(this, &Thief::HandleThieves);
  uiController = ThiefManager::UIController();
  DialogueManager::OnDialogueComplete.Add(this, &Thief::DialogueCompleted);
}

void Thief::OnDisable() {
  OnThiefKilledEvent.Remove(this, &Thief::HandleThieves);
  DialogueManager::OnDialogueComplete.Remove(this, &Thief::DialogueCompleted);
}

void Thief::OnFirstFrame() {
  splineFollower = Host().Get<SplineFollower>();
  // Stays empty for an ordinary thief, and `ShakeCamera` takes that to mean there is nothing to
  // shake.
  if (isBoss && BossVirtualCamera) cameraNoise = BossVirtualCamera->Get<CameraNoise>();
  if (cameraNoise) cameraNoise->amplitudeGain = 0;
}

void Thief::onHit(WeaponType weapontype) {
  const SoundEffect sound = HitSound(weapontype);
  // A weapon without a hit sound does nothing at all, so it does not use up the one reveal.
  if (sound == SoundEffect::None) return;
  // `exchange` hands back the old value, so later hits get past this line and only play their
  // sound.
  if (!std::exchange(revealed, true)) isBoss ? RevealBoss() : isHidden ? RevealHidden() : RevealPlain();
  AudioController::Instance->PlaySound(sound);
}

void Thief::RevealPlain() {
  SetActiveIfSet(CasualCostume, false);
  ThiefAnimator->SetBool(deathParameter, true);
  StopFollowing(splineFollower);
  OnFound();
  SetDefaultLayer();
  InvokeCharacterEvent();
  PlayTransition(CasualCostume, thiefCostume, delay, kFlashes);
}

void Thief::RevealHidden() {
  SetDefaultLayer();
  // The hidden flash ends with the face showing, so the face must leave the scanner's layer along
  // with the costume.
  SetLayerRecursively(Face, Layer::Default);
  InvokeCharacterEvent();
  PlayTransitionHidden(CasualCostume, thiefCostume, delay, kFlashes);
  ThiefAnimator->SetBool(deathParameter, true);
  OnFound();
}

void Thief::RevealBoss() {
  SetDefaultLayer();
  PlayTransition(CasualCostume, thiefCostume, delay, kFlashes);
  ThiefAnimator->SetBool("Boss", true);
  InvokeCharacterEvent();
  // There is no `OnFound` here: he stays in the register, still to be found, until he runs.
  Start(BossHit());
}

void Thief::SetLayerRecursively(Ref<Object> obj, Layer newLayer) {
  if (!obj) return;
  obj->SetLayerRecursively(newLayer);
  for (const Ref<Object> finery : {Crown, Cape, Hat}) {
    if (isBoss && finery) finery->layer = newLayer;
  }
}

// Even steps show `toEnable` with face and hair, odd steps show `toDisable`. Three flashes make
// steps 0 to 5, so the last one leaves `toDisable` on. At a half period of 0.2 seconds that takes
// 6 * 0.2 = 1.2 seconds.
void Thief::PlayTransition(Ref<Object> toEnable, Ref<Object> toDisable, float halfPeriod, int repeatCount) {
  const auto show = [=, this](bool first) {
    for (const Ref<Object> part : {toEnable, Face, Hair}) SetActiveIfSet(part, first);
    SetActiveIfSet(toDisable, !first);
  };
  PayAndFlash(show, halfPeriod, repeatCount).AppendCallback([this] { VanishSoon(); });
}

void Thief::PlayTransitionHidden(Ref<Object> toEnable, Ref<Object> toDisable, float halfPeriod,
                                 int repeatCount) {
  const auto show = [=, this](bool first) {
    SetActiveIfSet(toEnable, !first);
    for (const Ref<Object> part : {toDisable, Face}) SetActiveIfSet(part, first);
  };
  PayAndFlash(show, halfPeriod, repeatCount).AppendCallback([this, show] {
    // In this variant odd steps show `toEnable`, so the loop ends on the wrong costume for a thief
    // about to vanish; one more `show(true)` puts `toDisable` and the face back.
    show(true);
    VanishSoon();
  });
}

Sequence Thief::PayAndFlash(const std::function<void(bool first)>& show, float halfPeriod, int repeatCount) {
  BurstToUI::instance->SpawnBurstToUI((VFXSpawnPoint ? *VFXSpawnPoint : Host()).Position());
  const Sequence flash = Tweens().NewSequence();
  for (int step = 0; step < 2 * repeatCount; ++step) {
    // The callbacks run after this method has returned, so each holds its own copy of `show` and
    // `step`.
    flash.AppendCallback([show, step] { show(step % 2 == 0); }).AppendInterval(halfPeriod);
  }
  return flash;
}

void Thief::VanishSoon() {
  // A boss flashes too but must stay for his talk; `RunOff` switches him off later.
  if (!isBoss) DelayedCall(kVanishDelay, [this] { TriggerDisappearanceVFX(); });
}

void Thief::TriggerDisappearanceVFX() {
  if (const Ref<Object> smoke = uiController && VFXSpawnPoint ? uiController->GetPooledSmokeVFX() : nullptr) {
    smoke->SetPosition(VFXSpawnPoint->Position());
    smoke->SetActive(true);
    AudioController::Instance->PlaySound(SoundEffect::Poof);
  }
  // Outside the condition, so he goes even when there is no smoke to show.
  ParentObject->SetActive(false);
}

void Thief::OnFound() {
  // A dialogue's end calls this again for a thief found earlier, and `UnregisterEnemy` counts on
  // every call, so the latch has to stop the repeat here.
  if (std::exchange(found, true)) return;
  ThiefManager::UnregisterEnemy(this);
  ThiefFound.Raise(this);
}

void Thief::HandleThieves(Ref<Characters> character) {
  if (character != this && willDuck) ThiefAnimator->SetBool(duckParameter, true);
}

// The dialogue opens after 3.5 seconds and the outburst comes 3.5 later, 7 in all. The angry face
// stands still until then because its animator is off. The player may end the dialogue during the
// second wait, so `found` can already be set when it is over.
Routine Thief::BossHit() {
  uiController->_uiPanel->DeActivateAfterDelay();
  SetActiveIfSet(Face, false);
  AngryFace->Get<Animator>()->SetEnabled(false);
  AngryFace->SetActive(true);
  co_await Seconds(kCloseUpDelay);

  BossVirtualCamera->SetActive(true);
  DialogueController::Instance->ShowDialogueBox(static_cast<int>(bossDialogueType));
  co_await Seconds(kOutburstDelay);

  // Only the dialogue's end stops his talk, so after that it must not start.
  if (!found) startSpeaking();
  AngryFace->Get<Animator>()->SetEnabled(true);
  ShakeCamera();
}

void Thief::startSpeaking() { AudioController::Instance->PlaySoundLoop(SoundEffect::BossTalk); }

void Thief::ShakeCamera() {
  // The noise came from `BossVirtualCamera`, so past this line the camera is known to be set and
  // `ReleaseCamera` need not test it.
  if (!cameraNoise) return SetActiveIfSet(BossVirtualCamera, false);
  cameraNoise->amplitudeGain = shakeAmplitude;
  cameraNoise->frequencyGain = shakeFrequency;
  DelayedCall(shakeDuration, [this] {
    cameraNoise->amplitudeGain = 0;
    ReleaseCamera();
  });
}

void Thief::ReleaseCamera() {
  if (!turnOffVCam) return BossVirtualCamera->SetActive(false);
  const Ref<VirtualCamera> closeUp = BossVirtualCamera->Get<VirtualCamera>();
  closeUp->follow = closeUp->lookAt = nullptr;
}

void Thief::StartBossMovement() {
  // A dialogue's end reaches every enabled thief. One whose animator is missing or switched off
  // leaves here, neither running nor counted.
  if (!ThiefAnimator || !ThiefAnimator->IsActiveAndEnabled()) return;
  ThiefAnimator->SetBool("Boss", false);
  StartWaypointMovement();
  AudioController::Instance->StopSoundLoop();
  AudioController::Instance->PlaySound(SoundEffect::Run);
  OnFound();
}

void Thief::TurnandRun() {
  AudioController::Instance->StopSoundLoop();
  ThiefAnimator->SetBool("Boss", false);
  Tweens().RotateBy(ThiefAnimator->Host(), {0, 180, 0}, kTurnDuration).OnComplete([this] {
    StartWaypointMovement();
    AudioController::Instance->PlaySound(SoundEffect::Run);
  });
  // Runs as the turn begins, so he counts as found half a second before he starts to run.
  OnFound();
}

void Thief::StartWaypointMovement() {
  if (waypoints.empty()) return ParentObject->SetActive(false);
  // A second call replaces the run under way; otherwise two routines would move the same object.
  run.Stop();
  run = Start(RunOff());
}

Routine Thief::RunOff() {
  StopFollowing(splineFollower);
  ThiefAnimator->SetTrigger("Run");
  co_await RunAlong(ThiefAnimator->Host(), waypoints, moveSpeed, stopDistance);
  ThiefAnimator->SetBool("isRunning", false);
  ParentObject->SetActive(false);
}

}  // namespace game
