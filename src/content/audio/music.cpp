#include "content/audio/music.h"

#include "content/game_scene.h"
#include "engine/audio/audio_source.h"
#include "game/audio/audio_controller.h"
#include "game/audio/audio_database.h"
#include "game/core/level_controller.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

using namespace game;

bool IsShown(Ref<Object> object) { return object && object->IsActive(); }

/// Keeps the fitting theme on the audio service's own music source, which obeys the music setting and plays
/// on through a scene load.
class BackgroundMusic : public Component {
 public:
  Ref<LevelController> levels;
  Ref<UIController> screens;

 private:
  void OnLateFrame() override {
    const auto audio = AudioController::Instance;
    if (!audio || audio->IsMusicMuted() || !audio->audioDatabaseSo) return;
    const MusicTrack theme = FittingTheme();
    const MusicDataEntry* entry = audio->audioDatabaseSo->GetMusicData(theme);
    const AudioSource& source = *audio->musicSource;
    // A tune that does not loop, such as the game-over tune, is heard out first.
    if (!entry || (source.IsPlaying() && (!source.loop || source.clip == entry->clip))) return;
    audio->PlayMusic(theme);
  }

  MusicTrack FittingTheme() const {
    if (IsShown(levels->BackgoundObject) || IsShown(levels->ProgressionEnvironment))
      return MusicTrack::PeacefulAmbiance;
    if (!IsShown(screens->gameplayHudPanel) && !IsShown(screens->pauseMenuPanel))
      return MusicTrack::MainMenuTheme;
    const LevelData& level = levels->LevelInPlay();
    return level.bonusLevel || level.bossLevel ? MusicTrack::BossBattle : MusicTrack::GameplayMusic;
  }
};

}  // namespace

void BuildMusic(const GameScene& scene) {
  auto& music = scene.root->AddChild("Music").Add<BackgroundMusic>();
  music.levels = scene.levelController;
  music.screens = scene.uiController;
}

}  // namespace content
