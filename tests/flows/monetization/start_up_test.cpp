// How the shell comes up from an empty save folder: privacy, consent, the milestones of the ads' start-up
// and the no-internet overlay.

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "monetization_flow.h"

namespace {

using game::AdsManager;
using services::LocalSettings;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Whether `wanted` appear in `calls` in this order, with anything between them.
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
  auto next = wanted.begin();
  for (const std::string& call : calls) {
    if (next != wanted.end() && call == *next) ++next;
  }
  return next == wanted.end();
}

class StartUp : public MonetizationFlow {};

TEST_F(StartUp, FirstRunWaitsForTheConsentAnswerAndThenStartsTheNetworksInOrder) {
  Launch();
  AwaitShowing("ConsentForm");
  EXPECT_TRUE(Showing("PrivacyPanel"));
  Run(5s);
  EXPECT_THAT(OtherEvents(), ElementsAre("Internet_Available"));
  EXPECT_EQ(TimeScale(), 0);

  Tap("ConsentAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(OtherEvents(), ElementsAre("Internet_Available", "ConsentShow", "Consent_Obtained",
                                         "Max_Inter_Init", "Max_Init", "Admob_Init"));
  EXPECT_TRUE(InOrder(Calls(), {"AppMetrica activate", "GameAnalytics initialize", "Adjust start",
                                "Firebase collection", "Firebase Zorvik_Other_Internet_Available",
                                "Mediation consent", "Firebase Zorvik_Other_Max_Init"}));
  EXPECT_THAT(ConsentsHandedOn(), ElementsAre(true));
  EXPECT_TRUE(Showing("PrivacyPanel"));
}

TEST_F(StartUp, PrivacyIsAskedOnceAndAnyNonZeroAnswerCounts) {
  Services().consent = LocalSettings::Consent::NotRequired;
  Launch();
  AwaitShowing("PrivacyPanel");
  EXPECT_FALSE(Showing("LoadingPanel"));
  Tap("PrivacyLinkButton");
  std::ifstream publisher(engine::AssetPath("config/publisher.json"));
  EXPECT_THAT(Requests().openedUrls, ElementsAre(nlohmann::json::parse(publisher)["privacyPolicyUrl"]));
  Tap("PrivacyAcceptButton");
  EXPECT_TRUE(Showing("LoadingPanel"));
  EXPECT_EQ(Save().GetInt("PrivacyPolicyAccepted"), 1);

  Quit();
  Save().SetInt("PrivacyPolicyAccepted", 2);
  Launch();
  Run(0.1s);
  EXPECT_FALSE(Showing("PrivacyPanel"));
}

TEST_F(StartUp, EveryRunCountsOnceEvenOffline) {
  Services().network = LocalSettings::Network::Offline;
  for (int run = 1; run <= 3; ++run) {
    Launch();
    Run(2s);
    Quit();
    EXPECT_EQ(Save().GetInt("ZorvikPrefs_SessionCount"), run);
  }
  const auto activations = ParametersOf("AppMetrica", "activate");
  ASSERT_EQ(activations.size(), 3);
  EXPECT_EQ(activations[0]["firstActivationAsUpdate"], false);
  EXPECT_EQ(activations[2]["firstActivationAsUpdate"], true);
}

TEST_F(StartUp, OfflineNothingStartsAndTheOverlayStaysUntilOkIsTappedOnline) {
  Services().network = LocalSettings::Network::Offline;
  Launch();
  Run(60s);
  DismissInterruption();
  EXPECT_TRUE(Showing("InternetPanel"));
  EXPECT_THAT(OtherEvents(), IsEmpty());
  EXPECT_THAT(Calls(), Not(testing::Contains("Adjust start")));
  Tap("InternetOkButton");
  Run(0.5s);
  EXPECT_TRUE(Showing("InternetPanel"));

  Services().network = LocalSettings::Network::Online;
  AwaitAdNetworks();
  EXPECT_THAT(OtherEvents(),
              IsSupersetOf({"Internet_Available", "Consent_Obtained", "Max_Init", "Admob_Init"}));
  EXPECT_TRUE(Showing("InternetPanel"));
  Tap("InternetOkButton");
  Run(0.5s);
  EXPECT_FALSE(Showing("InternetPanel"));
}

