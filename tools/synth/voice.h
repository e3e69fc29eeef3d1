#pragma once

#include "synth/recipe.h"

namespace synth {

/// One note, held for `hold` seconds and then released.
Samples PlayNote(const Instrument& instrument, float frequency, double hold);

}  // namespace synth
