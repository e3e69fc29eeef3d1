/*
 * Gives each entity a table slot and a generation, the pair by which a `Ref` finds it. Destruction
 * clears the slot and reuse raises its generation, so old handles read as empty.
 */
#include "engine/scene/ref.h"

#include <optional>
#include <vector>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct SlotTable {
  // Starts with slot 0 taken, so a default handle finds no entity.
  std::vector<detail::EntitySlot> slots{1};
  std::vector<std::uint32_t> vacant;
};

// Never destroyed: static entities may outlive any static table.
SlotTable& Table() {
  static SlotTable* const table = new SlotTable;
  return *table;
}

constinit detail::EntitySlot emptySlot;
PerRun<std::optional<Entity>> runEntity;

}  // namespace

constinit detail::EntitySlot* detail::entitySlots = &emptySlot;

void detail::ThrowEmptyRef() { throw EmptyRefError("An empty reference was used"); }

Entity::Entity() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(table.slots.size());
    table.slots.emplace_back();
    // Growing may move the slots, and `Resolve` reads them through this pointer.
    detail::entitySlots = table.slots.data();
  }
  handle.slot = table.vacant.back();
  table.vacant.pop_back();
  table.slots[handle.slot].entity = this;
  // If slot 5 goes from generation 1 to 2, a handle with 1 no longer matches.
  handle.generation = ++table.slots[handle.slot].generation;
}

Entity::~Entity() {
  Table().slots[handle.slot].entity = nullptr;
  Table().vacant.push_back(handle.slot);
}

Ref<Entity> ThisRun() {
  if (!runEntity->has_value()) runEntity->emplace();
  return **runEntity;
}

}  // namespace engine