TEST_F(StartUp, TheOverlayComesOverALevelWithinAFrameOfTheNetworkDropping) {
  StartLevel(2);
  Services().network = LocalSettings::Network::Offline;
  Step();
  Step();
  EXPECT_TRUE(Showing("InternetPanel"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(HasControl());
}

TEST_F(StartUp, AFailedFetchOfTheRemoteValuesStartsNoAdNetwork) {
  Services().firebase = LocalSettings::Firebase::FetchFails;
  Launch();
  Run(30s);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(testing::HasSubstr("RemoteConfig FetchComplete was unsuccessful")));
  EXPECT_THAT(OtherEvents(), IsEmpty());
  EXPECT_THAT(ConsentsHandedOn(), IsEmpty());
  EXPECT_FALSE(AdsManager::IsApplovinInitSuccess());
}

TEST_F(StartUp, ABadOverrideGetsOneClearErrorAndTheDefaults) {
  std::ofstream(SaveFolder() + "local_services.json") << R"({"network": "sideways"})";
  Launch();
  Run(3s);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("local_services.json"),
                                                           testing::HasSubstr("network"))));
  EXPECT_EQ(Services().network, LocalSettings::Network::Online);
  AwaitAdNetworks();
}

TEST_F(StartUp, AnOverrideWrittenDuringARunTakesEffectAndItsRemovalRestoresTheDefaults) {
  const std::string path = SaveFolder() + "local_services.json";
  Launch();
  Run(2s);
  std::ofstream(path) << R"({"network": "offline"})";
  Run(2s);
  EXPECT_EQ(Services().network, LocalSettings::Network::Offline);
  std::filesystem::remove(path);
  Run(2s);
  EXPECT_EQ(Services().network, LocalSettings::Network::Online);
}

// What the mediation network is told about personalised ads, on the first run and the one after.
struct ConsentCase {
  std::string name;
  LocalSettings::Consent firstRoad;
  std::string_view answer;  ///< The button tapped on the first run's form, if one shows.
  LocalSettings::Consent laterRoad;
  bool firstConsent;
  bool laterConsent;

  friend void PrintTo(const ConsentCase& road, std::ostream* out) { *out << road.name; }
};

class ConsentRule : public MonetizationFlow, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentRule, TheMediationNetworkGetsTheStoredAnswer) {
  using enum LocalSettings::Consent;
  const ConsentCase& road = GetParam();
  Services().consent = road.firstRoad;
  Launch();
  // The form comes over the privacy panel: the ads do not wait for the policy.
  if (!road.answer.empty()) Tap(road.answer);
  Tap("PrivacyAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  EXPECT_THAT(ConsentsHandedOn(), Each(road.firstConsent));
  if (road.firstRoad == FormFailsToShow) {
    EXPECT_THAT(OtherEvents(), testing::Contains("ConsentFail"));
  }
  const std::size_t firstRun = ConsentsHandedOn().size();

  Services().consent = road.laterRoad;
  Launch();
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  Run(1s);
  EXPECT_FALSE(Showing("ConsentForm"));
  const std::vector<bool> all = ConsentsHandedOn();
  ASSERT_GT(all.size(), firstRun);
  EXPECT_THAT(std::vector<bool>(all.begin() + firstRun, all.end()), Each(road.laterConsent));
}

INSTANTIATE_TEST_SUITE_P(
    , ConsentRule,
    testing::Values(ConsentCase{"Accepted", LocalSettings::Consent::Required, "ConsentAcceptButton",
                                LocalSettings::Consent::Required, true, true},
                    ConsentCase{"Refused", LocalSettings::Consent::Required, "ConsentRefuseButton",
                                LocalSettings::Consent::Required, false, false},
                    ConsentCase{"RefusedThenTheUpdateFails", LocalSettings::Consent::Required,
                                "ConsentRefuseButton", LocalSettings::Consent::UpdateFails, false, false},
                    ConsentCase{"FormFailsToShow", LocalSettings::Consent::FormFailsToShow, "",
                                LocalSettings::Consent::UpdateFails, false, false},
                    ConsentCase{"NotRequired", LocalSettings::Consent::NotRequired, "",
                                LocalSettings::Consent::NotRequired, true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartUp, AnAnswerGivenAfterTheMediationNetworkStartedIsHandedOnToo) {
  Services().consent = LocalSettings::Consent::FormFailsToShow;
  Launch();
  Tap("PrivacyAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  const std::size_t firstRun = ConsentsHandedOn().size();

  Services().consent = LocalSettings::Consent::Required;
  Launch();
  AwaitShowing("ConsentForm");
  Tap("ConsentAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  Run(0.5s);
  const std::vector<bool> all = ConsentsHandedOn();
  EXPECT_THAT(std::vector<bool>(all.begin() + firstRun, all.end()), ElementsAre(false, true));
}

}  // namespace
