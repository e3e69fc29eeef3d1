/*
 * Keeps the list of thieves still to be found and the count of those found.
 */
#include "game/gameplay/characters/thief_manager.h"

#include "engine/scene/scenes.h"
#include "game/gameplay/characters/thief.h"
#include "game/ui/ui_controller.h"

namespace game {

void ThiefManager::RegisterEnemy(Ref<Thief> thief) {
  if (std::ranges::find(*_thieves, thief) == _thieves->end()) _thieves->push_back(thief);
}

void ThiefManager::UnregisterEnemy(Ref<Thief> thief) {
  ++*ThievesKilled;
  std::erase(*_thieves, thief);
}

Ref<UIController> ThiefManager::UIController() {
  // The scene is searched only while no controller is held, so later calls reuse the first one
  // found.
  if (!_UIController) _UIController = Scenes::Find<game::UIController>();
  return _UIController;
}

}  // namespace game
