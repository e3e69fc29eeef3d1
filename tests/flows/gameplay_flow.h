#pragma once

#include "flow_test.h"
#include "support/fake_audio.h"

/// A flow with the sound kept, for timing what a player sees and hears from the moment he acts.
class GameplayFlow : public FlowTest {
 protected:
  ~GameplayFlow() override { Quit(); }

  /// Shoots and gives the moment at which the shot was fired.
  Duration ShootAt(Ref<Component> person) {
    Shoot(person);
    return Elapsed() - Duration(1 / framesPerSecond);
  }

  void RunUntil(Duration moment) { Run(moment - Elapsed()); }

  long Started(std::string_view clip) const { return std::ranges::count(speaker.started, clip); }

  /// Heard only where a test sets `audio` to it before the launch.
  FakeAudio speaker;
};
