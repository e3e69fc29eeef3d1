/*
 * Picks the privacy or the loading panel from a stored flag, which is read on the first frame and
 * set on acceptance, so later launches go straight to loading.
 */
#include "game/monetization/panels/privacy_panel_manager.h"

#include "engine/device/device.h"
#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_manager.h"
#include "game/monetization/publisher_settings.h"

namespace game {
namespace {

// Renaming this key would make players who have accepted see the panel again.
constexpr std::string_view kAcceptedKey = "PrivacyPolicyAccepted";

}  // namespace

void PrivacyPanelManager::OnFirstFrame() { ShowPanels(Prefs().GetInt(kAcceptedKey) != 0); }

void PrivacyPanelManager::OnAccept() {
  AudioController::Instance->PlaySound(SoundEffect::ButtonClickpop);
  Prefs().SetInt(kAcceptedKey, 1);
  ShowPanels(true);
  VibrationManager::Instance->PlaySuccessPreset();
}

void PrivacyPanelManager::OnPrivacyLink() { OpenUrl(Publisher().privacyPolicyUrl); }

// Both panels are set from one value, so exactly one is switched on.
void PrivacyPanelManager::ShowPanels(bool accepted) {
  privacyPanelObject->SetActive(!accepted);
  loadingUIPanelObject->SetActive(accepted);
}

}  // namespace game
