/*
 * Checks the audio and vibration services by what reaches the fake speaker and motor. Sounds come
 * from two sides: those the controller plays itself, and scene sources built by AddSceneSource,
 * which the controller only mutes and unmutes. The tests mix both, because muting treats loops,
 * one-shots and scene sources differently. The haptics tests compare the full list of motor
 * strengths, in which 0 means the motor was switched off.
 */
#include "game/audio/audio_fixture.h"
#include "game/audio/managed_audio_source.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ManagedAudioSource::SoundType;

class AudioService : public WithAudio {
 protected:
  // The source is set to play as soon as it is enabled, so adding it under a mute also tests that
  // it keeps quiet.
  Object& AddSceneSource(std::string clip, Kind kind, bool loop) {
    return Build([&](Object& object) {
      auto& source = object.Add<AudioSource>();
      source.clip = {clip};
      source.loop = loop;
      source.playOnEnable = true;
      object.Add<ManagedAudioSource>().audioType = kind;
      object.Add<LevelMusicSource>();
    });
  }
};

TEST_F(AudioService, TheSharedLoopIsReplacedAndItsStopCutsOneShotsButNoStoppableSound) {
  Audio().PlaySound(SoundEffect::None);
  Audio().PlaySoundLoop(SoundEffect::ScannerUse);
  Audio().PlaySound(SoundEffect::Poof);
  Audio().PlaySoundLoop(SoundEffect::BossTalk);
  Audio().PlayStoppableSound(SoundEffect::CashCounterMeta);
  Audio().PlayStoppableSound(SoundEffect::CashCounterMeta);
  // BossTalk has taken the place of ScannerUse in the shared loop, and the second request for
  // CashCounterMeta added no second sound.
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Poof", "BossTalk", "CashCounterMeta"));

  Audio().StopSoundLoop();
  // Loading the scene again runs AddServices again, yet one controller remains, and it is the
  // earlier one: its stoppable sound still plays and still hangs below its host.
  Scenes::Load(0);
  Run(0.1s);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("CashCounterMeta"));
  EXPECT_EQ(Scenes::World().GetAllInChildren<AudioController>().size(), 1u);
  EXPECT_TRUE(Audio().Host().Find("StoppableSFX_CashCounterMeta"));

  Audio().StopStoppableSound(SoundEffect::CashCounterMeta);
  Step();
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
  EXPECT_EQ(Audio().Host().ChildCount(), 0);
}

TEST_F(AudioService, MutingEffectsEndsEveryLoopAndOnlySceneLoopsComeBack) {
  Audio().PlaySoundLoop(SoundEffect::ScannerUse);
  Audio().PlayStoppableSound(SoundEffect::CashCounterMeta);
  AddSceneSource("Rotor", Kind::Sfx, true);
  Audio().SetSfxMute(true);
  AddSceneSource("Bang", Kind::Sfx, false);
  Audio().PlaySound(SoundEffect::Poof);
  EXPECT_THAT(speaker.Sounding(), IsEmpty());

  Audio().SetSfxMute(false);
  Audio().PlaySound(SoundEffect::Poof);
  // Rotor returns as a scene loop. Bang does not, being no loop, and neither do the two loops the
  // controller itself had started.
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Rotor", "Poof"));
  Audio().SetSfxMute(true);
  // Muting cuts the loop but lets a one-shot already under way play out.
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Poof"));
}

TEST_F(AudioService, AMutedSceneSourceStartsNothingOfItsOwnUntilItsSettingIsOnAgain) {
  for (const Kind kind : {Kind::Sfx, Kind::Music}) {
    SCOPED_TRACE(kind == Kind::Sfx ? "sound" : "music");
    const auto mute = [&](bool muted) {
      kind == Kind::Sfx ? Audio().SetSfxMute(muted) : Audio().SetMusicMute(muted);
    };
    mute(true);
    AudioSource& source = *AddSceneSource("Hum", kind, false).Get<AudioSource>();
    source.PlayOneShot({"Blip"});
    source.Play();
    EXPECT_THAT(speaker.Sounding(), IsEmpty());

    mute(false);
    // Clears anything unmuting may have started, so that the next check hears only the new Blip.
    speaker.FinishAllButLoops();
    source.PlayOneShot({"Blip"});
    EXPECT_THAT(speaker.Sounding(), ElementsAre("Blip"));
    source.Stop();
  }
}

