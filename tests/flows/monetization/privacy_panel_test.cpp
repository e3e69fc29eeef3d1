// The privacy panel of a fresh install, as the player answers it.

#include "monetization_flow.h"
#include "support/fake_audio.h"

namespace {

TEST_F(MonetizationFlow, AcceptingThePrivacyPolicyClicksAndBringsTheLoadingPanel) {
  FakeAudio speaker;
  audio = &speaker;
  Launch();
  AwaitShowing("ConsentForm");
  Tap("ConsentAcceptButton");
  Run(0.5s);
  EXPECT_FALSE(Showing("LoadingPanel"));
  speaker.started.clear();
  Tap("PrivacyAcceptButton");
  EXPECT_THAT(speaker.started, testing::Contains("button_pop"));
  EXPECT_FALSE(Showing("PrivacyPanel"));
  EXPECT_TRUE(Showing("LoadingPanel"));
  Quit();  // while the speaker is still there
}

}  // namespace
