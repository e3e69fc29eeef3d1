/*
 * Builds the window, renderer, sound, rumble, device and saved data, joins them into a platform
 * for the application, and steps it until the window or the game asks to quit. The parts are
 * handed on as plain pointers, so their order of construction matters. Any standard exception ends
 * the program with a message and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/core.h>

#include "content/app_setup.h"
#include "desktop/audio/mixer.h"
#include "desktop/audio/rumble_motor.h"
#include "desktop/desktop_device.h"
#include "desktop/render/renderer.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/window.h"
#include "desktop/window/window_events.h"
#include "engine/application.h"
#include "engine/device/preference_store.h"
#include "services/local/local_services.h"

namespace desktop {
namespace {

using namespace engine;

/// Nothing is drawn or played then; this is only how often the window is asked whether it is back.
constexpr int kMinimisedFrameRate = 10;

PreferenceStore OpenSave(const std::string& folder) {
  // Without a folder the name alone would point into the working directory, so no path is given.
  return folder.empty() ? PreferenceStore() : PreferenceStore(folder + "preferences.db");
}

void RunUntilQuit(Application& app, Window& window, Renderer& renderer, const DesktopDevice& device) {
  WindowEvents events(window);
  FramePacer pacer;
  while (!events.quitWanted() && !device.quitWanted()) {
    // The pace follows the state before this round's events, so minimising slows the loop one
    // frame later.
    const float seconds =
        pacer.NextFrame(events.minimised() ? kMinimisedFrameRate : device.targetFrameRate());
    events.Pump();
    // An empty viewport tells the renderer that there is nothing to draw. The application is
    // stepped all the same.
    renderer.viewport = events.minimised() ? PixelRect() : window.Viewport();
    const bool visible = !renderer.viewport.empty();
    if (visible) Screen::Fit({renderer.viewport.width, renderer.viewport.height});
    app.Step(seconds);
    if (visible) window.Present();
  }
}

void Play() {
  // Locals are destroyed in reverse, so the application goes before what it points to, and the
  // window outlives the renderer and the rumble motor.
  Window window;
  Renderer renderer(window.Viewport());
  const std::unique_ptr<Mixer> mixer = Mixer::Open();
  const std::unique_ptr<Rumble> rumble = OpenRumble();
  DesktopDevice device(rumble.get());

  const std::string saveFolder = SaveFolder();
  PreferenceStore save = OpenSave(saveFolder);
  services::LocalServices local(saveFolder, device);

  const Platform platform{.device = &local.Device(),
                          .preferences = &save,
                          .display = &renderer,
                          .audio = mixer.get(),
                          .rumble = rumble.get()};
  Application app(platform, local.Serving(content::MakeAppSetup(std::random_device()())));
  RunUntilQuit(app, window, renderer, device);
}

}  // namespace
}  // namespace desktop

int main() {
  try {
    desktop::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Plainsight cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
