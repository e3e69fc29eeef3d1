/*
 * Two thieves are placed in a scene, and the manager's list and count are checked as they are
 * switched off, switched on and found. Both start out listed, and finding one takes him off.
 */
#include "game/gameplay/characters/thief.h"
#include "game/gameplay/characters/thief_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class ThiefRegister : public EngineTest {
 protected:
  ThiefRegister() {
    Build([this](Object& root) {
      for (const char* name : {"Pickpocket", "Cutpurse"}) thieves.push_back(root.AddChild(name).Add<Thief>());
    });
    // The event belongs to the type, so this one subscription also hears of the other thief.
    Thief::ThiefFound.Add(thieves.front(), [this](Ref<Thief> thief) { found.push_back(thief->Host().name); });
  }

  std::vector<Ref<Thief>> thieves;
  std::vector<std::string> found;
};

TEST_F(ThiefRegister, AThiefSwitchedOffAndOnAgainIsListedOnce) {
  thieves.front()->Host().SetActive(false);
  EXPECT_EQ(ThiefManager::RemainingEnemies(), 2) << "he stays listed while away";
  thieves.front()->Host().SetActive(true);
  EXPECT_EQ(ThiefManager::RemainingEnemies(), 2);
}

TEST_F(ThiefRegister, AThiefIsFoundOnceAndAnnouncedOnceHoweverOftenHeIsFound) {
  // The second call must change neither the count nor the list, nor announce him again.
  for (int time = 0; time < 2; ++time) thieves.back()->OnFound();
  EXPECT_EQ(*ThiefManager::ThievesKilled, 1);
  EXPECT_EQ(ThiefManager::RemainingEnemies(), 1);
  EXPECT_EQ(ThiefManager::Thieves().front(), thieves.front());
  EXPECT_THAT(found, testing::ElementsAre("Cutpurse"));
}

}  // namespace
}  // namespace game
