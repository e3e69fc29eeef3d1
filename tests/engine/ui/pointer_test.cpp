/*
 * Checks how presses, moves and releases turn into events on a button. Input is fed to InputFeed
 * and takes effect as frames run, after which PointerLog on the button's object holds what
 * arrived, with clicks added by the fixture's own handler. Reading the log empties it, so a check
 * sees just what came since the previous one. Some tests ask the EventSystem instead, for what a
 * touch is over.
 */
#include "engine/device/input.h"
#include "engine/ui/builder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOn{300, 300};
constexpr Vec2 kOff{800, 800};

struct PointerLog : Component, PointerHandler {
  void OnPointerEnter() override { heard.push_back("enter"); }
  void OnPointerExit() override { heard.push_back("exit"); }
  void OnPointerDown() override { heard.push_back("down"); }
  void OnPointerUp() override { heard.push_back("up"); }

  std::vector<std::string> heard;
};

/// One button, 200 units square, around `kOn`.
class Pointer : public EngineTest {
 protected:
  Pointer() {
    button.onClick.Add(button, [this] { pointerLog.heard.push_back("click"); });
    Step();
  }

  std::vector<std::string> Heard() { return std::exchange(pointerLog.heard, {}); }
  // Reading the log here also discards the enter, down and up of the tap, so nothing is left over
  // for a later check.
  bool ATapClicks(Vec2 point = kOn) {
    TapAt(point);
    Step();
    return std::ranges::count(Heard(), "click") > 0;
  }

  // These references are initialised in this order and each builds on an earlier one, so they must
  // not be rearranged.
  Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
  Object& holder = AddRect(canvas.Host(), "Holder");
  CanvasGroup& group = holder.Add<CanvasGroup>();
  Button& button = MakeButton(AddPanel(holder, "Button", At(kBottomLeft, kOn, {200, 200}), kWhite));
  PointerLog& pointerLog = button.Host().Add<PointerLog>();
};

TEST_F(Pointer, AClickNeedsBothThePressAndTheReleaseOnTheButton) {
  const struct {
    Vec2 from, to;
    std::vector<std::string> heard;
  } drags[] = {{kOn, kOn + 50.0f, {"enter", "down", "up", "click", "exit"}},
               {kOn, kOff, {"enter", "down", "exit", "up"}},
               {kOff, kOn, {"enter", "exit"}}};
  for (const auto& drag : drags) {
    InputFeed::Press(0, drag.from);
    Step();
    InputFeed::Move(0, drag.to);
    Step();
    InputFeed::Release(0);
    Run(0.1s);
    EXPECT_EQ(Heard(), drag.heard);
  }
}

TEST_F(Pointer, AHoveringMouseEntersOnceHoweverOftenItClicks) {
  InputFeed::Hover(kOn);
  Step();
  // Hovering alone does not count as being over the interface, although the button has received
  // its enter.
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  TapAt(kOn);
  TapAt(kOn);
  InputFeed::Hover({});
  Run(0.1s);
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "click", "down", "up", "click", "exit"));
}

TEST_F(Pointer, TwoFingersOnOneButtonClickItOnce) {
  InputFeed::Press(0, kOn);
  // The second finger lands on the button too, but adds no events of its own.
  InputFeed::Press(1, kOn + 20.0f);
  Step();
  InputFeed::Release(0);
  InputFeed::Release(1);
  Run(0.1s);
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(Pointer, ALockedButtonStillStopsTouchesAndOneThatLetsThemPassDoesNot) {
  const struct {
    const char* name;
    bool& allowed;
    bool overUi;
  } locks[] = {{"button", button.interactable, true},
               {"group", group.interactable, true},
               {"group's raycasts", group.blocksRaycasts, false},
               {"canvas", canvas.raycasts, false}};
  for (const auto& lock : locks) {
    SCOPED_TRACE(lock.name);
    lock.allowed = false;
    EXPECT_FALSE(ATapClicks());
    EXPECT_EQ(static_cast<bool>(EventSystem::GraphicAt(kOn)), lock.overUi);
    lock.allowed = true;
    EXPECT_TRUE(ATapClicks());
  }
}

TEST_F(Pointer, TheTopmostGraphicThatTakesTouchesGetsThem) {
  // The decoration lies on top but takes no touches, and the backdrop takes them but lies on a
  // lower canvas. The caption does take the touch, which must then pass up to the button that
  // holds it.
  AddPanel(canvas.Host(), "Decoration", Stretched(), kBlack);
  AddBlocker(AddCanvas(Scenes::Root(), "Behind", -1).Host(), "Backdrop", kBlack);
  AddLabel(button.Host(), "Caption", Stretched(), "Go", 40).raycastTarget = true;
  EXPECT_TRUE(ATapClicks());

  // A fully transparent cover still blocks, since taking touches does not depend on being visible.
  AddBlocker(canvas.Host(), "Cover", kClear);
  EXPECT_FALSE(ATapClicks());
}

TEST_F(Pointer, TheTouchAreaFollowsTheScale) {
  button.Host().SetLocalScale(kOne * 2.0f);
  // At double scale the button reaches from 100 to 500, so 450 hits it, which it would not at
  // normal size.
  EXPECT_TRUE(ATapClicks(kOn + 150.0f));
  button.Host().SetLocalScale(kZero);
  EXPECT_FALSE(ATapClicks(kOn));
  // An area scaled to nothing has no usable inverse, so a distant point is tried as well to show
  // that it does not match everywhere.
  EXPECT_FALSE(ATapClicks(kOff));
}

TEST_F(Pointer, ATouchThatHidesWhatItPressesIsOverTheUiInItsFirstFrameAndNeverClicks) {
  button.onPress.Add(button, [this] { holder.SetActive(false); });
  InputFeed::Press(4, kOff);
  InputFeed::Press(7, kOn);
  Step();
  // The button is already hidden by its own press handler, but the answer must reflect what the
  // touch hit when it began. Otherwise game code would take the same touch for one on the world.
  EXPECT_TRUE(EventSystem::IsTouchOverUi(7));
  EXPECT_FALSE(EventSystem::IsTouchOverUi(4));
  EXPECT_FALSE(EventSystem::IsPointerOverUi());

  Step();
  // Showing the button again puts the release back on top of it, so just the forgotten press can
  // prevent a click.
  holder.SetActive(true);
  InputFeed::Release(7);
  Run(0.1s);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("click")));
}

TEST_F(Pointer, APauseEndsAPressWithNoClickAndLeavesOnlyTheDevicesCanvasesAlive) {
  InputFeed::Press(0, kOn);
  Step();
  Application::SetPaused(PauseReason::FullScreenAd, true);
  Run(0.1s);
  InputFeed::Release(0);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("enter", "down", "up", "exit"));

  EXPECT_FALSE(ATapClicks());
  // The game is still paused here. The same tap that failed a line ago now clicks because the
  // canvas is marked as the device's.
  canvas.deviceSide = true;
  EXPECT_TRUE(ATapClicks());
}

TEST_F(Pointer, AButtonDestroyedUnderAFingerIsForgotten) {
  InputFeed::Press(0, kOn);
  Step();
  // This takes the button and the log with it, so the fixture's references to them must not be
  // used after the next frame.
  Destroy(holder);
  Step();
  InputFeed::Release(0);
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

}  // namespace
}  // namespace engine
