/*
 * Shows messages one after another from a queue. Show starts a message itself only when none is
 * up; otherwise the timer set by ShowFirst leads to HideFirst, which moves on to the next.
 */
#include "services/local/local_toasts.h"

#include <algorithm>

#include "services/local/dialogs.h"

namespace services {

using namespace engine;

constexpr float kShortSeconds = 2;
constexpr float kLongSeconds = 3.5f;

void LocalToasts::Show(std::string_view text, ToastLength length) {
  // Impatient tapping must not line up a minute of the same message.
  if (std::ranges::count(queue, text, &Message::text) > 0) return;
  queue.push_back({std::string(text), length});
  // A size of one means the queue was empty before, so no timer is running to pick this message
  // up.
  if (queue.size() == 1) ShowFirst();
}

void LocalToasts::ShowFirst() {
  const Place place = At(kBottom, {0, 560}, {760, 120});
  bubble = AddPanel(host.Screen(Host::Layer::Toasts), "Toast", place, kWhite.WithAlpha(0.9f), 60).Host();
  AddPanel(*bubble, "Face", Stretched({4, 4}), kDeviceInk, 56);
  AddPlainText(*bubble, "Text", Stretched({40, 10}), queue.front().text, 52);
  // Two short messages queued together take 2 + 2 = 4 seconds.
  host.After(queue.front().length == ToastLength::Short ? kShortSeconds : kLongSeconds,
             {this, &LocalToasts::HideFirst});
}

void LocalToasts::HideFirst() {
  bubble->SetActive(false);
  Destroy(bubble);
  queue.pop_front();
  if (!queue.empty()) ShowFirst();
}

}  // namespace services
