#pragma once

#include <fmt/format.h>

#include "content/meta/plans.h"
#include "flow_test.h"
#include "game/meta/meta_base_manager.h"
#include "game/meta/meta_bases_manager.h"
#include "game/meta/meta_building.h"

/// The screens between levels: the bases that cash builds, and the map.
class MetaFlow : public FlowTest {
 protected:
  /// Level 2 is followed by the bases and level 1 by the map.
  static constexpr int kLevelBeforeBases = 2;
  static constexpr int kLevelBeforeMap = 1;
  static constexpr auto kBuildHold = 1s;

  /// Loses the level by shooting a civilian, and skips it for an ad.
  void SkipLevel(int number) {
    StartLevel(number);
    Shoot(AnyCivilian());
    Tap("SkipButton");
    WatchAd();
  }

  /// The skip leaves the cash as it was.
  void SkipIntoBases() {
    SkipLevel(kLevelBeforeBases);
    AwaitShowing("BuildPanel");
  }

  /// Holds the build button whenever it is there, until `done`.
  void BuildUntil(std::string_view what, const std::function<bool()>& done) {
    const auto build = [&] {
      if (!done() && CanTap("BuildButton")) Hold("BuildButton", kBuildHold);
      return done();
    };
    Await(what, build, 120s);
  }

  /// Past any ad, on the menu of the next level.
  void AwaitMenu() {
    Await(
        "the menu", [this] { return !DismissInterruption() && CanTap("PlayButton"); }, 60s);
  }

  /// Of someone who has finished the first `count` bases. The saved index is left at the first base, which
  /// the load has to skip past.
  void SeedFinishedBases(int count) {
    const std::vector<content::BasePlan> plans = content::ReadBasePlans();
    for (int base = 0; base < count; ++base) {
      for (int building = 0; building < std::ssize(plans[base].buildings); ++building) {
        Save().SetFloat(fmt::format("BuildProgress_Base{}_Building{}", base, building), 1);
      }
    }
  }

  static Ref<game::MetaBasesManager> Bases() {
    const Ref<Object> screen = Shown("MetaEnvironment");
    return screen ? screen->GetAllInChildren<game::MetaBasesManager>().front() : nullptr;
  }

  /// The base on show, and what has been put into it, in cash.
  static Ref<game::MetaBaseManager> ShownBase() { return Bases()->currentActiveMetaBase; }
  static float CashBuiltInto(const game::MetaBaseManager& base) {
    float cash = 0;
    for (const Ref<game::MetaBuilding> building : base.metaBuilding) {
      cash += building->CurrentProgress() * building->metaBuildingPrice;
    }
    return cash;
  }
  static std::string BaseName() { return TextOf("BuildPanel/Title"); }
};
