/*
 * Feeds raw touches and addresses to the device layer and checks what the game gets to see of
 * them.
 */
#include "engine/device/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using DeviceTest = EngineTest;

// All four events arrive before the first step, yet each frame may show only one change of the
// finger, or a quick tap would be lost. The move from 10 to 30 shows up as the delta of the
// release frame.
TEST_F(DeviceTest, APressAndReleaseThatArriveTogetherTakeTwoFrames) {
  InputFeed::Press(0, {10, 10});
  InputFeed::Move(0, {30, 10});
  InputFeed::Release(0);
  InputFeed::Press(0, {50, 50});
  Step();
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  Step();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(20, 0));
  Step();
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  OpenUrl("file:///etc/passwd");
  OpenUrl("https://example.org/privacy");
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.org/privacy"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
