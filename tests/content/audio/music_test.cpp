/*
 * Checks which music sounds as a level's screens change, the scene reloads, a one-off tune ends or
 * the music is muted. The fixture launches a scene with the audio services and one with a bare
 * level; the tests then toggle objects, let frames run and compare the clips that the fake speaker
 * has started or still sounds.
 */
#include "content/audio/music.h"

#include "content/audio/audio_services.h"
#include "content/game_scene.h"
#include "game/audio/audio_controller.h"
#include "game/core/level_controller.h"
#include "game/ui/ui_controller.h"
#include "support/engine_test.h"
#include "support/fake_audio.h"

namespace content {
namespace {

using namespace game;
using testing::ElementsAre;

/// The music over a boss level whose controllers never run, so that the test can switch its screens.
class Soundtrack : public EngineTest {
 protected:
  Soundtrack() {
    platform.audio = &speaker;
    Launch(
        {.scenes = {{"Splash", BuildAudioServices}, {"Game", [this](Object& root) { BuildScene(root); }}}});
    LoadGame();
  }
  // The application goes first because `speaker` and `scene` belong to this class and would
  // otherwise be gone before the base class lets go of `app`.
  ~Soundtrack() override { app.reset(); }

  void BuildScene(Object& root) {
    const auto addHidden = [&root]() -> Object& {
      Object& object = root.AddChild("Hidden");
      object.SetActive(false);
      return object;
    };
    scene.root = root;
    scene.levelController = addHidden().Add<LevelController>();
    scene.levelController->levels = {{.bossLevel = true}};
    scene.levelController->BackgoundObject = addHidden();
    scene.uiController = addHidden().Add<UIController>();
    scene.uiController->gameplayHudPanel = addHidden();
    BuildMusic(scene);
  }

  void LoadGame() {
    Scenes::Load(1);
    Run(0.1s);
  }

  FakeAudio speaker;
  GameScene scene;
};

TEST_F(Soundtrack, ChangesWithTheScreenButPlaysOnThroughAReload) {
  // The constructor has already loaded this scene once. A restart of the music here would put
  // "music_main" twice into `started`.
  LoadGame();
  scene.uiController->gameplayHudPanel->SetActive(true);
  Run(1s);
  scene.levelController->BackgoundObject->SetActive(true);
  Run(1s);
  EXPECT_THAT(speaker.started, ElementsAre("music_main", "music_chase", "music_building"));
  EXPECT_THAT(speaker.Sounding(), ElementsAre("music_building"));
}

TEST_F(Soundtrack, ComesBackAfterTheGameOverTuneAndAfterAMute) {
  AudioController::Instance->PlayMusic(MusicTrack::GameOverTune);
  Run(1s);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("music_game_over"));
  // Ends the game-over tune, which does not loop; one frame later the level's own music must be
  // back.
  speaker.FinishAllButLoops();
  Step();
  EXPECT_THAT(speaker.Sounding(), ElementsAre("music_main"));

  AudioController::Instance->SetMusicMute(true);
  LoadGame();
  EXPECT_THAT(speaker.Sounding(), testing::IsEmpty());
  AudioController::Instance->SetMusicMute(false);
  Step();
  EXPECT_THAT(speaker.Sounding(), ElementsAre("music_main"));
}

}  // namespace
}  // namespace content
