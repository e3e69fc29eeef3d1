#pragma once

#include <cstdint>

#include "engine/application.h"

namespace content {

/// The whole game: its scenes, from the splash on, and what must be there before the first of them. The
/// outside services must be installed first.
engine::AppSetup MakeAppSetup(std::uint64_t seed);

}  // namespace content
