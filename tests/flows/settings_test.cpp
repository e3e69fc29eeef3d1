/*
 * Plays the settings bar and the settings panel by tapping them in the running game, then checks
 * icons, stored settings, sounds, vibrations and opened links. OpenBar gives the bar 0.6 s after
 * the tap before its switches are read or used, and IconOf reads a switch's state from its sprite
 * name. The same path works for bar and panel because both name their buttons alike. Restarts in
 * between tell a stored setting from one held only in memory.
 */
#include "engine/audio/haptics.h"
#include "engine/ui/image.h"
#include "flow_test.h"
#include "game/audio/audio_controller.h"
#include "game/monetization/publisher_settings.h"
#include "support/fake_audio.h"

namespace {

using game::AudioController;

class SettingsFlow : public FlowTest {
 protected:
  void OpenBar() {
    Tap("SettingsButton");
    Run(0.6s);
  }

  /// The name of the icon on that switch.
  static std::string IconOf(std::string_view button) {
    return Shown(fmt::format("{}/Icon", button))->Get<Image>()->sprite.name;
  }

  static std::vector<std::string> BarIcons() {
    return {IconOf("SettingsBar/MusicButton"), IconOf("SettingsBar/SoundButton"),
            IconOf("SettingsBar/VibrationButton")};
  }
};

TEST_F(SettingsFlow, TheThreeSwitchesSurviveARestartAndOnlySwitchingVibrationOnBuzzes) {
  Restart();
  OpenBar();
  EXPECT_THAT(BarIcons(), testing::ElementsAre("music_on", "sound_on", "vibration_on"));
  // Later checks compare with this count, so vibrations from starting up and opening the bar do
  // not matter.
  const int buzzes = Requests().vibrations;
  for (const std::string_view button : {"MusicButton", "SoundButton", "VibrationButton"}) {
    Tap(fmt::format("SettingsBar/{}", button));
  }
  Step();
  EXPECT_EQ(Requests().vibrations, buzzes);

  Restart();
  EXPECT_TRUE(AudioController::Instance->IsMusicMuted());
  EXPECT_TRUE(AudioController::Instance->IsSfxMuted());
  EXPECT_EQ(game::PlayerPrefsController::GetVibrationEnabled(), 0);
  OpenBar();
  EXPECT_THAT(BarIcons(), testing::ElementsAre("music_off", "sound_off", "vibration_off"));

  // The settings screen's switches are the same three.
  Tap("MoreSettingsButton");
  AwaitShowing("SettingsPanel");
  Run(0.6s);
  EXPECT_EQ(IconOf("SettingsPanel/MusicButton"), "music_off");
  Tap("SettingsPanel/VibrationButton");
  Step();
  // Exactly one more than before the restart: of the four switch taps so far, only the one turning
  // vibration on buzzed.
  EXPECT_EQ(Requests().vibrations, buzzes + 1);
  EXPECT_EQ(IconOf("SettingsPanel/VibrationButton"), "vibration_on");
  Tap("SettingsPanel/MusicButton");
  Step();
  EXPECT_FALSE(AudioController::Instance->IsMusicMuted());
  EXPECT_EQ(IconOf("SettingsPanel/MusicButton"), "music_on");
}

TEST_F(SettingsFlow, MusicStopsAtTheSwitchAndStaysOffUntilSwitchedBackOn) {
  FakeAudio speaker;
  // Set before Restart so that the game starts with this speaker. The speaker is local to the
  // test, hence the Quit at the end, while it still exists.
  audio = &speaker;
  const auto theme = [&] { return std::ranges::count(speaker.Sounding(), "music_main") == 1; };
  Restart();
  Run(0.5s);
  EXPECT_TRUE(theme());
  OpenBar();
  Tap("SettingsBar/MusicButton");
  Step();
  EXPECT_FALSE(theme());
  Run(3s);
  EXPECT_THAT(speaker.Sounding(), testing::Not(testing::Contains(testing::StartsWith("music_"))));
  Tap("SettingsBar/MusicButton");
  Step();
  EXPECT_TRUE(theme());
  Quit();
}

TEST_F(SettingsFlow, PickingAnItemBuzzesUntilVibrationIsSwitchedOff) {
  SeedLevel(2);
  Restart();
  const auto pickingBuzzes = [this] {
    Tap("WeaponsButton");
    Run(1s);
    Tap("Item1Button");
    // Read straight after the tap, before further frames could let a short buzz run out.
    const bool buzzed = Haptics::IsPlaying();
    Tap("BackButton");
    Await("the menu", [] { return CanTap("SettingsButton"); });
    return buzzed;
  };
  EXPECT_TRUE(pickingBuzzes());
  OpenBar();
  Tap("SettingsBar/VibrationButton");
  // Closes the bar again, so the menu is clear for the second pick.
  Tap("SettingsButton");
  Run(1s);
  EXPECT_FALSE(pickingBuzzes());
}

TEST_F(SettingsFlow, TheBarReopenedWhileClosingStaysOpenAndAnswers) {
  Restart();
  OpenBar();
  // The second tap arrives while the bar is still closing; a full second later the bar must be
  // open, not finish the interrupted closing.
  Tap("SettingsButton");
  Tap("SettingsButton");
  Run(1s);
  ASSERT_TRUE(CanTap("SettingsBar/SoundButton"));
  Tap("SettingsBar/SoundButton");
  EXPECT_TRUE(AudioController::Instance->IsSfxMuted());
  Tap("SettingsBar/PrivacyPolicyButton");
  EXPECT_THAT(Requests().openedUrls, testing::ElementsAre(game::Publisher().privacyPolicyUrl));

  Tap("SettingsButton");
  Run(1s);
  EXPECT_FALSE(Showing("SettingsBar"));
}

}  // namespace
