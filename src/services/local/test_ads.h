#pragma once

#include <functional>

#include "engine/base/color.h"
#include "services/ad_layout.h"
#include "services/local/host.h"
#include "services/toasts.h"

namespace services {

/// How one of the two stand-in networks is faring.
class TestNetwork {
 public:
  TestNetwork(Host& host, Toasts& toasts, const LocalSettings::Ads& road, std::string name)
      : host(host), toasts(toasts), road(road), name(std::move(name)) {}

  /// Calls back after a moment, with the error if nothing was loaded.
  void Load(engine::Callback<const MaybeError&> onComplete) const;
  /// Why a loaded full-screen ad would not show right now, if it would not.
  MaybeError ShowError() const;

  /// What a full-screen ad tells of. All of it comes in a later frame.
  struct Showing {
    bool isRewarded = false;
    std::function<void()> onOpened = [] {};
    std::function<void()> onClicked = [] {};
    std::function<void(bool watchedOut)> onClosed;
  };
  /// Covers the screen and pauses the application until the player closes the ad.
  void ShowFullScreen(const Showing& showing);

  Host& host;
  bool isInitialized = false;

 private:
  friend class TestBanner;

  void AnswerClick(const std::function<void()>& onClicked) const;

  Toasts& toasts;
  const LocalSettings::Ads& road;
  std::string name;
  int turn = 0;
};

/// A banner or rectangle over the running game. Once asked to load, it brings a new ad every half minute.
class TestBanner : public engine::Entity {
 public:
  TestBanner(TestNetwork& network, AdSize size, AdPosition position);
  ~TestBanner() override { engine::Destroy(frame); }

  engine::Event<> onLoaded;
  engine::Event<const Error&> onLoadFailed;
  /// Once for each ad, when it is first seen.
  engine::Event<> onImpression;
  engine::Event<> onClicked;

  void Load();
  void SetVisible(bool visible);
  void SetPosition(AdPosition position);
  /// Shows wherever the ad does not cover its view.
  void SetBackgroundColor(engine::Color color);

 private:
  void OnLoaded(const MaybeError& error);
  void Refresh();

  TestNetwork& network;
  engine::Ref<engine::Object> frame;
  engine::Ref<engine::Object> picture;
  bool isVisible = false;
  bool wasSeen = false;
};

}  // namespace services
