#pragma once

#include "synth/recipe.h"

namespace synth {

/// The finished clip, at the recipe's peak. A loop's tail rings on into its start; anything else fades out.
Samples Render(const Recipe& recipe);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace synth
