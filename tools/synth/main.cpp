/*
 * Turns a JSON recipe into a WAV file, reporting any standard exception on stderr with exit status
 * 1.
 */
#include <cstdio>
#include <fstream>

#include "engine/base/data.h"
#include "synth/render.h"

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: synth RECIPE.json SOUND.wav");
  const synth::Recipe recipe = engine::Data::ReadText(engine::ReadFile(argv[1]), argv[1], synth::ReadRecipe);
  std::ofstream file(argv[2], std::ios::binary);
  // The flush brings late write errors into the stream state before it is tested.
  file << synth::EncodeWav(synth::Render(recipe)) << std::flush;
  if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
