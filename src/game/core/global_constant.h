/*
 * Gathers values that other code reads by name: the level for the rating prompt, three settings
 * that can change while the program runs, and the fixed strings for analytics events. All of them
 * are static, so no object is ever needed. The strings are plain text pointers and are best
 * compared by content, not by address.
 */
#pragma once

#include <string>

#include "engine/base/per_run.h"

namespace game {

struct GlobalConstant {
  /// The saved level index at which the player is asked to rate the game.
  static constexpr int RateUsLevel = 10;
  // The PerRun members are not constexpr, since their values may be replaced at run time. Being
  // inline, they can be defined in this header and still be one shared object for all the files
  // that include it.
  static inline engine::PerRun<bool> ShowRectBanner{true};
  /// "NULL" while no A/B test runs.
  static inline engine::PerRun<std::string> ABTestName{"NULL"};
  /// The attribution service's token for the game-data event, from assets/config/publisher.json.
  static inline engine::PerRun<std::string> AdjustGameDataToken;

  // The names that analytics events use.
  static constexpr const char* Event_AdjustEventName = "adjust_event_name";
  static constexpr const char* Event_Game = "game";
  static constexpr const char* Event_Level = "level";
  static constexpr const char* Event_AdPlatform = "ad_platform";
  static constexpr const char* Event_AdSource = "ad_source";
  static constexpr const char* Event_AdFormat = "ad_format";
  static constexpr const char* Event_ABGroup = "AB_group";
  static constexpr const char* Event_ABTest = "AB_test";
  static constexpr const char* Event_AdPlacement = "ad_placement";
  static constexpr const char* Event_AdRevenue = "ad_revenue";
  static constexpr const char* Event_LevelStatus = "level_status";
  static constexpr const char* Event_LevelPlayTime = "level_play_time";
  static constexpr const char* Event_LineAttempt = "line_attempt";
  static constexpr const char* Event_RewardedCount = "rewarded_count";
  static constexpr const char* Event_InterstitialCount = "interstitial_count";
  static constexpr const char* Event_FailCode = "fail_code";
  static constexpr const char* Event_Status = "status";
  static constexpr const char* Event_AdUnitName = "ad_unit_name";
  static constexpr const char* Event_Fail = "fail";
  // The capital S is part of the value, while Event_Fail is all lower case. An exact text match
  // has to keep that difference.
  static constexpr const char* Event_Success = "Success";
  static constexpr const char* Event_LevelFinished = "level_finished";
  static constexpr const char* Event_AdCall = "ad_call";
  static constexpr const char* Event_AdImpression = "ad_impression";
  static constexpr const char* Event_LevelStarted = "level_started";
  static constexpr const char* Event_LevelFailed = "level_failed";
  static constexpr const char* ApplovinString = "Applovin";
  static constexpr const char* AdmobString = "Admob";
};

}  // namespace game
