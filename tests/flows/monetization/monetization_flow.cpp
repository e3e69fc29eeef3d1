/*
 * Reads back the analytics log that the running game writes to its save folder, and takes the game
 * through waits that several tests share. The queries all go through Records, which parses the
 * whole file anew at each call, so a result is a snapshot that does not grow as the game runs on.
 * The log can span several launches, so a test that wants one run's records must note the count
 * beforehand.
 */
#include "monetization_flow.h"

#include <fstream>

#include "engine/application.h"
#include "game/core/controller.h"

using game::AdsManager;

std::vector<MonetizationFlow::Json> MonetizationFlow::Records() const {
  // If the file cannot be opened the loop ends at once and the result is empty. A line that is not
  // valid JSON makes the parse throw.
  std::ifstream file(SaveFolder() + "analytics.jsonl");
  std::vector<Json> records;
  for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
  return records;
}

std::vector<std::string> MonetizationFlow::Calls() const {
  std::vector<std::string> calls;
  for (const Json& record : Records()) {
    calls.push_back(record["service"].get<std::string>() + " " + record["event"].get<std::string>());
  }
  return calls;
}

std::vector<MonetizationFlow::Json> MonetizationFlow::ParametersOf(std::string_view service,
                                                                   std::string_view event) const {
  std::vector<Json> found;
  for (const Json& record : Records()) {
    if (record["service"] == service && record["event"] == event) found.push_back(record["parameters"]);
  }
  return found;
}

std::vector<std::string> MonetizationFlow::OtherEvents() const {
  constexpr std::string_view kPrefix = "Zorvik_Other_";
  std::vector<std::string> names;
  for (const Json& record : Records()) {
    const auto event = record["event"].get<std::string>();
    // Keeping one service stops an event sent to several from being listed twice.
    // Zorvik_Other_Max_Init comes out as Max_Init.
    if (record["service"] == "Firebase" && event.starts_with(kPrefix))
      names.push_back(event.substr(kPrefix.size()));
  }
  return names;
}

std::vector<bool> MonetizationFlow::ConsentsHandedOn() const {
  std::vector<bool> consents;
  for (const Json& parameters : ParametersOf("Mediation", "consent"))
    consents.push_back(parameters["hasUserConsent"]);
  return consents;
}

void MonetizationFlow::AwaitAdNetworks() {
  // The interruption is dismissed at each test of the condition, since a card may come up at any
  // moment of the wait.
  const auto upAfterAnyCard = [this] {
    DismissInterruption();
    return AdsManager::IsAdmobInitSuccess();
  };
  Await("both ad networks", upAfterAnyCard, 60s);
}

void MonetizationFlow::LeaveAndReturn() {
  SetMinimised(true);
  Run(1s);
  SetMinimised(false);
  Run(0.5s);
}

void MonetizationFlow::AskForReward(const std::string& placement) {
  // A granted reward adds 1 and a refused one adds 0.
  game::Controller::RewardedVideo({ThisRun(), [this](bool granted) { rewards += granted; }}, placement);
  Run(0.5s);
}
