/*
 * A boss chaser runs along a row of waypoints while the manager's two ordinary runners serve as
 * the contrast. The boss is started directly through StartChase, whereas the runners set off
 * through the manager and stop when it is held. The tests compare the routes and positions that
 * result, then cover what the boss shares with other thieves: its death counts with the manager,
 * and its hits make the same sounds. The last test gives it incomplete settings.
 */
#include "engine/animation/animator.h"
#include "game/audio/audio_fixture.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/gameplay/characters/bonus_thief_manager.h"
#include "game/gameplay/characters/boss_thief.h"

namespace game {
namespace {

/// A row of waypoints along x, a manager with two idle chasers of its own, and a boss chaser that the
/// scene drives.
class BossChaser : public WithAudio {
 protected:
  BossChaser() {
    Build([this](Object& root) {
      player = root.AddChild("Player");
      manager = root.AddChild("Manager").Add<BonusThiefManager>();
      manager->player = player;
      manager->totalthieves = 10;
      for (const float x : kWaypointsX) waypoints.push_back(root.AddChild("Waypoint", {x, 0, 0}));
      // The runners have 8 and about 9.4 units to go to the last waypoint at x 12. At speed 2 that
      // takes at least 4 s, so they are still on their way in the checks that hold and release
      // them.
      for (int i = 0; i < 2; ++i) {
        AddChaser<BonusThief>(root, "Runner", {20, 0, 5.0f * i}).chaseWaypoints = {waypoints.back()};
      }
      boss = AddChaser<BossThief>(root, "Boss", {});
      boss->chaseWaypoints = waypoints;
      boss->player = player;
    });
  }

  // The manager must exist before this is called, since its reference is copied into the chaser.
  // The result is returned by reference so that the caller can add what differs between kinds,
  // such as the waypoints.
  template <class Kind>
  Kind& AddChaser(Object& root, std::string name, Vec3 at) {
    Object& body = root.AddChild(std::move(name), at);
    body.Add<Animator>("chaser");
    auto& chaser = body.Add<Kind>();
    chaser.manager = manager;
    chaser.chaseSpeed = 2;
    return chaser;
  }

  /// The waypoints that the boss chaser passes, by their x, until it has stood still for a second.
  std::vector<float> RunOff() {
    std::vector<float> passed;
    // Any movement sets the count back, so the loop ends only after the boss has come to rest,
    // however long the route is.
    for (int still = 0; still < 60; ++still) {
      const Vec3 before = boss->Host().Position();
      Step();
      if (boss->Host().Position() != before) still = 0;
      for (const Ref<Object> waypoint : waypoints) {
        const float x = waypoint->Position().x;
        // At 2 units a second a frame covers about 0.033 units, less than the 0.1 wide window
        // around a waypoint, so a passing boss cannot skip it between two frames.
        const bool isThere = Distance(boss->Host().Position(), waypoint->Position()) < 0.05f;
        // The boss is within reach for several frames; comparing with the last entry lists that
        // visit once.
        if (isThere && (passed.empty() || passed.back() != x)) passed.push_back(x);
      }
    }
    return passed;
  }

  static constexpr float kWaypointsX[] = {0, 3, 6, 9, 12};

