#pragma once

#include <functional>

#include "engine/ui/builder.h"

namespace game {
class BuildingRow;
}

namespace content {

/// A bar with a section for each of `sections` buildings, and under it the name of the one being built. It
/// follows whichever base `shown` returns, if any.
void AddBaseProgress(engine::Object& parent, const engine::Place& place, int sections,
                     std::function<engine::Ref<game::BuildingRow>()> shown);

}  // namespace content
