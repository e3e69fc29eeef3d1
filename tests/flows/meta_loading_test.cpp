#include <tuple>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow_test.h"
#include "game/core/loading.h"
#include "services/local/local_settings.h"

namespace {

using game::Zorvik::Loading;

/// From the splash screen of a player who has accepted the privacy policy and needs no consent card.
class LoadingFlow : public FlowTest {
 protected:
  void LaunchIntoLoading() {
    Services().consent = services::LocalSettings::Consent::NotRequired;
    Save().SetInt("PrivacyPolicyAccepted", 1);
    Launch();
    AwaitShowing("LoadingPanel");
    loading = Shown("LoadingPanel")->Get<Loading>();
  }

  float Fill() const { return loading->progress->fillAmount; }
  std::string Caption() const { return loading->loadingText->text; }

  Ref<Loading> loading;
};

TEST_F(LoadingFlow, TheBarFillsAtAnEvenPaceNamingEachStageAndTheGameComesOnlyWhenItIsFull) {
  LaunchIntoLoading();
  const Duration shown = Elapsed();
  const auto since = [&] { return (Elapsed() - shown).count(); };
  // When each caption was first seen, with the fill at that moment.
  std::vector<std::pair<std::string, double>> captions{{Caption(), 0}};
  float fill = 0;
  // The frame on which the bar strayed furthest from a steady 0.3 a second, after a tenth of a second at
  // empty.
  double worstStray = 0;
  double worstAt = 0;
  while (loading) {
    fill = Fill();
    if (Caption() != captions.back().first) captions.emplace_back(Caption(), since());
    const double stray = std::abs(fill - std::clamp((since() - 0.1) * 0.3, 0.0, 1.0));
    if (stray > worstStray) std::tie(worstStray, worstAt) = std::pair(stray, since());
    ASSERT_LT(since(), 10) << "the game never came";
    Step();
  }
  EXPECT_LT(worstStray, 0.03) << "at " << worstAt << " s";
  EXPECT_GT(fill, 0.989f);
  EXPECT_NEAR(since(), 0.1 + 0.99 / 0.3, 0.1) << "the game came before the bar was full";
  ASSERT_EQ(captions.size(), 3);
  EXPECT_EQ(captions[1].first, "Loading Textures...");
  EXPECT_NEAR(captions[1].second, 0.1 + 0.33 / 0.3, 0.05);
  EXPECT_EQ(captions[2].first, "Loading Scene...");
  EXPECT_NEAR(captions[2].second, 0.1 + 0.66 / 0.3, 0.05);
  Await("the menu", [] { return CanTap("PlayButton"); });
}

}  // namespace
