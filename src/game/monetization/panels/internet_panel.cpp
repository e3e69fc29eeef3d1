/*
 * Checks the network on every frame and shows the overlay when it is gone; a returning network
 * does not hide it, which takes a press of the OK button.
 */
#include "game/monetization/panels/internet_panel.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_controller.h"

namespace game {
namespace {

bool IsOffline() { return ThisDevice().InternetReachability() == Reachability::NotReachable; }

void OpenWifiSettings(AndroidBridge& android) {
  const auto activity = android.PlayerField("currentActivity");
  const auto intent = android.NewObject("android.content.Intent", "android.settings.WIFI_SETTINGS");
  activity->Call("startActivity", *intent);
}

}  // namespace

void InternetPanel::OnCreate() { Scenes::KeepAcrossLoads(Host()); }

void InternetPanel::OnFrame() {
  // The second test avoids activating the overlay again on each offline frame.
  if (IsOffline() && !internetPanel->IsActiveSelf()) internetPanel->SetActive(true);
}

void InternetPanel::OnOkInternetConnectionPanel() {
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  if (!IsOffline()) return internetPanel->SetActive(false);
  // On other platforms a press while offline plays the sound and leaves the overlay up.
  if (ThisDevice().Kind() != PlatformKind::Android) return;
  RunGuarded(this, [] { OpenWifiSettings(*ThisDevice().Android()); });
}

}  // namespace game