TEST_F(AudioService, MusicFollowsItsSettingAndTheLoadingPauseHoldsOnlySceneMusic) {
  Audio().PlayMusic(MusicTrack::BossBattle);
  // The database has no entry for this track, and the request leaves Battle playing.
  Audio().PlayMusic(MusicTrack::CutsceneMusic);
  Object& band = AddSceneSource("Band", Kind::Music, true);
  // This mute reaches only the scene's Band; SetMusicMute below silences Battle as well.
  Audio().SetManagedMusicMute(true);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Battle"));
  Audio().SetManagedMusicMute(false);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Battle", "Band"));

  Audio().SetMusicMute(true);
  Audio().PlayMusic(MusicTrack::BossBattle);
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
  Audio().SetMusicMute(false);
  EXPECT_THAT(speaker.Sounding(), ElementsAre("Battle", "Band"));

  EXPECT_EQ(Audio().GetCurrentManagedMusicSource(), band.Get<ManagedAudioSource>());
  EXPECT_FALSE(Audio().GetCurrentManagedSfxSource());
  // An inactive source no longer counts as the current one, and the track None stops the
  // controller's own music.
  band.SetActive(false);
  Audio().PlayMusic(MusicTrack::None);
  EXPECT_FALSE(Audio().GetCurrentManagedMusicSource());
  EXPECT_THAT(speaker.Sounding(), IsEmpty());
}

TEST_F(AudioService, SettingsComeBackAtLaunchAndAnythingButZeroIsOn) {
  Audio().SetSfxMute(true);
  prefs.SetInt("MusicEnabled", 5);
  Relaunch();
  EXPECT_TRUE(Audio().IsSfxMuted());
  EXPECT_FALSE(Audio().IsMusicMuted());
  // The stored 5 is read as on and written back as 1.
  EXPECT_EQ(prefs.GetInt("MusicEnabled"), 1);
}

using HapticsService = WithAudio;

TEST_F(HapticsService, NamedHapticsNeedTheSettingToBeOneButPresetsDoNot) {
  VibrationManager& haptics = *VibrationManager::Instance;
  prefs.SetInt("VibrationEnabled", 2);
  haptics.PlayUIPop();
  haptics.PlayCoin();
  EXPECT_THAT(motor.strengths, IsEmpty());
  // PlayCoin has no asset here, but with the setting at 2 it returns before complaining of that.
  EXPECT_THAT(log.lines, IsEmpty());
  haptics.PlayWarningHaptic();
  Run(1s);
  // Takes the strengths out as it compares them, so the next check starts from an empty list.
  EXPECT_THAT(std::exchange(motor.strengths, {}), ElementsAre(0.9f, 0, 0.5f));

  prefs.SetInt("VibrationEnabled", 1);
  haptics.Host().Add<UIVibrationManager>().VibrateButtonTapped();
  haptics.PlayCoin();
  motor.hasVariableStrength = false;
  haptics.PlayUIPop();
  // The button's tap gives the pop's own 0.3; once the motor cannot vary its strength, the same
  // pop runs at 1. PlayCoin adds only its log line.
  EXPECT_THAT(motor.strengths, ElementsAre(0.3f, 1));
  EXPECT_EQ(log.Count("null HapticAsset"), 1);
}

TEST_F(HapticsService, ALoopRepeatsUntilItIsStoppedOrReplaced) {
  VibrationManager& haptics = *VibrationManager::Instance;
  haptics.StartLoopingVibration({{{0.2f, 0.3f}}});
  haptics.StartLoopingVibration({{{0.7f, 0.3f}}});
  Run(0.8s);
  haptics.StartLoopingVibration({});
  haptics.StopLoopingVibration();
  Run(1s);
  // The second loop cuts off the first, hence 0.2 and 0. In 0.8 s a pulse of 0.3 s begins at 0,
  // 0.3 and 0.6 s, giving 0.7 three times, and the last 0 is the stop.
  EXPECT_THAT(motor.strengths, ElementsAre(0.2f, 0, 0.7f, 0.7f, 0.7f, 0));
  EXPECT_EQ(log.Count("Cannot start looping vibration"), 1);
}

TEST_F(HapticsService, ALoopThatMayNotStartStillEndsTheOneBefore) {
  VibrationManager& haptics = *VibrationManager::Instance;
  haptics.StartLoopingVibration({{{0.2f, 0.3f}}});
  prefs.SetInt("VibrationEnabled", 0);
  haptics.StartLoopingVibration({{{0.7f, 0.3f}}});
  Run(1s);
  // The refused start still switched the motor off, and 0.7 never reached it.
  EXPECT_THAT(motor.strengths, ElementsAre(0.2f, 0));
  EXPECT_EQ(log.Count("Cannot start looping vibration"), 1);
}

}  // namespace
}  // namespace game
