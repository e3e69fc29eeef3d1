// How the monetization layer's saved values and remote values read back, through the game's own remote
// configuration and through a scene's standalone component.

#include <fstream>

#include "engine/base/assets.h"
#include "engine/scene/prefab.h"
#include "game/monetization/ads/monetization_preferences.h"
#include "game/monetization/remoteconfig/firebase_manager.h"
#include "game/monetization/remoteconfig/remote_config_manager.h"
#include "monetization_flow.h"
#include "support/engine_test.h"

namespace {

using engine::Prefs;
using game::FirebaseManager;
using game::Preferences;
using game::RemoteConfigManager;
using testing::ElementsAre;
using testing::HasSubstr;

class SavedValues : public EngineTest {};

TEST_F(SavedValues, EachKindIsStoredSoThatOtherCodeAndLaterRunsReadItAlike) {
  const Preferences<bool> flag("Flag");
  EXPECT_FALSE(flag.Get());
  // A stored integer reads as true only when it is above zero: 5 and 1 do, 0 and -1 do not. A flag
  // that was not stored reads as false.
  for (const auto& [stored, reads] : {std::pair{5, true}, {1, true}, {0, false}, {-1, false}}) {
    Prefs().SetInt("Flag", stored);
    EXPECT_EQ(flag.Get(), reads) << stored;
  }
  flag.Set(true);
  EXPECT_EQ(Prefs().GetInt("Flag"), 1);

  const Preferences<std::int64_t> big("Big");
  // Nine thousand million is beyond a 32-bit integer, whose largest value is 2,147,483,647. The
  // number is kept as decimal text, so it comes back whole.
  big.Set(9'000'000'000);
  EXPECT_EQ(Prefs().GetString("Big"), "9000000000");
  EXPECT_EQ(big.Get(), 9'000'000'000);
  big.Set(-12);
  EXPECT_EQ(Prefs().GetString("Big"), "-12");
  Prefs().SetString("Big", "twelve");
  // Text that is not a number reads as 0 and does not throw.
  EXPECT_EQ(big.Get(), 0);

  // A double is not a kind that gets stored: Set leaves no key behind, and Get gives 0 even
  // straight after it.
  const Preferences<double> unkept("Unkept");
  unkept.Set(2.5);
  EXPECT_FALSE(Prefs().HasKey("Unkept"));
  EXPECT_EQ(unkept.Get(), 0);
}

/// A value of the remote configuration as the server holds it, and what the game reads.
struct RemoteCase {
  std::string name;
  std::string server;  ///< Empty: the server does not hold the key.
  // A negative number stands for the default in the game's own asset file.
  float reads;
  int errors;

  // GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes
  // of the struct.
  friend void PrintTo(const RemoteCase& road, std::ostream* out) { *out << road.name; }
};

class RemoteValues : public MonetizationFlow, public testing::WithParamInterface<RemoteCase> {
 protected:
  static float AssetDefault() {
    // The default is read from the shipped file, so changing it there does not break these tests.
    std::ifstream asset(engine::AssetPath("config/remote_config.json"));
    return nlohmann::json::parse(asset)["AdFrequencyTime"]["default"].get<float>();
  }
};

TEST_P(RemoteValues, TheServersValueCountsOnlyWhereItReadsAsTheDeclaredType) {
  const RemoteCase& road = GetParam();
  // The key is removed first, so that a case without a server value tests a key that is not held,
  // not one held with some earlier value.
  Services().remoteValues.erase("AdFrequencyTime");
  if (!road.server.empty()) Services().remoteValues["AdFrequencyTime"] = road.server;
  Launch();
  AwaitAdNetworks();
  // A missing key is no error, but a value that cannot be read as a number logs one. The text
  // "soon" gives one error and leaves the asset's default in force.
  EXPECT_EQ(log.TakeErrors().size(), road.errors);
  EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat("AdFrequencyTime"),
                  road.reads < 0 ? AssetDefault() : road.reads);
}

// With an empty prefix the tests are named after the fixture alone. The case name becomes part of
// the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, RemoteValues,
                         testing::Values(RemoteCase{"Number", "45", 45, 0},
                                         RemoteCase{"Fraction", "7.5", 7.5f, 0},
                                         RemoteCase{"NotHeld", "", -1, 0},
                                         RemoteCase{"Unreadable", "soon", -1, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MonetizationFlow, BeforeTheFetchAnUnknownKeyReadsZeroWithAWarning) {
  // Offline, no fetch completes, and the asset's default is not in force either: the read gives 0
  // and not the default. One read logs one warning.
  Services().network = services::LocalSettings::Network::Offline;
  Launch();
  Run(1s);
  EXPECT_EQ(RemoteConfigManager::GetFloat("AdFrequencyTime"), 0);
  EXPECT_EQ(log.Count("Remote config key 'AdFrequencyTime' not found"), 1);
}

/// A scene that carries its own remote-configuration component, with two tunables.
class StandaloneRemoteValues : public MonetizationFlow {
 protected:
  static Ref<Object> AddComponent() {
    return &engine::Instantiate(engine::Prefab("Firebase", [](Object& root) {
      using Type = game::ConfigValueType;
      game::RemoteConfiguration configuration;
      // The default of 30 differs from the 45 that the test puts on the server, so a reading tells
      // which of the two is in force.
      configuration.Values = {{.Key = "AdFrequencyTime", .Type = Type::Float, .DefaultFloat = 30},
                              {.Key = "Rounds", .Type = Type::Int, .DefaultInt = 3}};
      root.Add<FirebaseManager>().configuration = configuration;
    }));
  }
};

TEST_F(StandaloneRemoteValues, TheFirstComponentFetchesByItselfAndReportsTheLiveValuesToTheHub) {
  Services().remoteValues["AdFrequencyTime"] = "45";
  Launch();
  AwaitAdNetworks();
  AddComponent();
  const Ref<FirebaseManager> first = FirebaseManager::Instance;
  // No frame has run since the component was added, so its declared default still answers; the
  // server's 45 takes over within the second that follows.
  EXPECT_FLOAT_EQ(first->GetFloat("AdFrequencyTime"), 30);
  Run(1s);
  EXPECT_TRUE(FirebaseManager::IsInitialized());
  EXPECT_FLOAT_EQ(first->GetFloat("AdFrequencyTime"), 45);
  EXPECT_EQ(first->GetInt("Rounds"), 3);
  const auto reports = ParametersOf("AppMetrica", "Extras");
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0]["RemoteSettings"]["AdFrequencyTime"], 45.0);
  EXPECT_EQ(reports[0]["RemoteSettings"]["Rounds"], 3);
  // Firebase gets the event too, but with no parameters; the values themselves go to AppMetrica.
  EXPECT_THAT(ParametersOf("Firebase", "Extras"), ElementsAre(Json::object()));

  const Ref<Object> second = AddComponent();
  Run(0.1s);
  // The second component's object is destroyed while the first stays the instance, and the values
  // are not reported again.
  EXPECT_FALSE(second);
  EXPECT_EQ(FirebaseManager::Instance, first);
  EXPECT_EQ(ParametersOf("AppMetrica", "Extras").size(), 1);
}

TEST_F(StandaloneRemoteValues, AFailedFetchLeavesItInitialisedWithItsDefaults) {
  Services().firebase = services::LocalSettings::Firebase::FetchFails;
  Launch();
  Run(2s);
  // The errors of the launch are taken out here, before the component makes its own fetch.
  log.TakeErrors();  // the game's own remote values fail to arrive too
  AddComponent();
  Run(1s);
  EXPECT_TRUE(FirebaseManager::IsInitialized());
  EXPECT_FLOAT_EQ(FirebaseManager::Instance->GetFloat("AdFrequencyTime"), 30);
  EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
  // The values are reported only after a fetch that succeeds, although the component counts as
  // initialised either way.
  EXPECT_THAT(ParametersOf("AppMetrica", "Extras"), testing::IsEmpty());
}

}  // namespace
