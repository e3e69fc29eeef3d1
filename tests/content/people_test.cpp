/*
 * Checks the people of the game from their wardrobe to their animation. Looks are drawn from
 * seeded random streams or read from small JSON wishes, the builders turn them into objects, and
 * the tests step frames and read back models, joint poses, ray hits or the names of animator
 * states. Several tests compare two results that must agree, such as a thief and a civilian with
 * one look, so both sides have to start from the same seed or look.
 */
#include "content/people/people.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/spline_follower.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"
#include "support/allocation_count.h"
#include "support/engine_test.h"

namespace {

using namespace content;
using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The same seed repeats the same draws, so two looks differ only through their wishes. The text is
// read as though it came from "level.json", the name that complaints then carry.
Look LookOf(std::string_view person, int seed = 1) {
  RandomStream random(seed);
  return Data::ReadText(person, "level.json",
                        [&](const Data& data) { return ReadLook(data, "town", random); });
}

class People : public EngineTest {
 protected:
  // Returns the civilian itself; its parent is the root made by `Build`, which a test can move to
  // carry the person along.
  Object& AddCivilian(const Look& look = LookOf(R"({"who": "man", "build": "usual", "idle": "breathe"})")) {
    return Build([&](Object& root) { BuildCivilian(root, look); }).Child(0);
  }

  /// The states that the animator passes through in that time, beginning with the next frame's.
  std::string StatesOver(const Animator& animator, float seconds) {
    std::string states, last;
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      // Frames that stay in one state add nothing, so standing and then walking gives "Idle Walk
      // ". The first frame always adds its state, because `last` starts out empty.
      if (animator.StateName() != last) states += (last = animator.StateName()) + ' ';
    }
    return states;
  }
};

TEST_F(People, EveryWardrobeDressesACrowdWithinTheTriangleBudget) {
  constexpr int kCrowd = 40;
  for (const char* wardrobe : {"town", "beach", "station", "funfair", "snow", "museum"}) {
    RandomStream random;
    int triangles = 0;
    for (int i = 0; i < kCrowd; ++i) {
      const Object& person = AddCivilian(DrawLook(wardrobe, random));
      triangles += person.Find("Clothes")->Get<MeshRenderer>()->model()->triangleCount();
    }
    // The budget is an average over the crowd, so a single costly outfit may exceed it.
    EXPECT_LT(triangles / kCrowd, 1750) << wardrobe;
  }
}

TEST_F(People, EveryModelFitsTheRig) {
  const std::filesystem::path models = AssetPath("models");
  for (const auto& file : std::filesystem::recursive_directory_iterator(models / "people")) {
    if (file.is_directory()) continue;
    const std::string name = file.path().lexically_relative(models).replace_extension();
    // A misspelt joint would become a new one, lying at the feet.
    for (const Joint& joint : MergeModels({"people/rig", name})->joints) {
      EXPECT_FALSE(joint.parent == 0 && joint.position == kZero) << name << ": " << joint.name;
    }
  }
}

