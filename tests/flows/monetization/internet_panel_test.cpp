// The no-internet overlay's OK button, on a desktop and on a fake Android phone.

#include "game/monetization/panels/internet_panel.h"
#include "game/audio/audio_fixture.h"

namespace game {
namespace {

using engine::Reachability;

/// Keeps the books of what the game asks of Android's classes, and of what it lets go of.
struct FakeAndroid : engine::AndroidBridge {
  // Every object the fake gives out is a Handle, and its destructor adds to released, so a test
  // can count how many the game let go. It holds a reference to the FakeAndroid, which must
  // therefore outlive it.
  struct Handle : JavaObject {
    Handle(FakeAndroid& android, std::string what) : android(android), what(std::move(what)) {}
    ~Handle() override { ++android.released; }
    void Call(std::string_view method, const JavaObject& argument) override {
      // The cast holds only for arguments this same fake made. A call is recorded as text in the
      // form object.method(argument), which lets a test compare a whole call as one string.
      android.calls.push_back(
          fmt::format("{}.{}({})", what, method, static_cast<const Handle&>(argument).what));
    }
    FakeAndroid& android;
    std::string what;
  };

  std::unique_ptr<JavaObject> PlayerField(std::string_view field) override {
    if (fails) throw std::runtime_error("no activity");
    return std::make_unique<Handle>(*this, std::string(field));
  }
  std::unique_ptr<JavaObject> NewObject(std::string_view className, std::string_view argument) override {
    return std::make_unique<Handle>(*this, fmt::format("new {}({})", className, argument));
  }

  std::vector<std::string> calls;
  int released = 0;
  bool fails = false;
};

class NoInternet : public WithAudio {
 protected:
  // The phone is offline before Build runs, so the first Step already finds no network and has to
  // bring up the overlay that is built inactive.
  NoInternet() {
    device.kind = engine::PlatformKind::Android;
    device.android = &android;
    device.reachability = Reachability::NotReachable;
    Build([this](Object& root) {
      panel = root.Add<InternetPanel>();
      overlay = root.AddChild("Overlay");
      overlay->SetActive(false);
      panel->internetPanel = overlay;
    });
    Step();
  }
  // The members of this class are destroyed before those of its base. The application goes first,
  // while the fake bridge that device.android points to still exists.
  ~NoInternet() override { app.reset(); }

  void TapOk() {
    panel->OnOkInternetConnectionPanel();
    Step();
  }

  FakeAndroid android;
  Ref<InternetPanel> panel;
  Ref<Object> overlay;
};

TEST_F(NoInternet, OkWhileOfflineOpensTheWifiSettingsAndLeavesTheOverlayUp) {
  ASSERT_TRUE(overlay->IsActiveSelf());
  TapOk();
  EXPECT_THAT(
      android.calls,
      testing::ElementsAre(
          "currentActivity.startActivity(new android.content.Intent(android.settings.WIFI_SETTINGS))"));
  // Two handles were made, currentActivity and the new Intent, and both are gone once the tap has
  // been handled.
  EXPECT_EQ(android.released, 2);
  EXPECT_TRUE(overlay->IsActiveSelf());
  EXPECT_THAT(speaker.started, testing::Contains("ButtonClickpop"));
}

TEST_F(NoInternet, AFailedWifiRequestIsLoggedAndThePlayerMayTryAgain) {
  android.fails = true;
  TapOk();
  // PlayerField throws before a call can be recorded, so the single call counted at the end comes
  // from the second tap.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no activity")));
  EXPECT_TRUE(overlay->IsActiveSelf());
  android.fails = false;
  TapOk();
  EXPECT_EQ(android.calls.size(), 1);
}

TEST_F(NoInternet, OnADesktopOkOnlyClicksUntilTheNetworkIsBack) {
  device.kind = engine::PlatformKind::Desktop;
  device.android = nullptr;
  TapOk();
  EXPECT_TRUE(overlay->IsActiveSelf());
  EXPECT_THAT(android.calls, testing::IsEmpty());

  device.reachability = Reachability::CarrierData;
  Run(1s);
  // The network's return alone does not close the overlay; it takes another tap on OK.
  EXPECT_TRUE(overlay->IsActiveSelf());
  TapOk();
  EXPECT_FALSE(overlay->IsActiveSelf());
  Run(1s);
  EXPECT_FALSE(overlay->IsActiveSelf());
}

}  // namespace
}  // namespace game
