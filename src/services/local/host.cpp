#include "services/local/host.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/ui/builder.h"

namespace services {

using namespace engine;

constexpr int kOverTheGame = 1000;

Host::Host(const LocalSettings& settings) : settings(settings) {
  Canvas& screen = AddCanvas(Scenes::World(), "Device", kOverTheGame);
  screen.deviceSide = true;
  canvas = screen.Host();
  // Must follow the order of Host::Layer, because Screen uses the layer's value as the child's
  // index.
  for (const char* layer : {"Banners", "Dialogs", "FullScreenAd", "Toasts"}) AddRect(*canvas, layer);
  Application::onDeviceFrame.Add(this, &Host::OnDeviceFrame);
}

void Host::After(float seconds, Callback<> call) { pending.push_back({now + seconds, std::move(call)}); }

void Host::OnDeviceFrame(float seconds) {
  now += seconds;
  // Taken out first: what these calls ask for in turn must wait for another frame.
  due.clear();
  auto kept = pending.begin();
  for (Pending& entry : pending) {
    if (entry.due <= now) {
      due.push_back(std::move(entry.call));
      continue;
    }
    // An entry already in its place is skipped, since moving a callback onto itself could lose it.
    if (&*kept != &entry) *kept = std::move(entry);
    ++kept;
  }
  pending.erase(kept, pending.end());
  // Calls may add to `pending` while this runs, as the loop goes over the other list.
  for (const Callback<>& call : due) call.CallInPlace();
}

MaybeError NetworkError() {
  if (ThisDevice().InternetReachability() != Reachability::NotReachable) return std::nullopt;
  return Error{"NoNetwork", "The device is offline."};
}

}  // namespace services