TEST_F(People, AWishChangesOnlyWhatItNames) {
  for (int seed = 0; seed < 20; ++seed) {
    Look drawn = LookOf("{}", seed);
    const Look wished = LookOf(R"({"extra": "pearls", "colors": {"top": "#102030"}})", seed);
    drawn.colors["top"] = Color::Hex(0x102030);
    // The wish for pearls takes the place of a drawn extra, so a satchel may be missing from
    // `wished`. All other drawn models must still be there.
    std::erase(drawn.models, "people/extras/satchel");
    EXPECT_EQ(wished.colors, drawn.colors);
    EXPECT_THAT(wished.models, testing::IsSupersetOf(drawn.models));
    EXPECT_THAT(wished.models, Contains("people/extras/pearls"));
  }
  EXPECT_THAT(LookOf(R"({"role": "chef", "idle": "sit+read"})").models,
              testing::IsSupersetOf({"people/hats/toque", "people/held/read"}));
}

TEST_F(People, AnUnknownWishIsRefusedByFileAndField) {
  for (const char* field : {"role", "who", "build", "hat", "idle", "walk"}) {
    // The doubled braces are escapes for `fmt`; the first case reads {"role": "teapot"}.
    EXPECT_THAT([&] { LookOf(fmt::format(R"({{"{}": "teapot"}})", field)); },
                ThrowsMessage<AssetError>(HasSubstr(fmt::format("level.json: {}", field))));
  }
}

TEST_F(People, OnlyTheScannerTellsAThiefFromACivilian) {
  const Look look = LookOf(R"({"idle": "juggle"})");
  const Object& pair = Build([&](Object& root) {
    BuildCivilian(root, look);
    BuildThief(root, look);
  });
  Run(1s);
  const auto inPlainSight = [](const Object& person) {
    auto renderers = person.GetAllInChildren<MeshRenderer>();
    // Leaves out what lies on the `InsideGlass` layer. Exactly one renderer must then remain for
    // each person, and it is the one compared.
    std::erase_if(renderers, [](auto each) { return each->Host().layer == Layer::InsideGlass; });
    EXPECT_EQ(renderers.size(), 1u);
    return renderers.at(0);
  };
  const auto civilian = inPlainSight(pair.Child(0)), thief = inPlainSight(pair.Child(1));
  // An assertion, because the loop below uses one joint count for both people and means nothing if
  // their models differ.
  ASSERT_EQ(civilian->model(), thief->model());
  for (int joint = 0; joint < std::ssize(thief->model()->joints); ++joint) {
    EXPECT_EQ(civilian->JointPose(joint), thief->JointPose(joint));
  }
}

TEST_F(People, AShotPassesOverSomeoneWhoDucks) {
  const Ref<Animator> animator = AddCivilian().Get<Animator>();
  // The ray starts 5 units in front of the person and runs level at the given height, so it tells
  // whether the body's colliders reach that high.
  const auto isHitAt = [](float height) { return Raycast({{0, height, -5}, kForward}).has_value(); };
  Step();
  EXPECT_TRUE(isHitAt(1.6f));
  animator->SetBool("isDuck", true);
  Run(1s);
  // Ducking must lower the top without lifting the feet: 1.6 is now clear, while 1 and 0.1 still
  // hit.
  EXPECT_FALSE(isHitAt(1.6f));
  EXPECT_TRUE(isHitAt(1));
  EXPECT_TRUE(isHitAt(0.1f));
}

TEST_F(People, TheyWalkWhenMovedButNotWhenCarried) {
  Object& person = AddCivilian();
  const Animator& animator = *person.Get<Animator>();
  for (int frame = 0; frame < 30; ++frame) {
    // Moves the parent by `kFrame` per frame, which is one unit per second. The person's place in
    // the world changes but not the place under its parent, and that must not count as walking.
    person.Parent()->SetPosition({frame * kFrame, 0, 0});
    EXPECT_EQ(StatesOver(animator, kFrame), "Idle ");
  }
  auto& follower = person.Add<SplineFollower>();
  follower.spline = Spline({kZero, {0, 0, 50}}, false);
  // Only the end is compared, since the frames before the change may still show the earlier state.
  // Speed 4 is enough to turn the walk into a jog.
  EXPECT_THAT(StatesOver(animator, 1), testing::EndsWith("Walk "));
  follower.speed = 4;
  EXPECT_THAT(StatesOver(animator, 1), testing::EndsWith("Jog "));
  follower.follow = false;
  EXPECT_THAT(StatesOver(animator, 1), testing::EndsWith("Idle "));
}

// All the parameters of a case are raised before the first frame, so the table also settles which
// one wins: with `isDeath` and `isDuck` together the person falls and does not duck. `states` is
// the whole sequence over five seconds, and a parameter that the controller does not know leaves
// it at "Idle ".
TEST_F(People, ParametersLeadThroughTheirStates) {
  const struct {
    const char* controller;
    std::vector<const char*> raised;
    const char* states;
  } kCases[] = {
      {"person", {"isDeath", "isDuck"}, "Zapped Fall "},
      {"person", {"Boss"}, "Unmasked Fume Taunt "},
      {"person", {"isDuck", "isRun"}, "Panic "},
      {"person", {"Run"}, "Escape "},
      {"person", {"undeclared"}, "Idle "},
      {"chaser", {"isRunning", "Idle"}, "Charge Gloat "},
      {"chaser", {"die", "laugh"}, "Bowled "},
      {"dummy", {"Fall"}, "Zapped "},
  };
  for (const auto& each : kCases) {
    auto& animator = Build([](Object&) {}).Add<Animator>(each.controller);
    for (const char* parameter : each.raised) animator.SetBool(parameter, true);
    EXPECT_EQ(StatesOver(animator, 5), each.states) << each.raised[0];
  }
}

// After 0.1 seconds the hips must be clearly below standing height and clearly above where they
// are at 0.4 seconds. A cut straight to the new pose, or a fade that starts late, would miss one
// of the two margins.
TEST_F(People, AChangeOfStateFadesFromThePoseShown) {
  const Object& person = AddCivilian();
  const auto hips = [&] { return person.Find("hips")->Position().y; };
  const float standing = hips();
  person.Get<Animator>()->SetBool("isDuck", true);
  Run(0.1s);
  const float halfway = hips();
  Run(0.3s);
  EXPECT_LT(halfway, standing - 0.05f);
  EXPECT_GT(halfway, hips() + 0.05f);
}

TEST_F(People, AnIdleCrowdAllocatesNothing) {
  Build([](Object& root) {
    RandomStream random;
    for (int i = 0; i < 10; ++i) BuildCivilian(root, DrawLook("funfair", random));
    BuildBoss(root, DrawLook("town", random), "king");
    BuildHiddenThief(root, DrawLook("town", random));
    BuildDetective(root);
    BuildSquatter(root, random);
    BuildDummy(root);
  });
  // Lets the first frames do their one-time allocations before the count is taken. After that, a
  // whole second must leave it unchanged.
  Run(0.1s);
  const std::size_t before = AllocationCount();
  Run(1s);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
