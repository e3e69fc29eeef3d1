#include <cmath>
#include <limits>

#include "flow_test.h"

namespace {

/// Every key that the game saves under, for every building, plane and item there is.
std::vector<std::string> SavedKeys() {
  std::vector<std::string> keys{"CurrentLevel",          "Cash",
                                "IsFirstLaunch",         "IsMetaBsesComplete",
                                "SelectedWeapon",        "SelectedScanner",
                                "MusicEnabled",          "SoundEnabled",
                                "VibrationEnabled",      "RewardedAdPlacement",
                                "ActiveMetaBaseIndex",   "PlayerProgress",
                                "PrivacyPolicyAccepted", "ZorvikPrefs_SessionCount",
                                "IsGameRated",           "IABTCF_PurposeConsents",
                                "IABTCF_gdprApplies"};
  for (int item = 0; item < 5; ++item) {
    keys.push_back(fmt::format("WeaponUnlocked{}", item));
    keys.push_back(fmt::format("ScannerUnlocked{}", item));
  }
  for (int plane = 0; plane <= 12; ++plane) keys.push_back(fmt::format("plane_number{}", plane));
  for (int base = 0; base < 4; ++base) {
    for (int building = 0; building < 3; ++building) {
      keys.push_back(fmt::format("BuildProgress_Base{}_Building{}", base, building));
      keys.push_back(fmt::format("FlownOffCount_Base{}_Building{}", base, building));
    }
  }
  return keys;
}

using Value = PreferenceStore::Value;

class HostileSave : public FlowTest, public testing::WithParamInterface<Value> {};

TEST_P(HostileSave, UnderEveryKeyLeavesAGameThatCanBePlayedOn) {
  for (const std::string& key : SavedKeys()) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) Save().SetString(key, value);
          if constexpr (std::is_same_v<T, double>) Save().SetFloat(key, static_cast<float>(value));
          if constexpr (std::is_same_v<T, std::int64_t>) Save().SetInt(key, static_cast<int>(value));
        },
        GetParam());
  }
  Save().SetInt("PrivacyPolicyAccepted", 1);  // so that the privacy panel does not stand in the way
  Restart();
  // Through the first two levels and what follows them: the map, then the bases.
  for (int level = 0; level < 2; ++level) {
    bot.WinLevel();
    bot.MoveOn();
  }
  EXPECT_TRUE(CanTap("PlayButton"));
  log.TakeErrors();  // a clear error is allowed; a crash or a hang is not
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSave,
                         testing::Values(Value{std::int64_t{-1}}, Value{std::int64_t{2147483647}},
                                         Value{-1e30}, Value{std::numeric_limits<double>::quiet_NaN()},
                                         Value{std::string("not a number")}, Value{std::string("")}));

}  // namespace
