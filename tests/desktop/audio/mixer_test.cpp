/*
 * Runs the real mixer with SDL's disk driver, so that its output lands in a file that the tests
 * can measure. Sounds are started through the game's audio controller or on the mixer directly,
 * `Listen` waits until enough output is written, and the recording is judged by its energy or its
 * peaks. Energy is a handy measure because silence adds nothing to it, however much of it
 * surrounds a sound. The last test stands apart and checks the rumble motor against a virtual
 * controller.
 */
#include "desktop/audio/mixer.h"

#include <cstring>
#include <filesystem>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "content/audio/audio_services.h"
#include "desktop/audio/rumble_motor.h"
#include "engine/base/assets.h"
#include "game/audio/audio_controller.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using namespace game;
using std::this_thread::sleep_for;
using Samples = std::vector<float>;

template <class Sample>
std::vector<Sample> SamplesIn(std::string_view bytes) {
  std::vector<Sample> samples(bytes.size() / sizeof(Sample));
  // Copies the bytes because text need not be aligned for `Sample`. Bytes left over from a
  // half-written sample are dropped: 10 bytes give 2 floats.
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
  return samples;
}

double Energy(const auto& samples, double fullScale = 1) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  // Scales as though each sample had been divided by `fullScale`, so a 16-bit sample of 16384
  // counts as 0.5 squared, or 0.25.
  return sum / (fullScale * fullScale);
}

double EnergyOfClip(const std::string& name) {
  constexpr size_t kWavHeader = 44;
  return Energy(SamplesIn<std::int16_t>(ReadFile(AssetPath("audio/" + name + ".wav")).substr(kWavHeader)),
                32768);
}

/// The game's audio service and clips on the real mixer, whose output goes to a file.
class MixedOutput : public EngineTest {
 protected:
  MixedOutput() {
    // SDL reads both variables when the audio device is opened, so they must be set before
    // `Mixer::Open`.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    mixer = Mixer::Open();
    platform.audio = mixer.get();
    Launch({.scenes = {{"First", content::BuildAudioServices}}});
  }
  ~MixedOutput() override {
    // The platform holds a plain pointer to the mixer, so the application must end first. The
    // mixer in turn writes to the file until it is closed.
    app.reset();
    mixer.reset();
    std::filesystem::remove(path);
  }

  /// Lets the device take that much more sound, however busy the machine is.
  void Listen(double seconds) const {
    // Time is counted in bytes written and not by the clock. A quarter of a second is a quarter of
    // `kSampleRate` floats of 4 bytes each, thus `kSampleRate` bytes.
    const auto end = std::filesystem::file_size(path) + seconds * Mixer::kSampleRate * sizeof(float);
    while (std::filesystem::file_size(path) < end) sleep_for(5ms);
  }

  Samples Recording() const { return SamplesIn<float>(ReadFile(path)); }
  static AudioController& Audio() { return *AudioController::Instance; }

  // The process id keeps test processes that run at the same time out of each other's file.
  const std::string path = fmt::format("{}plainsight-mix-{}.raw", testing::TempDir(), getpid());
  std::unique_ptr<Mixer> mixer;
};

TEST_F(MixedOutput, HoldsEachSoundPlayedAndNothingWhileMuted) {
  Audio().PlaySound(SoundEffect::ButtonClickpop);
  Listen(0.25);
  Audio().PlaySound(SoundEffect::Poof);
  Listen(0.6);
  // The energies of two sounds simply add up when they do not overlap, which is why the test
  // listens between them.
  const double played = EnergyOfClip("button_pop") + EnergyOfClip("poof");
  EXPECT_NEAR(Energy(Recording()), played, played * 0.01);

  Audio().SetSfxMute(true);
  Audio().SetMusicMute(true);
  Audio().PlaySound(SoundEffect::Poof);
  Audio().PlaySoundLoop(SoundEffect::ScannerUse);
  Audio().PlayMusic(MusicTrack::MainMenuTheme);
  Listen(0.3);
  // Measures the whole recording again, so the total may not have grown through anything started
  // while muted.
  EXPECT_NEAR(Energy(Recording()), played, played * 0.01);
}

TEST_F(MixedOutput, WaitsWhileTheApplicationIsPaused) {
  Audio().PlayMusic(MusicTrack::BossBattle);
  Application::SetPaused(PauseReason::Minimised, true);
  Step();
  // Lets sound that was already on its way reach the file, so that the later comparison can ask
  // for exact equality.
  Listen(0.1);
  const double beforeThePause = Energy(Recording());
  Listen(0.2);
  EXPECT_EQ(Energy(Recording()), beforeThePause);

  Application::SetPaused(PauseReason::Minimised, false);
  Step();
  Listen(0.2);
  EXPECT_GT(Energy(Recording()), beforeThePause + 1);
}

TEST_F(MixedOutput, ADozenScreamsAreTurnedDownNotClipped) {
  // Looped, so that the mixer takes none of them for a twin of another.
  for (int i = 0; i < 12; ++i) mixer->Start({i % 2 ? "scream_male" : "scream_female"}, 1, true);
  Listen(0.7);
  const Samples mix = Recording();
  // The peak must reach the ceiling, which shows that the mix was loud enough to need limiting,
  // and must not pass it.
  EXPECT_NEAR(std::max(std::ranges::max(mix), -std::ranges::min(mix)), Limiter::kCeiling, 0.001);
  const auto flattened =
      std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > Limiter::kCeiling * 0.999f; });
  // Clipping would leave long runs of samples stuck at the ceiling. Fewer than one in 200 may lie
  // there.
  EXPECT_LT(flattened, std::ssize(mix) / 200);
}

TEST_F(MixedOutput, AMissingClipIsOneErrorAndNoDeviceIsNone) {
  // Starting the missing clip twice must log a single error, so the failure has to be remembered.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(mixer->Start({"unheard_of"}, 1, false), Voice::None);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("unheard_of.wav")));

  app.reset();
  mixer.reset();
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(Mixer::Open());
}

TEST(RumbleMotor, DrivesAController) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real controller would be chosen";
  std::vector<int> speeds;
  SDL_VirtualJoystickDesc controller{};
  controller.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  controller.userdata = &speeds;
  // SDL takes a plain function pointer, so the lambda captures nothing and reaches `speeds`
  // through `userdata`. It records only the first of the two motor speeds.
  controller.Rumble = [](void* seen, Uint16 speed, Uint16) {
    static_cast<std::vector<int>*>(seen)->push_back(speed);
    return 0;
  };
  const int index = SDL_JoystickAttachVirtualEx(&controller);
  // The motor lives only as long as this block, so it has let go of the controller before that is
  // detached.
  if (const auto motor = OpenRumble()) {
    motor->Buzz(0.5f, 1);
    motor->Buzz(0, 0);
  }
  SDL_JoystickDetachVirtual(index);
  // Half strength is half of 65535, cut down to 32767; the second call stops the motor.
  EXPECT_THAT(speeds, testing::ElementsAre(32767, 0));
}

}  // namespace
}  // namespace desktop
