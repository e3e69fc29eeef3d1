/*
 * Puts five ad formats on a single test network: three full-screen ones share one class, and two
 * view formats share another. Each format has its own name, revenue and record of units, so the
 * same unit name in two formats does not clash.
 */
#pragma once

#include <map>
#include <set>

#include "services/local/test_ads.h"
#include "services/mediation.h"

namespace services {

class LocalAnalytics;

/// The first ad network, filled with test ads.
class LocalMediation final : public MediationSdk {
 public:
  LocalMediation(Host& host, Toasts& toasts, LocalAnalytics& analytics);

  void SetHasUserConsent(bool consent) override;
  void Initialize() override;

  MediatedFullScreenFormat& Interstitial() override { return interstitial; }
  MediatedFullScreenFormat& Rewarded() override { return rewarded; }
  MediatedFullScreenFormat& AppOpen() override { return appOpen; }
  MediatedViewFormat& Banner() override { return banner; }
  MediatedViewFormat& MRec() override { return rectangle; }

 private:
  /// What a format is called, and what it pays for one impression.
  struct Offer {
    const char* format;
    double revenue;

    // For unit "a", the rewarded offer gives "a", "REWARDED", "TestNetwork" and 0.015.
    MediatedAd For(const std::string& unit) const { return {unit, format, "TestNetwork", revenue}; }
  };

  class FullScreen final : public MediatedFullScreenFormat {
   public:
    FullScreen(TestNetwork& network, Offer offer, bool isRewarded = false)
        : network(network), offer(offer), isRewarded(isRewarded) {}

    bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
    void Load(const std::string& unit) override;
    void Show(const std::string& unit) override;

   private:
    TestNetwork& network;
    Offer offer;
    bool isRewarded;
    // Units whose load has not been answered yet; it keeps a second request from starting.
    std::set<std::string> loading;
    // Units loaded and not yet used up by Show.
    std::set<std::string> ready;
  };

  class Views final : public MediatedViewFormat {
   public:
    Views(TestNetwork& network, Offer offer, AdSize size) : network(network), offer(offer), size(size) {}

    void Create(const std::string& unit, AdPosition position) override;
    void SetBackgroundColor(const std::string& unit, engine::Color color) override;
    void Show(const std::string& unit) override;
    void Hide(const std::string& unit) override;
    // Erasing runs the banner's destructor, which destroys its frame on the screen. An unknown
    // unit changes nothing.
    void Destroy(const std::string& unit) override { views.erase(unit); }

   private:
    TestBanner* Find(const std::string& unit);

    TestNetwork& network;
    Offer offer;
    AdSize size;
    // A map keeps its elements in place, which matters because the banners hand out callbacks
    // bound to their own address.
    std::map<std::string, TestBanner> views;
  };

  LocalAnalytics& analytics;
  // Declared before the formats, which hold references to it, so it is also destroyed after them
  // and their banners.
  TestNetwork network;
  FullScreen interstitial{network, {"INTER", 0.008}};
  FullScreen rewarded{network, {"REWARDED", 0.015}, true};
  FullScreen appOpen{network, {"APPOPEN", 0.005}};
  Views banner{network, {"BANNER", 0.0002}, AdSize::FullWidthAdaptive};
  Views rectangle{network, {"MREC", 0.0005}, AdSize::MediumRectangle};
};

}  // namespace services
