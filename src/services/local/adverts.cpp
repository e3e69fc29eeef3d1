/*
 * Draws made-up test ads in two shapes, a full-screen poster and a banner. A caller picks a
 * product by turn and hands it over with a frame, which the painters fill with backdrop, picture,
 * words, a test tag and the network's name. The poster moves, by a handler on the device's frame
 * event, while the banner stands still and chooses its layout from the frame's proportions.
 */
#include "services/local/adverts.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "services/local/dialogs.h"

namespace services {

using namespace engine;

namespace {

constexpr Advert kAdverts[] = {
    {"Admiral Quack", "Bath time, under new command.", "ad_duck", Color::Hex(0x19A9D8)},
    {"Orbit Rings", "Doughnuts with a pull of their own.", "ad_doughnut", Color::Hex(0x7A55E0)},
    {"Sock Rocket", "Odd socks, home by teatime.", "ad_rocket", Color::Hex(0xFF7E47)},
};
constexpr Color kTagColor = Color::Hex(0xFFC531);

// The corner radius is half the height, which rounds the ends fully. The poster's tag, 92 high,
// gets a radius of 46 and text of about 57; the banner's, 56 high, gets 28 and about 35.
void AddTag(Object& frame, const Place& place) {
  Object& tag = AddPanel(frame, "TestAdTag", place, kTagColor, place.size.y / 2).Host();
  AddPlainText(tag, "Text", Stretched(), "Test ad", place.size.y * 0.62f, kDeviceInk);
}

/// On the device's clock, since the game's stands still under a poster.
void Animate(Object& rays, Object& product) {
  // The age sits behind a shared pointer, so the handler can advance it without being mutable, and
  // copies of the handler would share one age.
  Application::onDeviceFrame.Add(product, [&rays, &product, age = std::make_shared<float>()](float seconds) {
    *age += seconds;
    rays.SetLocalEuler({0, 0, -12 * *age});
    product.SetLocalEuler({0, 0, 7 * std::sin(*age * 2.6f)});
    // The size swings by 4 percent either way at twice the pace of the tilt, 5.2 against 2.6, so
    // it pulses twice for each full sway.
    product.SetLocalScale(kOne * (1 + 0.04f * std::sin(*age * 5.2f)));
  });
}

}  // namespace

// The size is unsigned, so the remainder stays within the table even for a negative turn. Turn 4
// gives index 1, Orbit Rings.
const Advert& AdvertOfTurn(int turn) { return kAdverts[turn % std::size(kAdverts)]; }

void PaintPoster(Object& frame, const Advert& advert, std::string_view network) {
  const Vec2 centre{0, 220};
  // Later children lie over earlier ones, so the order of these calls is the order of the layers:
  // the rays must come before the plate, and the plate before the product.
  AddPanel(frame, "Backdrop", Stretched(), advert.color);
  Object& rays =
      AddImage(frame, "Rays", At(kMiddle, centre, {2000, 2000}), "rays", kWhite.WithAlpha(0.22f)).Host();
  // A corner of 370 is half of 740, which makes the plate a circle.
  AddPanel(frame, "Plate", At(kMiddle, centre, {740, 740}), kWhite.WithAlpha(0.35f), 370);
  Animate(rays, AddImage(frame, "Product", At(kMiddle, centre, {600, 600}), advert.sprite).Host());
  AddLabel(frame, "Name", Across(kMiddle, -280, 170, 50), advert.name, 140);
  AddLabel(frame, "Slogan", Across(kMiddle, -410, 90, 50), advert.slogan, 62);
  AddTag(frame, At(kTopLeft, {170, -120}, {260, 92}));
  Object& footer = AddPanel(frame, "Footer", Across(kBottom, 75, 150), kDeviceInk).Host();
  AddPlainText(footer, "Text", Stretched({40, 0}),
               fmt::format("A made-up product, from the stand-in for {}", network), 40, kDeviceGrey);
}

void PaintBanner(Object& frame, const Advert& advert, std::string_view network) {
  const Vec2 size = AreaOf(frame).size;
  // A frame higher than half its width gets the picture above the words; a flatter one gets them
  // side by side. 1000 by 600 is tall, 1000 by 150 is not.
  const bool isTall = size.y > size.x / 2;
  AddPanel(frame, "Backdrop", Stretched(), kDeviceInk);
  const Place plate = isTall ? At(kTop, {0, -260}, {400, 400}) : At(kMiddleLeft, {100, 0}, {116, 116});
  AddImage(AddPanel(frame, "Plate", plate, advert.color, 28).Host(), "Product", Stretched(plate.size * 0.08f),
           advert.sprite);
  Object& words =
      AddRect(frame, "Words", isTall ? Across(kBottom, 190, 130, 40) : Stretched({215, 10}, {-30, 0}));
  const auto align = isTall ? Label::Align::Center : Label::Align::Left;
  AddPlainText(words, "Name", Across(kMiddle, 26, 64), advert.name, 50).align = align;
  AddPlainText(words, "Slogan", Across(kMiddle, -28, 48), advert.slogan, 36, kDeviceGrey).align = align;
  const Vec2 corner = isTall ? kBottomRight : kMiddleRight;
  // Tag and network name are stacked around one line, 18 above it and 34 below. In a tall frame
  // that line is 75 above the bottom corner, which puts them at 93 and 41.
  const float lift = isTall ? 75 : 0;
  AddTag(frame, At(corner, {-130, lift + 18}, {170, 56}));
  AddPlainText(frame, "Network", At(corner, {-130, lift - 34}, {200, 40}), std::string(network), 28,
               kDeviceGrey);
}

}  // namespace services
