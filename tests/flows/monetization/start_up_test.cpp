// How the shell comes up from an empty save folder: privacy, consent, the milestones of the ads' start-up
// and the no-internet overlay.

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "game/monetization/consent/ump_manager.h"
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
  // One pass is enough, since next moves on only when the wanted call turns up. For the calls A,
  // B, A, C and the wanted A, C it matches the first A, passes over B and A, matches C and gives
  // true. An empty wanted list gives true. The test against end comes first because next may
  // already be there while calls remain.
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
  // Five seconds with the form unanswered must bring no further milestone, and the game's time
  // stands still meanwhile.
  Run(5s);
  EXPECT_THAT(OtherEvents(), ElementsAre("Internet_Available"));
  EXPECT_EQ(TimeScale(), 0);

  Tap("ConsentAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  EXPECT_EQ(TimeScale(), 1);
  // This list must match exactly, so the order of the milestones is fixed: consent is obtained
  // first, then Max starts, then Admob. The next check looks across all services and allows other
  // calls in between.
  EXPECT_THAT(OtherEvents(), ElementsAre("Internet_Available", "ConsentShow", "Consent_Obtained",
                                         "Max_Inter_Init", "Max_Init", "Admob_Init"));
  EXPECT_TRUE(InOrder(Calls(), {"AppMetrica activate", "GameAnalytics initialize", "Adjust start",
                                "Firebase collection", "Firebase Zorvik_Other_Internet_Available",
                                "Mediation consent", "Firebase Zorvik_Other_Max_Init"}));
  EXPECT_THAT(ConsentsHandedOn(), ElementsAre(true));
  // The privacy panel has not been answered, yet both networks are up: the ads wait for the
  // consent form and not for the policy.
  EXPECT_TRUE(Showing("PrivacyPanel"));
}

TEST_F(StartUp, PrivacyIsAskedOnceAndAnyNonZeroAnswerCounts) {
  // No consent form comes in this case, so the privacy panel can be tapped straight away.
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
  // The value is changed between two runs, so the next launch finds it in the save. The game
  // itself stores 1; a 2 shows that the panel stays away for other non-zero answers too.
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
    // The count is read after the run has quit, and goes up by one for each launch: 1, 2, 3.
    EXPECT_EQ(Save().GetInt("ZorvikPrefs_SessionCount"), run);
  }
  const auto activations = ParametersOf("AppMetrica", "activate");
  ASSERT_EQ(activations.size(), 3);
  // The first activation on an empty save is not marked as an update, while the third is.
  EXPECT_EQ(activations[0]["firstActivationAsUpdate"], false);
  EXPECT_EQ(activations[2]["firstActivationAsUpdate"], true);
}

TEST_F(StartUp, OfflineNothingStartsAndTheOverlayStaysUntilOkIsTappedOnline) {
  Services().network = LocalSettings::Network::Offline;
  Launch();
  // A full minute offline brings no milestone and no start of Adjust, so the start-up waits for
  // the network and does not give up or go on without it.
  Run(60s);
  DismissInterruption();
  EXPECT_TRUE(Showing("InternetPanel"));
  EXPECT_THAT(OtherEvents(), IsEmpty());
  EXPECT_THAT(Calls(), Not(testing::Contains("Adjust start")));
  // A tap on OK while offline leaves the overlay up.
  Tap("InternetOkButton");
  Run(0.5s);
  EXPECT_TRUE(Showing("InternetPanel"));

  Services().network = LocalSettings::Network::Online;
  // The start-up goes on by itself once the network is back, without a tap. The overlay is still
  // there afterwards and needs its OK.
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
  // Two steps are enough for the overlay to appear after the network drops.
  Step();
  Step();
  EXPECT_TRUE(Showing("InternetPanel"));
  // The overlay does not pause the level or take control from the player.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(HasControl());
}

TEST_F(StartUp, AFailedFetchOfTheRemoteValuesStartsNoAdNetwork) {
  Services().firebase = LocalSettings::Firebase::FetchFails;
  Launch();
  Run(30s);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(testing::HasSubstr("RemoteConfig FetchComplete was unsuccessful")));
  // Not even the first milestone, Internet_Available, is reported when the remote values fail to
  // arrive, and neither network hears of consent.
  EXPECT_THAT(OtherEvents(), IsEmpty());
  EXPECT_THAT(ConsentsHandedOn(), IsEmpty());
  EXPECT_FALSE(AdsManager::IsApplovinInitSuccess());
}

