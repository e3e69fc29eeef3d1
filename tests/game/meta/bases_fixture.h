/*
 * Shared ground for tests of bases and their buildings: it sets up audio, builds bases of two
 * inactive buildings each, and writes saved progress. Derived tests choose the row type through
 * AddBase, which needs a metaBuilding list.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/device/platform.h"
#include "game/audio/audio_controller.h"
#include "game/meta/meta_building.h"
#include "support/engine_test.h"

namespace game {

class BasesTest : public EngineTest {
 protected:
  BasesTest() {
    Build([](Object& audio) { audio.Add<AudioController>(); });
  }

  /// Switched off, as a scene has it, and priced at 100.
  static MetaBuilding& AddBuilding(Object& parent, int base, int index) {
    Object& object = parent.AddChild("Building");
    object.SetActive(false);
    auto& building = object.Add<MetaBuilding>();
    building.metaBaseIndex = base;
    building.metaBuildingIndex = index;
    building.visualsTarget = object.AddChild("Visuals");
    return building;
  }

  /// Of two buildings.
  template <class Row>
  static Row& AddBase(Object& parent, int index) {
    auto& base = parent.AddChild(fmt::format("Base {}", index)).Add<Row>();
    base.metaBuilding = {AddBuilding(base.Host(), index, 0), AddBuilding(base.Host(), index, 1)};
    return base;
  }

  static std::string ProgressKey(int base, int building) {
    // Has to match the key that the game saves under, or prepared progress goes unnoticed.
    return fmt::format("BuildProgress_Base{}_Building{}", base, building);
  }

  void SaveFinishedBase(int base) {
    // Progress runs from 0 to 1, so 1 in both buildings finishes the base.
    for (const int building : {0, 1}) prefs.SetFloat(ProgressKey(base, building), 1);
  }
};

}  // namespace game
