// The facade's attribution events for Adjust.

#include "game/core/global_constant.h"
#include "game/monetization/analytics/analytics_manager_brix.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "services/adjust.h"

namespace game {
namespace {

using Names = GlobalConstant;

/// The parameters of one event, in the order they are added.
class AttributionEvent {
 public:
  // These three parameters lead each event. The event's name is one of them because all events
  // here are sent under a single Adjust token.
  AttributionEvent(std::string_view eventName, const AdjustEventsData& data) {
    With(Names::Event_AdjustEventName, eventName);
    With(Names::Event_Game, data.modeName);
    With(Names::Event_Level, data.levelNumber);
  }

  // Both texts are copied into owned strings, so a caller may pass a temporary such as the result
  // of fmt::format. Returning the event itself allows the calls to be chained.
  AttributionEvent& With(std::string_view name, std::string_view value) {
    parameters.emplace_back(name, value);
    return *this;
  }

  // The text "NULL" stands for no test and is sent as an empty value, so the parameter is present
  // either way. The group is the ad frequency time from remote configuration, read when the event
  // is built: a value of 22.5 is sent as "22.5".
  AttributionEvent& WithAbTest() {
    const std::string_view test = *Names::ABTestName;
    With(Names::Event_ABTest, test == "NULL" ? "" : test);
    return With(Names::Event_ABGroup,
                fmt::format("{}", RemoteConfigManager::GetFloat(RCKeys::AdFrequencyTime)));
  }

  std::vector<std::pair<std::string, std::string>> parameters;
};

// Since the token is the same for each event, the event name parameter is what tells them apart on
// the receiving side.
void TrackAndLogAdjustEvent(const AttributionEvent& event) {
  services::Adjust().TrackEvent({Names::AdjustGameDataToken, event.parameters});
}

// Shared by level completion and failure, which differ only in event name and status. The counts
// and times are already text in data and are sent unchanged, even when empty.
void TrackLevelEnd(std::string_view eventName, std::string_view status, const AdjustEventsData& data) {
  // The chain returns a reference to a temporary, which lives until the end of this statement and
  // so is still valid during the call. Do not store that reference for later use.
  TrackAndLogAdjustEvent(AttributionEvent(eventName, data)
                             .With(Names::Event_LevelStatus, status)
                             .With(Names::Event_LevelPlayTime, data.levelPlaytime)
                             .With(Names::Event_LineAttempt, data.lineAttempts)
                             .With(Names::Event_RewardedCount, data.rewardedCount)
                             .With(Names::Event_InterstitialCount, data.interstitalCount)
                             .WithAbTest());
}

}  // namespace

void AnalyticsManagerBrix::Adjust_LevelStartEvent(const AdjustEventsData& data) {
  TrackAndLogAdjustEvent(AttributionEvent(Names::Event_LevelStarted, data).WithAbTest());
}

// Event_LineAttempt serves as the event's name here, while TrackLevelEnd uses the same constant as
// a parameter name. Changing its text affects both.
void AnalyticsManagerBrix::Adjust_LineAttemptsEvent(const AdjustEventsData& data) {
  TrackAndLogAdjustEvent(AttributionEvent(Names::Event_LineAttempt, data).WithAbTest());
}

void AnalyticsManagerBrix::Adjust_AdImpressionEvent(const AdjustEventsData& data) {
  // Held in a variable, unlike the other events, because the last parameter depends on the format.
  AttributionEvent event(Names::Event_AdImpression, data);
  event.With(Names::Event_AdPlatform, data.adPlatform)
      .With(Names::Event_AdSource, data.adSource)
      .With(Names::Event_AdFormat, NameOf(data.adFormat))
      .With(Names::Event_AdRevenue, data.adRevenue)
      .WithAbTest();
  // A Banner impression goes out without any placement parameter, while an Interstitial or
  // Rewarded one has it at the end, after the test parameters.
  if (isValidPlacementName(data.adFormat)) event.With(Names::Event_AdPlacement, data.placement);
  TrackAndLogAdjustEvent(event);
}

void AnalyticsManagerBrix::Adjust_LevelCompleteEvent(const AdjustEventsData& data) {
  TrackLevelEnd(Names::Event_LevelFinished, Names::Event_Success, data);
}

void AnalyticsManagerBrix::Adjust_LevelFailEvent(const AdjustEventsData& data) {
  TrackLevelEnd(Names::Event_LevelFailed, Names::Event_Fail, data);
}

// Unlike an impression, a failure carries its placement for every format. The failed status is
// fixed here, and the reason travels separately in failCode.
void AnalyticsManagerBrix::Adjust_AdFailEvent(const AdjustEventsData& data) {
  TrackAndLogAdjustEvent(AttributionEvent(Names::Event_AdCall, data)
                             .With(Names::Event_Status, Names::Event_Fail)
                             .With(Names::Event_FailCode, data.failCode)
                             .With(Names::Event_AdPlatform, data.adPlatform)
                             .With(Names::Event_AdFormat, NameOf(data.adFormat))
                             .With(Names::Event_AdUnitName, data.adUnitName)
                             .With(Names::Event_AdPlacement, data.placement)
                             .WithAbTest());
}

// Judges the format alone and never looks at the placement text, so an empty placement is still
// sent for the two formats that pass.
bool AnalyticsManagerBrix::isValidPlacementName(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

}  // namespace game