  Ref<Object> player;
  Ref<BonusThiefManager> manager;
  std::vector<Ref<Object>> waypoints;
  Ref<BossThief> boss;
};

TEST_F(BossChaser, RunsFromTheWaypointNearestToItToTheOneNearestToThePlayerAndIdlesThere) {
  // In the first run x 1 is nearest to 0 and the player's 10 is nearest to 9, so the boss first
  // goes back to 0 and then through 3 and 6 to 9. In the third run both are nearest to 6, which
  // leaves a single waypoint.
  const struct {
    float from, playerAt;
    std::vector<float> passed;
  } runs[] = {
      {1, 10, {0, 3, 6, 9}},
      {11.5f, 2, {12, 9, 6, 3}},
      {5.5f, 7, {6}},
      {4.5f, -5, {3, 0}},  // Equally near to two, it takes the earlier.
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.from);
    boss->Host().SetPosition({run.from, 0, 0});
    // The player stands one unit beside the row, which adds the same offset to every waypoint and
    // leaves the nearest one unchanged.
    player->SetPosition({run.playerAt, 0, 1});
    boss->StartChase();
    EXPECT_EQ(RunOff(), run.passed);
    EXPECT_EQ(boss->Host().Position(), waypoints[0]->Position() + Vec3(run.passed.back(), 0, 0));
  }
  EXPECT_FALSE(manager->IsChasing()) << "reaching the player does no harm";
  EXPECT_THAT(manager->Enemies(), testing::SizeIs(2));
}

TEST_F(BossChaser, AHeldChaseWaitsAndGoesOnFromWhereItStoodWhileTheBossChaserRunsRegardless) {
  const auto places = [&] {
    std::vector<Vec3> at;
    for (const Ref<BonusThief> runner : manager->Enemies()) at.push_back(runner->Host().Position());
    return at;
  };
  const std::vector<Vec3> start = places();
  // The hold comes before the trigger, so the chase has to be remembered and begin on release.
  manager->SetHeld(true);
  manager->TriggerChase();
  // From 12 to 0 the boss needs 6 s, so after 2 s it is still running.
  boss->Host().SetPosition({12, 0, 0});
  player->SetPosition({0, 0, 1});
  boss->StartChase();
  Run(2s);
  EXPECT_EQ(places(), start) << "none set off while held";
  EXPECT_NE(boss->Host().Position(), Vec3(12, 0, 0));

  manager->SetHeld(false);
  Run(0.5s);
  const std::vector<Vec3> running = places();
  EXPECT_NE(running, start);
  manager->SetHeld(true);
  Run(1s);
  EXPECT_EQ(places(), running);
  manager->SetHeld(false);
  Run(0.5s);
  for (std::size_t i = 0; i < running.size(); ++i) {
    EXPECT_NEAR(Distance(places()[i], running[i]), 1, 0.1) << "half a second at 2 units a second, from there";
  }
}

TEST_F(BossChaser, ItsDeathCountsWithTheManagerWhoseChasersSetOff) {
  boss->Kill(WeaponType::Laser);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_TRUE(manager->IsChasing());
  Run(1.6s);
  EXPECT_FALSE(boss->Host().IsActive());
}

TEST_F(BossChaser, EachWeaponSoundsAsItDoesOnAThiefAlsoOnceItIsDead) {
  const std::pair<WeaponType, std::string> hits[] = {{WeaponType::Laser, "Electric"},
                                                     {WeaponType::Plasma, "IceWeapon"},
                                                     {WeaponType::Fire, "FireWeapon"},
                                                     {WeaponType::Electric, "Electric"},
                                                     {WeaponType::Ice, "IceWeapon"}};
  for (const auto& [weapon, sound] : hits) {
    // Clearing first leaves one sound per hit. From the second hit on, the boss is already dead.
    speaker.started.clear();
    boss->Kill(weapon);
    EXPECT_THAT(speaker.started, testing::ElementsAre(sound));
  }
}

TEST_F(BossChaser, WithoutWaypointsAPlayerOrASpeedItLogsAnErrorAndStaysPut) {
  const std::pair<std::function<void()>, std::string> mistakes[] = {
      {[&] { boss->chaseWaypoints.clear(); }, "needs waypoints and a player"},
      {[&] { boss->player = nullptr; }, "needs waypoints and a player"},
      {[&] { boss->chaseSpeed = 0; }, "chaseSpeed must be above 0"},
  };
  // This has to be a copy, because the first mistake empties the boss's own list.
  const auto waypoints = boss->chaseWaypoints;
  const Ref<Object> target = boss->player;
  for (const auto& [mistake, error] : mistakes) {
    mistake();
    boss->StartChase();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    Run(2s);
    EXPECT_EQ(boss->Host().Position(), Vec3());
    // Everything is restored after each mistake, so that the next error has a single cause.
    boss->chaseWaypoints = waypoints;
    boss->player = target;
    boss->chaseSpeed = 2;
  }
}

}  // namespace
}  // namespace game
