/*
 * Wins a level, samples the gauge's amount until three values have been seen, and checks that they
 * are multiples of the level's cash, that no button offers them and that moving on to the map pays
 * nothing.
 */
#include <set>

#include "flow_test.h"

namespace {

using testing::HasSubstr;
using testing::IsSubsetOf;
using testing::Not;

class GaugeFlow : public FlowTest {};

TEST_F(GaugeFlow, TheNeedleSweepsOverMultiplesOfTheLevelsCashAndNothingPaysThem) {
  StartLevel(1);
  bot.WinLevel();
  const int levelCash = game::LevelController::Instance->LevelInPlay().totalLevelCash;
  ASSERT_GT(levelCash, 0);
  const int cashBefore = Cash();

  std::set<std::string> shown;
  Await("a sweep of the needle", [&] {
    shown.insert(TextOf("Gauge/Amount"));
    return shown.size() == 3;
  });
  // With 100 in cash the amounts are 200, 300 and 500; three distinct values within this set mean
  // each one appeared.
  EXPECT_THAT(shown, IsSubsetOf({std::to_string(2 * levelCash), std::to_string(3 * levelCash),
                                 std::to_string(5 * levelCash)}));
  for (const LiveButton& button : LiveButtons()) {
    for (const std::string& amount : shown) EXPECT_THAT(TextOf(button.object->name), Not(HasSubstr(amount)));
  }

  // The thieves' cash was paid as they were caught, and the panel only counts it.
  bot.PlayUntil("the map", [] { return CanTap("MapContinueButton"); });
  EXPECT_EQ(Cash(), cashBefore);
}

}  // namespace
