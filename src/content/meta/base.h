#pragma once

#include "content/meta/plans.h"
#include "engine/scene/object.h"

namespace game {
class BuildingRow;
}

namespace content {

/// The camera, the sea and the clouds around a base that floats at the origin of `parent`.
void AddBaseSurroundings(engine::Object& parent);
/// Gives the object of `row` its island, light and buildings, which show the saved state of base `index`.
void BuildBase(game::BuildingRow& row, const BasePlan& plan, int index);

}  // namespace content