TEST_F(StartUp, ABadOverrideGetsOneClearErrorAndTheDefaults) {
  // One case has an unknown word for a setting, the other a character other than 0 and 1 among the
  // purposes. Each must give exactly one error that names both the file and the field.
  for (const auto& [text, field] : {std::pair{R"({"network": "sideways"})", "network"},
                                    std::pair{R"({"acceptedPurposes": "11y1"})", "acceptedPurposes"}}) {
    SCOPED_TRACE(text);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the launch reads it. The second case overwrites the first one's text.
    std::ofstream(SaveFolder() + "local_services.json") << text;
    Launch();
    Run(3s);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("local_services.json"),
                                                             testing::HasSubstr(field))));
    EXPECT_EQ(Services().network, LocalSettings::Network::Online);
    EXPECT_EQ(Services().acceptedPurposes, "11111111111");
    // A bad override does not stop the start-up: both networks still come up on the defaults.
    AwaitAdNetworks();
  }
}

TEST_F(StartUp, APartialAnswerChosenInTheOverrideIsWhatAcceptStores) {
  // The seventh of the ten purposes is refused here. Tapping Accept stores this answer as it
  // stands, and the mediation network is told no, although the player pressed Accept.
  std::ofstream(SaveFolder() + "local_services.json") << R"({"acceptedPurposes": "1111110111"})";
  Launch();
  AwaitShowing("ConsentForm");
  Tap("ConsentAcceptButton");
  AwaitAdNetworks();
  EXPECT_EQ(Save().GetString("IABTCF_PurposeConsents"), "1111110111");
  EXPECT_THAT(ConsentsHandedOn(), ElementsAre(false));
}

TEST_F(StartUp, AnOverrideWrittenDuringARunTakesEffectAndItsRemovalRestoresTheDefaults) {
  const std::string path = SaveFolder() + "local_services.json";
  Launch();
  Run(2s);
  std::ofstream(path) << R"({"network": "offline"})";
  // The running game picks up a changed file by itself; two seconds are allowed for it to notice.
  // The same holds for the file's removal further down.
  Run(2s);
  EXPECT_EQ(Services().network, LocalSettings::Network::Offline);
  std::filesystem::remove(path);
  Run(2s);
  EXPECT_EQ(Services().network, LocalSettings::Network::Online);
}

// What the mediation network is told about personalised ads, run after run on one handset.
struct ConsentRun {
  LocalSettings::Consent road;
  std::string_view answer;  ///< The button tapped on the form; none is to show when this is empty.
  bool consent;
  std::string_view completion;  ///< How the gathering says it went.
};

// The runs of a case share one save folder, so a later run starts from whatever answer an earlier
// one stored.
struct ConsentCase {
  std::string name;
  std::vector<ConsentRun> runs;
  std::string acceptedPurposes = "11111111111";

  friend void PrintTo(const ConsentCase& road, std::ostream* out) { *out << road.name; }
};

class ConsentRule : public MonetizationFlow, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentRule, TheMediationNetworkGetsTheStoredAnswer) {
  const ConsentCase& road = GetParam();
  Services().acceptedPurposes = road.acceptedPurposes;
  for (const ConsentRun& run : road.runs) {
    SCOPED_TRACE(&run - road.runs.data() + 1);
    Services().consent = run.road;
    // Records of earlier runs stay in the log, so the number already there marks where this run's
    // answers begin.
    const std::size_t before = ConsentsHandedOn().size();
    Launch();
    Run(0.5s);
    EXPECT_EQ(Showing("ConsentForm"), !run.answer.empty());
    // The form comes over the privacy panel: the ads do not wait for the policy.
    if (!run.answer.empty()) Tap(run.answer);
    // The panel shows only until it has been accepted once, so on later runs there may be nothing
    // to tap.
    TryTap("PrivacyAcceptButton");
    Await("the second network", AdsManager::IsAdmobInitSuccess);
    Run(0.5s);
    const std::vector<bool> all = ConsentsHandedOn();
    // This must stop the test, because back() on an empty list is undefined.
    ASSERT_GT(all.size(), before);
    const std::vector<bool> handedOn(all.begin() + before, all.end());
    // An answer given on a form that comes after the network started is handed on after a first word.
    EXPECT_EQ(handedOn.back(), run.consent);
    // If the run is to end in a refusal, the network must not have been told yes even for a
    // moment. A run that ends in consent may have begun with a no.
    if (!run.consent) {
      EXPECT_THAT(handedOn, Each(false));
    }
    EXPECT_EQ(log.Count(fmt::format("Message : {}", run.completion)), 1);
    // Clearing the log lets the count of exactly one completion message apply to the next run
    // alone.
    log.lines.clear();
  }
}

