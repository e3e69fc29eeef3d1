/*
 * Checks the map on which a token travels from stop to stop as planes are unlocked, about two
 * seconds after opening. Open() builds a new map over the same prefs, so calling it again acts as
 * a later visit. Progress lives in two places: one-based plane_number keys for the unlocked
 * planes, and a JSON text with the zero-based plane and stop of the token.
 */
#include <gmock/gmock.h>

#include "game/meta/plane_handler.h"
#include "game/meta/plane_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Map : public EngineTest {
 protected:
  /// Three planes along z: stops at 3 and 6, at 9 and 12, and none; the end point is at 15.
  void Open() {
    // The old map is switched off first, which is how a visit ends; what it saves on leaving is
    // then there for the new one to read.
    if (map) map->Host().SetActive(false);
    Build([this](Object& root) {
      map = root.Add<PlaneManager>();
      for (int i = 0; i < 3; ++i) {
        auto& plane = root.AddChild("Plane").Add<PlaneHandler>();
        plane.IndexNumber = std::to_string(i + 1);
        plane.grayObjects = {plane.Host().AddChild("Gray")};
        plane.colorObjects = {plane.Host().AddChild("Color")};
        plane.colorObjects[0]->SetActive(false);
        if (i < 2) {
          plane.characterTargets = {root.AddChild("Stop", {0, 0, 6 * i + 3}),
                                    root.AddChild("Stop", {0, 0, 6 * i + 6})};
        }
        map->planes.push_back(plane);
      }
      map->character = root.AddChild("Token", {0, 0, -1});
      map->startingPoint = root.AddChild("Start");
      map->endPoint = root.AddChild("End", {0, 0, 15});
    });
    Step();
  }

  void SaveUnlocked(int count) {
    for (int i = 1; i <= count; ++i) prefs.SetInt(fmt::format("plane_number{}", i), 1);
  }

  // Gives one text per plane, naming the parts that are active and at full size. A part still
  // growing or shrinking is left out, so a plane in mid-change matches neither Gray nor Color.
  std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (const Ref<PlaneHandler> plane : map->planes) {
      std::string& look = looks.emplace_back();
      for (const auto& part : plane->Host().Children()) {
        if (part->IsActive() && part->LocalScale() == kOne) look += part->name;
      }
    }
    return looks;
  }

  float TokenZ() { return map->character->Position().z; }

  Ref<PlaneManager> map;
};

TEST_F(Map, TheTokenHopsAcrossTheNewPlaneSavingEachStop) {
  Open();
  Run(1.9s);
  EXPECT_THAT(Looks(), ElementsAre("Gray", "Gray", "Gray"));
  // The token was built at z -1, so 0 shows that it was first put on the starting point.
  EXPECT_EQ(TokenZ(), 0);
  Run(0.3s);
  EXPECT_GT(map->character->Position().y, 1.5f);
  Run(1.3s);
  EXPECT_THAT(Looks(), ElementsAre("Color", "Gray", "Gray"));
  EXPECT_EQ(prefs.GetString("PlayerProgress"), R"({"lastPlaneIndex":0,"lastTargetIndex":0})");
  Run(5s);
  EXPECT_EQ(prefs.GetString("PlayerProgress"), R"({"lastPlaneIndex":0,"lastTargetIndex":1})");
  EXPECT_EQ(TokenZ(), 6);
}

TEST_F(Map, LeavingInMidTravelCountsAsArriving) {
  Open();
  Run(2.3s);
  // At 2.3 s the token is still on its way to the stop at 3, yet the next visit finds it on the
  // plane's last stop, at 6.
  Open();
  EXPECT_EQ(TokenZ(), 6);
  EXPECT_THAT(Looks(), ElementsAre("Color", "Gray", "Gray"));
}

TEST_F(Map, TheSavedStopIsClampedAndAnUnreadableOneCountsAsAbsent) {
  const std::pair<std::string, float> cases[] = {
      {R"({"lastPlaneIndex":1,"lastTargetIndex":0})", 9},
      {R"({"lastPlaneIndex":-4,"lastTargetIndex":99})", 6},
      {R"({"lastPlaneIndex":0,"lastT)", 12},
      {R"({"lastPlaneIndex":"0","lastTargetIndex":0})", 12},
      {"[]", 12},
      {"", 12},
  };
  SaveUnlocked(2);
  for (const auto& [saved, z] : cases) {
    prefs.SetString("PlayerProgress", saved);
    Open();
    EXPECT_EQ(TokenZ(), z) << saved;
  }
}

TEST_F(Map, TheLastPlaneAndEveryLaterVisitLeadToTheEndPoint) {
  SaveUnlocked(2);
  for (const int visit : {1, 2}) {
    Open();
    Run(8s);
    EXPECT_EQ(TokenZ(), 15);
    EXPECT_THAT(Looks(), testing::Each("Color"));
    // The log runs on across both visits, so the count equals the visit number if each visit says
    // it once.
    EXPECT_EQ(log.Count("All planes unlocked! Moving to endPoint."), visit);
  }
}

TEST_F(Map, WithNothingToStandOnOrToUnlockItOnlySaysSo) {
  Open();
  map->startingPoint = map->endPoint = {};
  map->LoadPlanes();
  EXPECT_EQ(log.Count("No planes unlocked and no startingPoint assigned!"), 1);
  // Unlocked in prefs behind the open map's back, before its timed unlock comes round; that unlock
  // then finds no plane left.
  SaveUnlocked(3);
  Run(3s);
  EXPECT_EQ(log.Count("All planes are already unlocked!"), 1);
  EXPECT_EQ(TokenZ(), 0);
}

TEST_F(Map, AResetInMidUnlockLeavesNoTrace) {
  SaveUnlocked(1);
  Open();
  Run(2.1s);
  map->ResetAllPlanes();
  // Without the reset, the unlock and the first hop would be over by 3.5 s. Running to 5.1 s shows
  // that nothing of them goes on and colours a plane or saves a stop.
  Run(3s);
  EXPECT_THAT(Looks(), testing::Each("Gray"));
  EXPECT_EQ(map->character->Position(), kZero);
  EXPECT_FALSE(prefs.HasKey("PlayerProgress"));
  EXPECT_EQ(prefs.GetInt("plane_number1"), 0);
}

}  // namespace
}  // namespace game
