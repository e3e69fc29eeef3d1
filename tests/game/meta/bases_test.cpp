/*
 * Three bases with two buildings each are opened together with the panel that spends coins on
 * them. Holding the build button sends a stream of particles; each arrival pays a coin into the
 * current building, and finished buildings lead to the next building or base. Tests write saved
 * progress first, then call Open, then check the base shown, the visible buttons, the cash and
 * what was saved.
 */
#include "bases_fixture.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui_particles.h"
#include "game/core/player_prefs_controller.h"
#include "game/meta/meta_base_manager.h"
#include "game/meta/meta_bases_manager.h"
#include "game/meta/meta_builder.h"
#include "game/meta/metabase_animator.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bases : public BasesTest {
 protected:
  /// Three bases and their panel.
  void Open(int cash) {
    // Cash and saved progress have to be in place before the build, because the bases and the
    // panel read them as they start.
    CashManager::SetCash(cash);
    Build([this](Object& root) {
      manager = root.Add<MetaBasesManager>();
      for (int i = 0; i < 3; ++i) manager->allMetaBases.push_back(AddBase<MetaBaseManager>(root, i));
      manager->Helicopter = root.AddChild("Helicopter");
      manager->Helicopter->SetActive(false);

      builder = root.Add<MetaBuilder>();
      builder->metaBasesManager = manager;
      builder->coinstxt = AddLabel(root, "Balance", Stretched(), {}, 50);
      builder->buildBtn = root.AddChild("build");
      builder->continueBtn = root.AddChild("continue");
      builder->RewardedBtn = root.AddChild("rewarded");
      builder->NothanksButton = root.AddChild("no thanks");
      builder->progressParticleEffect = root.AddChild("Stream").Add<UiParticles>();
      // This link turns an arriving particle into a payment; without it the stream would run and
      // build nothing.
      builder->progressParticleEffect->onArrival.Add(builder, &MetaBuilder::OnParticleUpdate);
    });
    Step();
  }

  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    // The names come out in this fixed order, whatever order the buttons appeared in.
    for (const auto button :
         {builder->buildBtn, builder->continueBtn, builder->RewardedBtn, builder->NothanksButton}) {
      if (button->IsActive()) shown.push_back(button->name);
    }
    return shown;
  }

  std::string ShownBase() { return manager->currentActiveMetaBase->Host().name; }

  Ref<MetaBasesManager> manager;
  Ref<MetaBuilder> builder;
};

TEST_F(Bases, TheLoadSkipsAFinishedBaseThatWasNeverShown) {
  SaveFinishedBase(0);
  Open(50);
  EXPECT_EQ(ShownBase(), "Base 1");
  EXPECT_EQ(prefs.GetInt("ActiveMetaBaseIndex"), 1);
  EXPECT_FALSE(manager->allMetaBases[0]->Host().IsActive());
}

TEST_F(Bases, AnIndexPastTheEndShowsTheLastBaseAsTheEndOfIt) {
  prefs.SetInt("ActiveMetaBaseIndex", 9);
  Open(50);
  EXPECT_EQ(ShownBase(), "Base 2");
  // With three bases, 3 is one past the last and marks them all as completed, so the 9 is cut back
  // to it.
  EXPECT_EQ(prefs.GetInt("ActiveMetaBaseIndex"), 3);
  EXPECT_TRUE(manager->IsMetaBasesCompleted());
}

TEST_F(Bases, SavingKeepsTheProgressOfABuildingThatWasNeverShown) {
  prefs.SetFloat(ProgressKey(0, 1), 0.4f);
  Open(50);
  // Going to the background triggers the save. The second building has not been shown yet, so its
  // 0.4 must not be overwritten with zero, and no key may be saved with an empty building name.
  Application::SetPaused(PauseReason::Minimised, true);
  Step();
  EXPECT_TRUE(prefs.HasKey(ProgressKey(0, 0)));
  EXPECT_FLOAT_EQ(prefs.GetFloat(ProgressKey(0, 1)), 0.4f);
  EXPECT_FALSE(prefs.HasKey("BuildProgress_"));
}

TEST_F(Bases, ChangeTooSmallForACoinBringsTheHelicopter) {
  // A coin is worth 10. One is paid, a tenth of the price of 100, and the 2 left cannot pay
  // another.
  Open(12);
  Run(2.1s);
  EXPECT_THAT(Buttons(), ElementsAre("build"));
  builder->OnBuildBtnDown();
  Run(1s);
  EXPECT_EQ(builder->coinstxt->text, "x2");
  EXPECT_FLOAT_EQ(prefs.GetFloat(ProgressKey(0, 0)), 0.1f);
  EXPECT_TRUE(manager->Helicopter->IsActive());
  EXPECT_THAT(Buttons(), IsEmpty());
  Run(2s);
  EXPECT_THAT(Buttons(), ElementsAre("rewarded"));
  Run(1s);
  EXPECT_THAT(Buttons(), ElementsAre("rewarded", "no thanks"));
}