constexpr auto kRequired = LocalSettings::Consent::Required;
constexpr auto kNotRequired = LocalSettings::Consent::NotRequired;
constexpr auto kUpdateFails = LocalSettings::Consent::UpdateFails;
constexpr std::string_view kAccept = "ConsentAcceptButton";
constexpr std::string_view kRefuse = "ConsentRefuseButton";
constexpr std::string_view kShown = "Consent showed successfully";
constexpr std::string_view kKnown = "Consent has already been gathered or not required.";
constexpr std::string_view kFailed = "The settings ask for this failure.";
constexpr std::string_view kNotShown =
    "Failed to show consent form with error: The settings ask for this failure.";
constexpr std::string_view kNotLoaded =
    "Failed to load consent form with error: The settings ask for this failure.";

// The cases show that a stored answer outlasts a change of circumstances. Without an earlier
// answer, NotRequired gives consent; after a refusal it does not. An update that fails gives no
// consent when nothing is stored. Consent had where no form was required does not replace the form
// once one is. The last three vary the purposes behind Accept: 1111101111 lacks only the sixth and
// still counts, 1111110111 lacks the seventh and does not, and 111111111 ends before the tenth.
INSTANTIATE_TEST_SUITE_P(
    , ConsentRule,
    testing::Values(
        ConsentCase{"Accepted", {{kRequired, kAccept, true, kShown}, {kRequired, "", true, kKnown}}},
        ConsentCase{"Refused", {{kRequired, kRefuse, false, kShown}, {kRequired, "", false, kKnown}}},
        ConsentCase{"RefusedThenTheUpdateFails",
                    {{kRequired, kRefuse, false, kShown}, {kUpdateFails, "", false, kFailed}}},
        ConsentCase{"FormFailsToShow",
                    {{LocalSettings::Consent::FormFailsToShow, "", false, kNotShown},
                     {kUpdateFails, "", false, kFailed}}},
        ConsentCase{"FormFailsToLoad",
                    {{LocalSettings::Consent::FormFailsToLoad, "", false, kNotLoaded},
                     {kRequired, kAccept, true, kShown}}},
        ConsentCase{"NotRequired", {{kNotRequired, "", true, kKnown}, {kNotRequired, "", true, kKnown}}},
        ConsentCase{"NobodyKnowsWhileTheUpdateFails",
                    {{kUpdateFails, "", false, kFailed}, {kUpdateFails, "", false, kFailed}}},
        ConsentCase{"RefusedAtHomeThenAwayAndHomeAgain",
                    {{kRequired, kRefuse, false, kShown},
                     {kNotRequired, "", false, kKnown},
                     {kRequired, "", false, kKnown}}},
        ConsentCase{"AcceptedAwayThenAtHome",
                    {{kNotRequired, "", true, kKnown}, {kRequired, kAccept, true, kShown}}},
        ConsentCase{"AllButTheSixthPurpose", {{kRequired, kAccept, true, kShown}}, "1111101111"},
        ConsentCase{"AllButTheSeventhPurpose",
                    {{kRequired, kAccept, false, kShown}, {kRequired, "", false, kKnown}},
                    "1111110111"},
        ConsentCase{"TooFewPurposes", {{kRequired, kAccept, false, kShown}}, "111111111"}),
    [](const auto& info) { return info.param.name; });

/// The purposes' answer as the consent service stored it on an earlier run, with the regulation applying.
class StoredPurposes : public MonetizationFlow {
 protected:
  // The answer goes into the save before the launch, as if an earlier run had stored it. Each call
  // overwrites the last one's answer, so the function can be used in a loop.
  void LaunchWith(const std::string& purposes) {
    Save().SetString("IABTCF_PurposeConsents", purposes);
    Save().SetInt("IABTCF_gdprApplies", 1);
    Launch();
    TryTap("PrivacyAcceptButton");
    Await("the second network", AdsManager::IsAdmobInitSuccess);
  }
};

