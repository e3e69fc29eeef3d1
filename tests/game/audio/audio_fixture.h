/*
 * Launches an application whose single scene holds the audio and vibration services, and sends
 * their output to a fake speaker and motor that tests read. Relaunch repeats the launch with the
 * same fakes.
 */
#pragma once

#include "game/audio/audio_controller.h"
#include "game/audio/audio_database.h"
#include "game/audio/vibration_manager.h"
#include "support/engine_test.h"
#include "support/fake_audio.h"

namespace game {

/// An application with the audio and haptics services, in which each effect's clip has the effect's name.
class WithAudio : public EngineTest {
 protected:
  WithAudio() {
    platform.audio = &speaker;
    platform.rumble = &motor;
    Relaunch();
  }
  // Ends the application first, because speaker and motor are destroyed before the base class's
  // members.
  ~WithAudio() override { app.reset(); }

  void Relaunch() { Launch({.scenes = {{"First", AddServices}}}); }

  static AudioController& Audio() { return *AudioController::Instance; }

  FakeAudio speaker;
  FakeRumble motor;

 private:
  static void AddServices(Object& root) {
    auto database = std::make_shared<AudioDatabaseSO>();
    // Runs through CartoonWee; an effect numbered after it would get no clip.
    for (int i = 0; i <= static_cast<int>(SoundEffect::CartoonWee); ++i) {
      const auto sfx = static_cast<SoundEffect>(i);
      database->soundEffectEntries.push_back({sfx, {std::string(NameOf(sfx))}});
    }
    // One track listed three times: the entry without a clip is passed over and "Battle" plays,
    // never "Spare".
    database->musicEntries = {{MusicTrack::BossBattle, {}},
                              {MusicTrack::BossBattle, {"Battle"}},
                              {MusicTrack::BossBattle, {"Spare"}}};
    root.AddChild("Audio").Add<AudioController>().audioDatabaseSo = database;
    root.AddChild("Haptics").Add<VibrationManager>().UIPop = {{{0.3f, 0.1f}}};
  }
};

}  // namespace game