TEST_F(Bases, TheStreamStopsAtTheCompletingCoinAndItsPulsesDoNotAddUp) {
  Open(500);
  const Ref<MetaBuilding> first = builder->CurrentBuilding();
  // The button stays down for all 300 frames, yet only the price of 100 is spent: the stream must
  // not run on into the next building.
  builder->OnBuildBtnDown();
  float largest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    // Taken every frame because coins arrive faster than a pulse ends; pulses that added up would
    // exceed 1.1.
    largest = std::max(largest, first->visualsTarget->LocalScale().y);
  }
  EXPECT_EQ(CashManager::Cash(), 400);
  EXPECT_NEAR(largest, 1.1f, 0.02f);
  EXPECT_FLOAT_EQ(first->visualsTarget->LocalScale().y, 1);
  EXPECT_EQ(builder->CurrentBuilding()->BuildingID(), "Base0_Building1");
  EXPECT_EQ(builder->progressParticleEffect->attractorTarget, builder->CurrentBuilding()->visualsTarget);
}

TEST_F(Bases, AFinishedBaseAsksTwiceForTheSameNextOne) {
  prefs.SetFloat(ProgressKey(0, 0), 1);
  // One coin adds 0.1, so the single arrival below finishes the base.
  prefs.SetFloat(ProgressKey(0, 1), 0.95f);
  Open(50);
  int transitions = 0;
  manager->OnMetaBasesTransitionCompleted.Add(manager, [&] { ++transitions; });
  Run(2.1s);
  builder->OnParticleUpdate();
  EXPECT_EQ(log.Count("MetaBase Base 0 completed. Next index is 1."), 1);
  Run(3s);
  EXPECT_EQ(ShownBase(), "Base 0");
  EXPECT_THAT(Buttons(), IsEmpty());
  Run(0.5s);
  // Two transitions complete, but both ask for index 1, so base 2 is not reached by mistake.
  EXPECT_EQ(transitions, 2);
  EXPECT_EQ(ShownBase(), "Base 1");
  EXPECT_EQ(manager->currentActiveMetaBase->Host().LocalScale(), kOne);
  EXPECT_THAT(Buttons(), ElementsAre("build"));
}

TEST_F(Bases, AResetStartsOverOnTheFirstBase) {
  SaveFinishedBase(0);
  prefs.SetFloat(ProgressKey(1, 0), 0.5f);
  Open(50);
  Run(2s);
  // The reset starts from base 1 with one building half done, so it has to go back a base and
  // clear progress in both.
  manager->ResetAllMetaBases();
  Run(1s);
  EXPECT_EQ(builder->CurrentBuilding()->BuildingID(), "Base0_Building0");
  EXPECT_TRUE(builder->CurrentBuilding()->Host().IsActive());
  EXPECT_FALSE(manager->allMetaBases[1]->Host().IsActive());
  for (const std::string& key : {ProgressKey(0, 1), ProgressKey(1, 0), std::string("ActiveMetaBaseIndex")}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
}

TEST_F(Bases, APanelWithoutAManagerSaysSoAndSpendsNothing) {
  CashManager::SetCash(50);
  Build([this](Object& root) { builder = root.Add<MetaBuilder>(); });
  Step();
  builder->OnBuildBtnDown();
  builder->OnParticleUpdate();
  builder->OnBuildBtnUp();
  // Three calls, one error: the missing manager is reported once, not for each press or coin.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("MISSING its MetaBasesManager")));
  EXPECT_EQ(CashManager::Cash(), 50);
}

TEST_F(Bases, AWobbleSwingsBackAndStraightensWhenHidden) {
  Object& base = Build([](Object& object) { object.Add<MetabaseAnimator>(); });
  base.Get<MetabaseAnimator>()->StartWobble();
  // The swing reaches 10 degrees at 3 s and is halfway back, at 5, after another 1.5 s.
  Run(3s);
  EXPECT_NEAR(base.LocalEuler().y, 10, 0.1f);
  Run(1.5s);
  EXPECT_NEAR(base.LocalEuler().y, 5, 0.2f);
  base.SetActive(false);
  Run(1s);
  EXPECT_EQ(base.Rotation(), Quat());
}

}  // namespace
}  // namespace game
