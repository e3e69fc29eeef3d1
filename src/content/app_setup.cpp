/*
 * Lists the splash scene, which is given the game scene's name, ahead of the game scene, and
 * bundles the preparations into a callback that provides service settings before activating ads.
 */
#include "content/app_setup.h"

#include "content/game_scene.h"
#include "content/splash/service_settings.h"
#include "content/splash/splash_scene.h"
#include "game/monetization/ads/ads_manager.h"

namespace content {

AppSetup MakeAppSetup(std::uint64_t seed) {
  const auto beforeFirstScene = [] {
    ProvideServiceSettings();
    game::AdsManager::Activate();
    ProvideLevelResources();
  };
  return {.scenes = {MakeSplashScene(kGameSceneName), MakeGameScene()},
          .beforeFirstScene = beforeFirstScene,
          .seed = seed};
}

}  // namespace content
