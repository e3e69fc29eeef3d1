#pragma once

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/roster.h"
#include "flow_test.h"

/// A level played by touch, with the moves and sights that its tests share.
class LevelFlow : public FlowTest {
 protected:
  /// How closely a delay is held, measured from the player's touch.
  static constexpr double kTwoFrames = 2.0 / 60;

  static std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const LiveButton& button : LiveButtons()) names.push_back(button.object->name);
    std::ranges::sort(names);
    return names;
  }

  void Catch(Ref<game::Thief> thief) {
    Scan(thief);
    Shoot(thief);
  }

  void CatchEveryoneOfTheSegment() {
    const int segment = SegmentNumber();
    while (SegmentNumber() == segment && !ThievesAtLarge().empty()) Catch(ThievesAtLarge().front());
  }

  /// Those who react to a catch now.
  static std::vector<Ref<game::Civilian>> Crowd() {
    std::vector<Ref<game::Civilian>> crowd;
    for (const Collider* collider : Roster<Collider>::All()) {
      const Ref<game::Civilian> civilian = collider->Host().Get<game::Civilian>();
      if (civilian && civilian->IsActiveAndEnabled()) crowd.push_back(civilian);
    }
    return crowd;
  }

  /// The thief counter's icons, left to right: 'x' for one caught, 'o' for one at large.
  static std::string Counter() {
    std::string icons;
    const Ref<Object> row = Shown("ThiefCounter");
    for (int i = 0; row && i < row->ChildCount(); ++i) {
      const Object& icon = row->Child(i);
      if (icon.IsActive()) icons += icon.name == "CaughtThief" ? 'x' : 'o';
    }
    return icons;
  }

  /// Runs until `sign` holds, and gives the seconds that have passed since `since`.
  double SecondsFrom(Duration since, std::string_view what, const std::function<bool()>& sign) {
    Await(what, sign);
    return (Elapsed() - since).count();
  }

  /// Plays the second level up to its last thief, and has him under the scanner.
  Ref<game::Thief> ScanTheSecondLevelsLastThief() {
    StartLevel(2);
    Catch(AnyThief());
    AwaitSegment(2);
    Catch(AnyThief());
    const Ref<game::Thief> last = AnyThief();
    Scan(last);
    return last;
  }
};