TEST_F(StoredPurposes, PersonalisedAdsNeedTheFirstFourAndTheSeventhNinthAndTenthPurposes) {
  // A 1 marks a purpose that must be granted. Each pass refuses a single purpose and grants the
  // other nine. Refusing the fifth gives 1111011111, where the mask has 0, so ads stay
  // personalised. Refusing the seventh gives 1111110111, where the mask has 1, so they do not.
  constexpr std::string_view kNeeded = "1111001011";
  for (std::size_t refused = 0; refused < kNeeded.size(); ++refused) {
    std::string purposes(kNeeded.size(), '1');
    purposes[refused] = '0';
    SCOPED_TRACE(purposes);
    LaunchWith(purposes);
    const bool personalised = kNeeded[refused] == '0';
    EXPECT_EQ(ConsentsHandedOn().back(), personalised);
    EXPECT_EQ(*game::UmpManager::isPersonalized, personalised);
    EXPECT_TRUE(game::UmpManager::isEurArea);
    EXPECT_EQ(
        log.Count(fmt::format("isPersonalized = {}, isEurArea = True", personalised ? "True" : "False")), 1);
    // The message is expected exactly once per pass, so the lines of this launch are dropped
    // before the next.
    log.lines.clear();
  }
  // Length matters as well: nine granted purposes leave the tenth unanswered and count as a
  // refusal, while ten are enough.
  for (const std::string purposes : {"", "111111111", "1111111111"}) {
    SCOPED_TRACE(purposes);
    LaunchWith(purposes);
    EXPECT_EQ(ConsentsHandedOn().back(), purposes.size() == 10);
  }
}

TEST_F(StartUp, AGatheringAskedForWhileTheFormIsUpIsIgnored) {
  Launch();
  AwaitShowing("ConsentForm");
  int ends = 0;
  // The first gathering is still waiting for the form when this one is asked for. Its callback
  // would raise ends, which must stay 0: the second request is dropped with a log line and not
  // queued until the first has finished.
  game::UmpManager::GatherConsent(false, false,
                                  {ThisRun(), [&](services::ConsentStatus, const std::string&) { ++ends; }});
  Tap("ConsentAcceptButton");
  AwaitAdNetworks();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(log.Count("Retry UMP Response"), 1);
  // The first gathering still ends normally after the ignored one, so the fetching mark does not
  // stay set.
  EXPECT_FALSE(game::UmpManager::IsFetching);
  EXPECT_FALSE(Showing("ConsentForm"));
}

TEST_F(StartUp, AFirstRunWhoseUpdateFailsTellsTheNetworkNoWhileThePlayerIsStillReportedPersonalised) {
  Services().consent = LocalSettings::Consent::UpdateFails;
  Launch();
  Tap("PrivacyAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  // With the update failing and nothing stored from before, the network is told no, once.
  EXPECT_THAT(ConsentsHandedOn(), ElementsAre(false));
  EXPECT_TRUE(game::UmpManager::isPersonalized);
  EXPECT_FALSE(game::UmpManager::isEurArea);
}

TEST_F(StartUp, AnAnswerGivenAfterTheMediationNetworkStartedIsHandedOnToo) {
  Services().consent = LocalSettings::Consent::FormFailsToShow;
  Launch();
  Tap("PrivacyAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  // The second launch adds to the same log, so this count separates its answers from those of the
  // first run.
  const std::size_t firstRun = ConsentsHandedOn().size();

  Services().consent = LocalSettings::Consent::Required;
  Launch();
  AwaitShowing("ConsentForm");
  Tap("ConsentAcceptButton");
  Await("the second network", AdsManager::IsAdmobInitSuccess);
  Run(0.5s);
  const std::vector<bool> all = ConsentsHandedOn();
  // The second run hands on two answers. The first is a no, since the earlier form failed to show
  // and left no consent; the yes follows once the player accepts the form.
  EXPECT_THAT(std::vector<bool>(all.begin() + firstRun, all.end()), ElementsAre(false, true));
}

}  // namespace
