/*
 * Starts a level by touch, shoots a thief or a civilian and checks what the people in the scene
 * then do: where they stand, which costume and layer they show, which animator flags are set and
 * which sounds began. Timed checks count from the moment that ShootAt returns and look shortly
 * before and after an expected change, so the RunUntil calls of a test must go forward in time. A
 * test that counts sounds points `audio` at the fixture's speaker before StartLevel, since only a
 * launch after that is heard.
 */
#include "engine/animation/animator.h"
#include "engine/animation/spline_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/roster.h"
#include "game/core/level_root.h"
#include "game/gameplay/characters/crowd_reactions.h"
#include "gameplay_flow.h"

namespace {

class CrowdFlow : public GameplayFlow {
 protected:
  /// Those who react to a catch now.
  static std::vector<Ref<game::Civilian>> Crowd() {
    std::vector<Ref<game::Civilian>> crowd;
    // Civilians are reached through the colliders in the roster, so one whose object carries no
    // collider is not found.
    for (const Collider* collider : Roster<Collider>::All()) {
      const Ref<game::Civilian> civilian = collider->Host().Get<game::Civilian>();
      if (civilian && civilian->IsActiveAndEnabled() && !civilian->manualRun) crowd.push_back(civilian);
    }
    return crowd;
  }

  static std::vector<Vec3> WhereTheyAre(const std::vector<Ref<game::Civilian>>& people) {
    // Places come out in the order of `people`, so two results for the same list can be compared
    // entry by entry.
    std::vector<Vec3> places;
    for (const Ref<game::Civilian> person : people) places.push_back(person->civilian->Position());
    return places;
  }
};

TEST_F(CrowdFlow, ACatchMakesEveryoneScreamInTheirOwnVoiceAndTheRunnersSetOffAMomentLater) {
  audio = &speaker;
  StartLevel(2);
  const std::vector<Ref<game::Civilian>> crowd = Crowd();
  const long men = std::ranges::count_if(crowd, [](Ref<game::Civilian> person) { return person->isMale; });
  // Men and women must both be present, or one of the two scream counts below would be checked
  // against zero.
  ASSERT_GT(men, 0);
  ASSERT_LT(men, std::ssize(crowd));
  std::vector<Ref<game::Civilian>> runners;
  std::ranges::copy_if(crowd, std::back_inserter(runners),
                       [](Ref<game::Civilian> person) { return !person->waypoints.empty(); });
  // With no runners, the comparisons of places below would pass on empty lists.
  ASSERT_THAT(runners, testing::Not(testing::IsEmpty()));
  const std::vector<Vec3> standing = WhereTheyAre(runners);

  const Duration caught = ShootAt(AnyThief());
  EXPECT_EQ(Started("scream_male"), men);
  EXPECT_EQ(Started("scream_female"), std::ssize(crowd) - men);
  // At 1.15 s all runners still stand and at 1.25 s all have moved, which puts the start at about
  // 1.2 s after the shot.
  RunUntil(caught + 1.15s);
  EXPECT_EQ(WhereTheyAre(runners), standing) << "frozen with fright";
  EXPECT_EQ(Started("run"), 0);
  RunUntil(caught + 1.25s);
  const std::vector<Vec3> off = WhereTheyAre(runners);
  for (std::size_t i = 0; i < runners.size(); ++i) EXPECT_NE(off[i], standing[i]) << runners[i]->Path();
  EXPECT_THAT(speaker.Sounding(), testing::Contains("run"));
}

TEST_F(CrowdFlow, AShotCivilianCriesOutTurnsToASkeletonAndTheLevelIsLostThreeSecondsLater) {
  audio = &speaker;
  StartLevel(2);
  const Ref<game::Civilian> victim = AnyCivilian();
  EXPECT_NE(victim->SkeletonCostume->layer, Layer::Default) << "only the scanner shows his bones";
  const Duration shot = ShootAt(victim);
  EXPECT_EQ(victim->SkeletonCostume->layer, Layer::Default);
  EXPECT_EQ(Started("zap_electric"), 1);
  RunUntil(shot + 1.25s);
  EXPECT_TRUE(victim->SkeletonCostume->IsActive());
  EXPECT_FALSE(victim->CasualCostume->IsActive());
  // The looks at 2.95 s and 3.05 s bracket the three seconds from the shot to the panel.
  RunUntil(shot + 2.95s);
  EXPECT_FALSE(Showing("GameOverPanel"));
  RunUntil(shot + 3.05s);
  EXPECT_TRUE(Showing("GameOverPanel"));
}

TEST_F(CrowdFlow, OneBystanderWaitsForHisThiefsCatchThenRunsOutOfReachWhileTheOtherThiefDucks) {
  StartLevel(4);
  const Ref<game::CivilianRunController> trigger = game::LevelController::Instance->CurrentLevelRoot()
                                                       ->Host()
                                                       .GetInChildren<game::CivilianRunController>();
  ASSERT_TRUE(trigger);
  const Ref<game::Civilian> bystander = trigger->civilian;
  const Ref<game::Thief> his = trigger->thief;
  Ref<game::Thief> other;
  // Picks a thief other than the bystander's own, whose catch must leave the bystander where he
  // is.
  for (const Ref<game::Thief> thief : ThievesAtLarge()) {
    if (thief != his) other = thief;
  }
  ASSERT_TRUE(other);
  const Vec3 standing = bystander->civilian->Position();

  Shoot(other);
  Run(2s);
  EXPECT_EQ(bystander->civilian->Position(), standing);
  EXPECT_TRUE(bystander->Host().Get<Collider>()->IsEnabled());
  EXPECT_TRUE(his->ThiefAnimator->GetBool(his->duckParameter)) << "a thief ducks at another's catch";

  Shoot(his);
  Step();
  EXPECT_FALSE(bystander->Host().Get<Collider>()->IsEnabled()) << "no shot can reach him";
  Run(2s);
  // The civilian may be gone by now, which also counts as having run; testing the reference first
  // keeps a missing one from being asked for its place.
  EXPECT_FALSE(bystander && bystander->civilian->Position() == standing) << "he has run";
}

TEST_F(CrowdFlow, ACaughtThiefFlashesIntoHisOwnClothesAndVanishesInAPuffThreeSecondsLater) {
  audio = &speaker;
  StartLevel(2);
  const Ref<game::Thief> thief = AnyThief();
  ASSERT_FALSE(thief->isHidden || thief->isBoss);
  EXPECT_NE(thief->thiefCostume->layer, Layer::Default) << "only the scanner shows him as he is";
  const Duration caught = ShootAt(thief);
  EXPECT_EQ(thief->thiefCostume->layer, Layer::Default);
  RunUntil(caught + 0.1s);
  EXPECT_TRUE(thief->CasualCostume->IsActive()) << "the flash is under way";
  RunUntil(caught + 1.25s);
  EXPECT_TRUE(thief->thiefCostume->IsActive());
  EXPECT_FALSE(thief->CasualCostume->IsActive());
  // The puff comes between 3.1 s and 3.3 s, so the thief is still there at the first look and gone
  // at the second.
  RunUntil(caught + 3.1s);
  EXPECT_TRUE(thief->ParentObject->IsActive());
  EXPECT_EQ(Started("poof"), 0);
  RunUntil(caught + 3.3s);
  EXPECT_FALSE(thief->ParentObject->IsActive());
  EXPECT_EQ(Started("poof"), 1);
  EXPECT_TRUE(Showing("Smoke"));
}

TEST_F(CrowdFlow, ARunnerShotBeforeHeSetsOffNeverRuns) {
  StartLevel(4);
  // With two thieves at large, the catch below still leaves one to be caught.
  ASSERT_EQ(ThievesAtLarge().size(), 2);
  Ref<game::Civilian> runner;
  for (const Ref<game::Civilian> civilian : CiviliansInSight()) {
    if (!civilian->waypoints.empty() && !civilian->manualRun) runner = civilian;
  }
  ASSERT_TRUE(runner);
  const Duration caught = ShootAt(AnyThief());
  const Vec3 standing = runner->civilian->Position();
  // At 0.6 s the weapon's half-second wait is over, but the runners, who set off at about 1.2 s,
  // still stand. The two seconds after the tap then reach well past that start.
  RunUntil(caught + 0.6s);
  TapAt(*ClearShotAt(*runner));
  Run(2s);
  EXPECT_EQ(runner->civilian->Position(), standing);
  AwaitShowing("GameOverPanel");
}

TEST_F(CrowdFlow, AStrollerWhoIsShotDiesWhereHeStandsOnHisWay) {
  StartLevel(2);
  Ref<game::Civilian> stroller;
  for (const Ref<game::Civilian> civilian : CiviliansInSight()) {
    // A SplineFollower on his object is what marks a civilian as already walking when the level
    // starts.
    if (civilian->Host().Get<SplineFollower>()) stroller = civilian;
  }
  ASSERT_TRUE(stroller);
  Shoot(stroller);
  // Taken straight after the shot, so any further step along the spline would show as a difference
  // a second later.
  const Vec3 fallen = stroller->Host().Position();
  Run(1s);
  EXPECT_EQ(stroller->Host().Position(), fallen);
  EXPECT_TRUE(stroller->animator->GetBool("RunDeath"));
  EXPECT_TRUE(stroller->animator->GetBool(stroller->deathParameter));
}

}  // namespace
