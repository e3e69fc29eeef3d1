#pragma once

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"

// The game's look, as pieces to put screens together from; see also engine/ui/builder.h.
//
//     Object& screen = AddScreen(canvas, "ShopPanel");
//     Object& card = AddCard(screen, "SHOP", {840, 700});
//     AddTextButton(card, "BuyButton", At(kBottom, {0, 160}, kWideButton), "BUY").onClick.Add(shop,
//     &Shop::Buy);
namespace content {

using namespace engine;

inline constexpr Color kInk = Color::Hex(0x23263A);
inline constexpr Color kGo = Color::Hex(0x35C46A);
inline constexpr Color kNeutral = Color::Hex(0x2F8FFF);
inline constexpr Color kReward = Color::Hex(0xFFC531);
inline constexpr Color kDanger = Color::Hex(0xE8384F);
inline constexpr Color kScan = Color::Hex(0x38F2D0);
inline constexpr Color kPaper = Color::Hex(0xFFF6E8);
inline constexpr Color kOff = Color::Hex(0x8E96B8);
/// Behind a panel that covers the level.
inline constexpr Color kDim = Color::Hex(0x1B2A6B, 0.82f);
/// Behind something that must be read against the level.
inline constexpr Color kShade = kInk.WithAlpha(0.72f);

/// The bottom of the screen that stays free for the banner.
inline constexpr float kBannerHeight = 150;
inline constexpr Vec2 kSquareButton{148, 156};
inline constexpr Vec2 kWideButton{600, 190};
inline const Place kTopLeftButton = At(kTopLeft, {112, -120}, kSquareButton);
/// Where a screen's one obvious next step goes.
inline const Place kMainButton = At(kBottom, {0, kBannerHeight + 170}, kWideButton);

/// A whole screen, switched off. It stops every touch and reports each showing to analytics.
Object& AddScreen(Object& parent, std::string name, Color backdrop = kDim);

/// Makes `face` a button that moves under the pointer and reports its clicks to analytics, like all those
/// below. The pointer stops the tweens of a button's object, so animate a holder around it.
Button& MakeLivelyButton(Graphic& face);
/// Rounded, with a lip, and with nothing on it.
Button& AddButton(Object& parent, std::string name, const Place& place, Color color);
/// Paints a button made by `AddButton` anew.
void SetButtonColor(Button& button, Color color);
/// Its label is the child "Caption".
Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text,
                      Color color = kGo);
/// Its image is the child "Icon". A caption goes below it.
Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string sprite,
                      Color color = kNeutral, std::string caption = {});
/// For whatever plays an ad: the text follows a film icon.
Button& AddAdButton(Object& parent, std::string name, const Place& place, std::string text,
                    Color color = kReward);

/// A title on a banner whose tails reach 100 beyond each side. Returns the banner's object.
Object& AddRibbon(Object& parent, std::string name, const Place& place, std::string text,
                  Color color = kDanger);
/// A sheet of paper in the middle of the screen that pops in, with a ribbon across its top edge.
Object& AddCard(Object& parent, std::string title, Vec2 size, Color ribbonColor = kNeutral);
/// Dark, wrapped text with no outline, for paper.
Label& AddParagraph(Object& parent, std::string name, const Place& place, std::string text,
                    float fontSize = 52);
/// In the top right corner. Returns the amount, whose object's parent is the badge.
Label& AddCashBadge(Object& parent, std::string name);
/// Returns the fill, which starts empty.
Image& AddProgressBar(Object& parent, std::string name, const Place& place, Color color = kGo);
/// A slowly turning sunburst.
Image& AddRays(Object& parent, const Place& place, Color color = kWhite.WithAlpha(0.16f));

/// Calls `handler` each time `object` comes on screen (with true) or leaves it. A handler captures only
/// values and `Ref`s.
void OnVisibility(Object& object, std::function<void(bool shown)> handler);
void WhenShown(Object& object, std::function<void()> handler);
/// Calls `refresh` before each picture in which `object` is shown, to keep it in step with something.
void KeepUpToDate(Object& object, std::function<void()> refresh);

/// Plays what `make` makes, on unscaled time, from each showing of `object` until it is hidden.
void WhileShown(Object& object, std::function<Tween(TweenMaker, Ref<Object>)> make);
/// Springs from nothing whenever it is shown.
void PopInWhenShown(Object& object, float delay = 0);
/// Swells and shrinks, to draw the eye.
void Breathe(Object& object);
/// Moves by `offset` and back, over and over.
void Bob(Object& object, Vec2 offset, float seconds = 0.5f);

}  // namespace content
