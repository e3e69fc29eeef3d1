/*
 * Stands in for the device in a test: a getter answers with the field that the test has set, while
 * a request does nothing but leave a count, a flag, the last value or a list entry to be read
 * later.
 */
#pragma once

#include <vector>

#include "engine/device/device.h"

/// A device whose answers a test sets and whose requests it can read.
struct FakeDevice : engine::Device {
  engine::PlatformKind Kind() const override { return kind; }
  engine::Reachability InternetReachability() override { return reachability; }
  std::string ApplicationId() const override { return "org.example.plainsight"; }
  // Time stands still until the test moves `now`, which starts at the clock's epoch.
  std::chrono::system_clock::time_point WallClock() const override { return now; }
  // Null unless the test lends a bridge, which the test goes on owning.
  engine::AndroidBridge* Android() override { return android; }
  void Vibrate() override { ++vibrations; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void KeepScreenAwake() override { screenKeptAwake = true; }
  void Quit() override { quitWanted = true; }
  void OpenInBrowser(const std::string& url) override { openedUrls.push_back(url); }

  engine::PlatformKind kind = engine::PlatformKind::Desktop;
  engine::Reachability reachability = engine::Reachability::LocalNetwork;
  std::chrono::system_clock::time_point now;
  engine::AndroidBridge* android = nullptr;
  int vibrations = 0;
  int targetFrameRate = 0;
  bool screenKeptAwake = false;
  bool quitWanted = false;
  std::vector<std::string> openedUrls;
};
