/*
 * Checks how progress added to a building drives its cutoff height, the characters thrown off it,
 * its completion events and its saved prefs. Show() builds a fresh building each time, so what a
 * second showing remembers has come through prefs, while the events list and the log gather over
 * the whole test. AddProgress takes percentages and the stored progress is a fraction, so 60 adds
 * 0.6.
 */
#include "bases_fixture.h"
#include "engine/graphics/material.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

using testing::ElementsAre;

class Building : public BasesTest {
 protected:
  /// With five characters, one more than there are thresholds.
  void Show() {
    Build([this](Object& root) {
      building = AddBuilding(root, 1, 2);
      building->coloredMaterial = std::make_shared<Material>();
      // The list is unsorted, and the tests expect crossings to be counted by value, not by
      // position in the list.
      building->departureThresholds = {0.9f, 0.25f, 0.75f, 0.5f};
      building->onBuildingCompleteFirstTime.Add(root, [this] { events.push_back("first"); });
      building->onBuildingCompleted.Add(root, [this] { events.push_back("complete"); });
      for (int i = 0; i < 5; ++i) {
        Object& thief = building->Host().AddChild("Thief", {20 * i, 1, 0});
        thief.Add<Collider>(Collider::Sphere{0.4f});
        building->charactersOnBuilding.push_back({thief, thief.Add<RigidBody>(), {}, "Bert"});
      }
      // Switched on last, so that thresholds, handlers and characters are in place when the
      // building starts. Completion is announced on showing too, and a handler added later could
      // miss it.
      building->Host().SetActive(true);
    });
  }

  Object& Character(int index) { return *building->charactersOnBuilding[index].characterTransform; }

  std::vector<bool> Present() {
    std::vector<bool> present;
    for (int i = 0; i < 5; ++i) present.push_back(Character(i).IsActive());
    return present;
  }

  float Cutoff() { return building->coloredMaterial->Get(PropertyId::CutoffHeight)->x; }

  Ref<MetaBuilding> building;
  std::vector<std::string> events;
};

TEST_F(Building, OneLargeAmountThrowsOffSeveralWhoRiseFallAndStayAway) {
  prefs.SetFloat("BuildProgress_Base1_Building2", 0.2f);
  Show();
  EXPECT_FLOAT_EQ(Cutoff(), 4);
  // 0.2 saved plus 0.6 makes 0.8, which passes 0.25, 0.5 and 0.75 in a single call but not 0.9.
  // The cutoff is 20 times the progress, so it climbs from 4 to 16.
  EXPECT_TRUE(building->AddProgress(60));
  EXPECT_EQ(log.Count("Threw Bert in world dir"), 3);
  EXPECT_EQ(prefs.GetInt("FlownOffCount_Base1_Building2"), 3);

  Run(0.6s);
  EXPECT_FLOAT_EQ(Cutoff(), 16);
  EXPECT_GT(Character(0).Position().y, 2);
  Run(2s);
  EXPECT_LT(Character(0).Position().y, 0);
  EXPECT_EQ(Character(3).Position().y, 1);
  Run(0.5s);
  EXPECT_THAT(Present(), ElementsAre(false, false, false, true, true));

  // The new building has five active characters again; only the saved count of 3 can hide the
  // first three.
  Show();
  EXPECT_THAT(Present(), ElementsAre(false, false, false, true, true));
}

TEST_F(Building, CompletesOnceAndThenAnnouncesItOnEveryShowing) {
  Show();
  EXPECT_TRUE(building->AddProgress(99.7f));
  EXPECT_THAT(events, testing::IsEmpty());
  // 0.997 plus 0.0015 is 0.9985, and from there on AddProgress answers false. Had the 5 that
  // follows been added, progress would have passed 1.
  EXPECT_FALSE(building->AddProgress(0.15f));
  EXPECT_FALSE(building->AddProgress(5));
  EXPECT_LT(building->CurrentProgress(), 1);
  EXPECT_EQ(building->FlownOffCount(), 4);
  Show();
  EXPECT_THAT(events, ElementsAre("first", "complete", "complete"));
}

TEST_F(Building, AResetInMidThrowPutsEveryoneBackForGood) {
  Show();
  building->AddProgress(60);
  Run(1s);
  building->ResetBuildingState();
  // In the first test a thrown character is gone about three seconds after the throw, so four more
  // seconds would expose a throw that outlived the reset.
  Run(4s);
  EXPECT_THAT(Present(), testing::Each(true));
  EXPECT_EQ(Character(1).LocalPosition(), Vec3(20, 1, 0));
  EXPECT_EQ(Cutoff(), 0);
  EXPECT_FALSE(prefs.HasKey(building->GetProgressKey()));
  EXPECT_FALSE(prefs.HasKey(building->GetFlownOffCountKey()));
}

TEST_F(Building, CharactersWhoCannotBeThrownAreCountedAllTheSame) {
  Show();
  Character(0).SetActive(false);
  building->charactersOnBuilding[1].characterRigidbody = {};
  // 0.5 passes the threshold 0.25 and meets 0.5 exactly, so the count is 2 although neither
  // character can fly.
  building->AddProgress(50);
  EXPECT_EQ(building->FlownOffCount(), 2);
  EXPECT_EQ(log.Count("Threw"), 0);
  building->ThrowAwayCharacter({}, 3, 1, 5);
  EXPECT_EQ(log.Count("Invalid CharacterConfig passed to ThrowAwayCharacter"), 1);
}

}  // namespace
}  // namespace game
