#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/core/player_prefs_controller.h"
#include "play/bot.h"
#include "support/log_recorder.h"

using namespace playtest;

/// The shipped game, freshly installed and not yet launched, played by touch at 60 frames a second; see
/// tools/playtest/play/. The test fails on any logged error that it does not claim with `log.TakeErrors()`.
class FlowTest : public testing::Test, protected Player {
 protected:
  ~FlowTest() override {
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  }

  using Player::Run;
  static float TimeScale() { return Time::Scale(); }
  static int Cash() { return game::CashManager::Cash(); }

  LogRecorder log;
  Bot bot{*this};
};
