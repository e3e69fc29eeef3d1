/*
 * Keeps a running score that starts from 0 and passes each new value on to the score display;
 * ending the game brings up the game-over panel and its music. Without a UIController the display
 * steps are skipped, but AddScore and EndGame need the AudioController to exist.
 */
#include "game/core/game_controller.h"

#include "game/audio/audio_controller.h"
#include "game/core/singleton.h"
#include "game/ui/ui_controller.h"

namespace game {

void GameController::OnCreate() { BecomeInstanceOrLeave(Instance, this); }

void GameController::StartGame() {
  score = 0;
  Log::Info("Game Started! Score reset.");
  ShowScore();
}

void GameController::AddScore(int amount) {
  score += amount;
  Log::Info("Score is now: {}", score);
  ShowScore();
  AudioController::Instance->PlaySound(SoundEffect::ButtonClick);
}

void GameController::EndGame() {
  Log::Info("Game Over!");
  if (UIController::Instance) UIController::Instance->ShowPanel(GameState::GameOver);
  AudioController::Instance->PlaySound(SoundEffect::ButtonClick);
  AudioController::Instance->PlayMusic(MusicTrack::GameOverTune);
}

void GameController::ShowScore() const {
  if (UIController::Instance) UIController::Instance->UpdateScoreDisplay(score);
}

}  // namespace game
