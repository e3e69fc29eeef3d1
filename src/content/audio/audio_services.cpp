/*
 * Creates the audio and vibration components on two children of the given root, then fills them
 * from their JSON configs. The reader functions turn each entry into a value the components use,
 * and call Fail on the entry at fault, which ends the reading of that file. Each file is read
 * under a guard of its own, so one can fail without the other.
 */
#include "content/audio/audio_services.h"

#include "engine/base/data.h"
#include "game/audio/audio_controller.h"
#include "game/audio/audio_database.h"
#include "game/audio/vibration_manager.h"

namespace content {
namespace {

using namespace game;

constexpr int kBeforeEverythingElse = -1000;
constexpr float kLongestPulse = 2;

AudioClip ReadClip(const Data& data) {
  AudioClip clip{data.As<std::string>()};
  if (!AssetExists("audio/" + clip.name + ".wav")) data.Fail("is no sound of assets/sounds");
  return clip;
}

float ReadVolume(const Data& entry) { return entry.Get("volume", 1.f, 0.f, 1.f); }

std::shared_ptr<AudioDatabaseSO> ReadDatabase(const Data& data) {
  auto database = std::make_shared<AudioDatabaseSO>();
  for (const Data& entry : data["music"].Fields()) {
    const auto track = MusicTrackNamed(entry.Key());
    if (!track) entry.Fail("is no music track");
    // Only the clip has no default here: a track without further fields plays at full volume and
    // loops.
    database->musicEntries.push_back(
        {*track, ReadClip(entry["clip"]), ReadVolume(entry), entry.Get("loop", true)});
  }
  for (const Data& entry : data["effects"].Fields()) {
    const auto sfx = SoundEffectNamed(entry.Key());
    if (!sfx) entry.Fail("is no sound effect");
    database->soundEffectEntries.push_back({*sfx, ReadClip(entry["clip"]), ReadVolume(entry)});
  }
  // Called by hand once both lists are filled, so that it sees every entry.
  database->OnEnable();
  return database;
}

HapticClip ReadHaptic(const Data& data) {
  HapticClip clip;
  for (const Data& pulse : data.Items()) {
    // Strength may be left out and is then 0, while seconds has no default and must lie between 0
    // and 2.
    clip.pulses.push_back(
        {pulse.Get("strength", 0.f, 0.f, 1.f), pulse["seconds"].InRange(0.f, kLongestPulse)});
  }
  return clip;
}

// Writes straight into the component, so clips read before a failure stay set. The audio database
// differs: it is assigned only once it has been read whole.
void ReadHaptics(const Data& data, VibrationManager& haptics) {
  haptics.UIPop = ReadHaptic(data["pop"]);
  haptics.UIClick = ReadHaptic(data["click"]);
  haptics.Shoot = ReadHaptic(data["shoot"]);
  haptics.Coin = ReadHaptic(data["coin"]);
  haptics.SuccessHaptic = ReadHaptic(data["success"]);
  haptics.FailureHaptic = ReadHaptic(data["failure"]);
  haptics.Finished = ReadHaptic(data["finished"]);
  haptics.ErrorHaptic = ReadHaptic(data["error"]);
  haptics.WalkHaptic = ReadHaptic(data["walk"]);
}

}  // namespace

void BuildAudioServices(Object& root) {
  auto& audio = root.AddChild("Audio").Add<AudioController>();
  auto& haptics = root.AddChild("Haptics").Add<VibrationManager>();
  audio.order.creation = haptics.order.creation = kBeforeEverythingElse;
  // With either file broken the game still plays, only without those sounds or haptics.
  RunGuarded(audio, [&] { audio.audioDatabaseSo = Data::ReadAsset("config/audio.json", ReadDatabase); });
  RunGuarded(haptics, [&] {
    Data::ReadAsset("config/haptics.json", [&](const Data& data) {
      ReadHaptics(data, haptics);
      return true;
    });
  });
}

}  // namespace content
