// The music and sound switches hold for every source of the game, the scenes' own included.

#include "flow_test.h"
#include "support/fake_audio.h"

namespace {

class SoundSwitches : public FlowTest {
 protected:
  SoundSwitches() { audio = &speaker; }
  ~SoundSwitches() override { Quit(); }

  void Switch(std::string_view button) {
    Tap("SettingsButton");
    Run(0.6s);
    Tap(fmt::format("SettingsBar/{}", button));
    Tap("SettingsButton");
    Run(0.6s);
  }

  /// Plays on from the menu through that many levels and whatever lies between them.
  void PlayLevels(int count) {
    for (int i = 0; i < count; ++i) {
      Play();
      bot.WinLevel();
      bot.MoveOn();
    }
  }

  /// The clips started since the last call.
  std::vector<std::string> TakeStarted() { return std::exchange(speaker.started, {}); }

  FakeAudio speaker;
};

TEST_F(SoundSwitches,
       WithSoundOffOnlyMusicPlaysThroughLevelsChasesBossesBasesAndTheMapAndWithMusicOffNothing) {
  bool talked = false;
  afterFrame = [&] { talked = talked || IsDialogueOpen(); };
  SeedLevel(2);
  Restart();
  Switch("SoundButton");
  TakeStarted();
  PlayLevels(3);
  ASSERT_TRUE(talked) << "the boss has had his say";
  std::vector<std::string> started = TakeStarted();
  ASSERT_THAT(started, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(started, testing::Each(testing::StartsWith("music_")));

  Switch("MusicButton");
  TakeStarted();
  PlayLevels(1);
  EXPECT_THAT(TakeStarted(), testing::IsEmpty());
}

}  // namespace
