/*
 * Drives the base carousel through its buttons and checks which bases are on show, where they
 * stand and what the caption says. Open() saves an index and builds a carousel of three bases
 * around it; the tests then raise clicks, let time run and compare Shown() and Caption(). The last
 * test covers the panel that switches the bases and other objects on and off.
 */
#include "bases_fixture.h"
#include "engine/ui/builder.h"
#include "game/meta/menu_meta_base_manager.h"
#include "game/meta/menu_meta_manager.h"
#include "game/meta/met_ui_panel.h"

namespace game {
namespace {

using testing::ElementsAre;

class Carousel : public BasesTest {
 protected:
  // The index is saved before the build, because the carousel takes its opening base from prefs.
  // It may lie outside 0 to 2.
  void Open(int savedIndex) {
    prefs.SetInt("ActiveMetaBaseIndex", savedIndex);
    Build([this](Object& root) {
      carousel = root.Add<MenuMetaManager>();
      for (int i = 0; i < 3; ++i)
        carousel->MetaEnvironments.push_back(AddBase<MenuMetaBaseManager>(root, i).Host());
      carousel->MetaEnvironmentNames = {"Town", "Beach", "Moon"};
      carousel->nameText = AddLabel(root, "Name", Stretched(), {}, 50);
      carousel->counterText = AddLabel(root, "Counter", Stretched(), {}, 50);
      carousel->nextButton = root.AddChild("Next").Add<Button>();
      carousel->prevButton = root.AddChild("Previous").Add<Button>();
    });
  }

  std::string Caption() { return carousel->nameText->text + " " + carousel->counterText->text; }

  /// The x of each base on show, by name.
  std::map<std::string, float> Shown() {
    // Holds active bases only, so matching a single pair also proves that no other base is visible
    // at that moment.
    std::map<std::string, float> shown;
    for (const Ref<Object> base : carousel->MetaEnvironments) {
      if (base->IsActive()) shown[base->name] = base->LocalPosition().x;
    }
    return shown;
  }

  Ref<MenuMetaManager> carousel;
};

TEST_F(Carousel, OpensOnTheSavedBaseAndSlidesOneOutBeforeTheNextComesIn) {
  // The highest index is 2. Ending on Moon after a Next press shows that 3 is brought down to the
  // last base and that Next does not wrap round to the first.
  Open(3);
  carousel->nextButton->onClick.Raise();
  Run(1s);
  EXPECT_EQ(Caption(), "Moon 3/3");

  carousel->prevButton->onClick.Raise();
  // Going back moves everything to the right: Base 2 leaves towards positive x, then Base 1 enters
  // from negative x and rests at 0 by 0.7 s.
  Run(0.2s);
  EXPECT_THAT(Shown(), ElementsAre(testing::Pair("Base 2", testing::Gt(0))));
  Run(0.25s);
  EXPECT_THAT(Shown(), ElementsAre(testing::Pair("Base 1", testing::Lt(0))));
  Run(0.25s);
  EXPECT_THAT(Shown(), ElementsAre(testing::Pair("Base 1", 0)));
  EXPECT_EQ(Caption(), "Beach 2/3");
}

TEST_F(Carousel, HastyBrowsingEndsOnOneBaseInItsPlace) {
  // The gaps put the second press at different points of a slide that takes under 0.7 s.
  for (const auto gap : {0.05s, 0.2s, 0.4s}) {
    for (const std::string_view presses : {"nn", "np", "nnp", "nnpp", "npn"}) {
      SCOPED_TRACE(fmt::format("{} every {} s", presses, gap.count()));
      Open(0);
      for (const char press : presses) {
        (press == 'n' ? carousel->nextButton : carousel->prevButton)->onClick.Raise();
        Run(gap);
      }
      Run(1s);
      // The expected base is read from Index(), so the test does not fix how many hasty presses
      // count, only that the index and the base on show agree.
      EXPECT_THAT(Shown(), ElementsAre(testing::Pair(fmt::format("Base {}", carousel->Index()), 0)));
      EXPECT_EQ(carousel->nextButton->Host().LocalScale(), kOne);
    }
  }
}

TEST_F(Carousel, ABaseShowsWhatIsBuiltAndWhatIsBeingBuilt) {
  // Base 1 has its first building finished, so its second is the one in progress; in Base 0 the
  // first still is. The building in progress therefore has the same number as the base.
  prefs.SetFloat(ProgressKey(1, 0), 1);
  for (const int index : {0, 1}) {
    Open(index);
    Run(1s);
    const auto& buildings = carousel->MetaEnvironments[index]->Get<BuildingRow>()->metaBuilding;
    EXPECT_TRUE(buildings[0]->Host().IsActive());
    EXPECT_EQ(buildings[1]->Host().IsActive(), index == 1);
    EXPECT_EQ(buildings[index]->Host().LocalScale(), kOne);
  }
}

TEST_F(Carousel, ItsPanelTakesTheBasesAwayButDoesNotBringBackWhatItHid) {
  Object& bases = Build([](Object& object) { object.SetActive(false); });
  Object& other = Build([](Object&) {});
  Object& panel = Build([&](Object& object) {
    auto& switches = object.Add<MetUiPanel>();
    switches.MetaBase = bases;
    // The null entry must be skipped without stopping the entries after it.
    switches.DisableObjects = {nullptr, other};
  });
  EXPECT_TRUE(bases.IsActive());
  panel.SetActive(false);
  EXPECT_FALSE(bases.IsActive());
  EXPECT_FALSE(other.IsActive());
}

}  // namespace
}  // namespace game
