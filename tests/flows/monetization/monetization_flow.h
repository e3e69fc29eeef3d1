#pragma once

#include <nlohmann/json.hpp>

#include "flows/flow_test.h"
#include "game/monetization/ads/ads_manager.h"

/// The shipped game on a fresh handset, with what its analytics services were told at hand.
class MonetizationFlow : public FlowTest {
 protected:
  using Json = nlohmann::ordered_json;

  /// Every line of analytics.jsonl so far, oldest first.
  std::vector<Json> Records() const;
  /// Each record as "Service event", oldest first.
  std::vector<std::string> Calls() const;
  /// The records of one service and event, oldest first.
  std::vector<Json> ParametersOf(std::string_view service, std::string_view event) const;
  /// The start-up's milestones and the other shell events, as Firebase got them, without their prefix.
  std::vector<std::string> OtherEvents() const;
  /// What the mediation network was told about consent, in order.
  std::vector<bool> ConsentsHandedOn() const;

  /// Gets past the privacy panel and any consent form, until both ad networks are up.
  void AwaitAdNetworks();
  /// Leaves the application for a moment, as a player who checks a message.
  void LeaveAndReturn();
  /// Asks for a rewarded ad as the game's buttons do; the number of rewards granted is counted.
  void AskForReward(const std::string& placement);

  static game::AdsManager& Ads() { return *game::AdsManager::Instance; }

  int rewards = 0;
};
