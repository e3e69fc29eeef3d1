/*
 * Plays the level before the map and checks what the map then shows: which planes are open, the
 * title and counter, and where the token walks. VisitMap seeds that same level each time, so a
 * test can visit repeatedly while the planes unlocked so far stay saved. Looks reads the planes as
 * a string of letters to compare with the one LooksOf builds.
 */
#include "game/meta/plane_handler.h"
#include "game/meta/plane_manager.h"
#include "meta_flow.h"

namespace {

using game::PlaneHandler;
using game::PlaneManager;

class MapFlow : public MetaFlow {
 protected:
  /// Wins the level before the map and waits there until the way on shows.
  void VisitMap(bool firstTime) {
    SeedLevel(kLevelBeforeMap);
    // A first visit leaves the flag as the save has it, while later ones mark the first launch as
    // over.
    if (!firstTime) Save().SetInt("IsFirstLaunch", 0);
    StartLevel(kLevelBeforeMap);
    bot.WinLevel();
    bot.PlayUntil("the map's way on", [] { return CanTap("MapContinueButton"); });
  }

  static Ref<PlaneManager> Map() {
    return Shown("ProgressionEnvironment")->GetAllInChildren<PlaneManager>().front();
  }

  /// Colour or gray, as each plane looks now: 'c', 'g', or '?' for neither or both.
  static std::string Looks() {
    std::string looks;
    for (const Ref<PlaneHandler> plane : Map()->planes) {
      const bool color = plane->ColorBase->IsActive();
      // Equal states mean that both bases show or neither does, which is '?'. Otherwise the colour
      // base alone decides.
      looks += color == plane->GrayBase->IsActive() ? '?' : color ? 'c' : 'g';
    }
    return looks;
  }

  static std::string LooksOf(int unlocked, int planes) {
    // One unlocked plane of three gives "cgg".
    return std::string(unlocked, 'c') + std::string(planes - unlocked, 'g');
  }

  /// Across the ground, since the token hops.
  static float DistanceOnGround(const Object& a, const Object& b) {
    // Multiplying by (1, 0, 1) drops the height and keeps the other two axes.
    return Distance(a.Position() * Vec3(1, 0, 1), b.Position() * Vec3(1, 0, 1));
  }

  void AwaitTokenAt(const Object& stop) {
    Await("the token to arrive", [&] { return DistanceOnGround(*Map()->character, stop) < 0.05f; });
  }

  const int planeCount = static_cast<int>(content::ReadMapPlan().planes.size());
};

TEST_F(MapFlow, EachVisitUnlocksOnePlaneWhoseStopsTheTokenWalksAndRemembers) {
  for (int visit = 1; visit <= 2; ++visit) {
    VisitMap(visit == 1);
    // Planes are counted from 0 in the list but from 1 in their save keys, so the first visit
    // opens planes[0] and saves plane_number1.
    const int plane = visit - 1;
    const PlaneHandler& unlocked = *Map()->planes[plane];
    // The way on comes only once the plane is open, and its title is the plane's.
    EXPECT_EQ(Save().GetInt(fmt::format("plane_number{}", plane + 1)), 1);
    EXPECT_EQ(Looks(), LooksOf(visit, planeCount));
    EXPECT_EQ(TextOf("MapPanel/Title"), unlocked.Host().name);
    EXPECT_EQ(TextOf("MapPanel/Counter"), fmt::format("Stop {} of {}", visit, planeCount));

    AwaitTokenAt(*unlocked.characterTargets.back());
    EXPECT_EQ(Save().GetString("PlayerProgress"),
              fmt::format(R"({{"lastPlaneIndex":{},"lastTargetIndex":{}}})", plane,
                          unlocked.characterTargets.size() - 1));
    Tap("MapContinueButton");
    AwaitMenu();
    EXPECT_EQ(LevelNumber(), kLevelBeforeMap + 1);
  }
  // Two visits open two planes, so the third must still be locked.
  EXPECT_EQ(Save().GetInt(fmt::format("plane_number{}", 3)), 0);
}

TEST_F(MapFlow, TheLastPlaneLeadsToTheEndPointWhereLaterVisitsEndToo) {
  // All but the last plane are opened beforehand, which leaves one for the first visit and none
  // for the second.
  for (int plane = 1; plane < planeCount; ++plane) Save().SetInt(fmt::format("plane_number{}", plane), 1);
  for (int visit = 1; visit <= 2; ++visit) {
    VisitMap(false);
    EXPECT_EQ(Looks(), LooksOf(planeCount, planeCount));
    EXPECT_EQ(TextOf("MapPanel/Title"), Map()->planes.back()->Host().name);
    EXPECT_EQ(TextOf("MapPanel/Counter"), fmt::format("Stop {} of {}", planeCount, planeCount));
    // The line is logged once a visit, so the total keeps step with the visit number.
    EXPECT_EQ(log.Count("Moving to endPoint"), visit);
    AwaitTokenAt(*Map()->endPoint);
    Tap("MapContinueButton");
    AwaitMenu();
  }
}

}  // namespace
