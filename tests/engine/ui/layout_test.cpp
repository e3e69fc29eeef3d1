/*
 * Checks where interface rectangles end up on screen and what is drawn of them. The tests build
 * objects under one canvas, run a frame so that layout can take effect, and then compare edges,
 * drawing order, opacity or fill with figures worked out by hand. Positions are in the canvas's
 * units and not in pixels, and the first test shows how the two relate.
 */
#include "engine/device/display.h"
#include "engine/ui/builder.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class UiLayout : public EngineTest {
 protected:
  /// Left, bottom, right and top, in screen units.
  static std::array<float, 4> Edges(const Object& object) {
    // The area is in the object's own space, so both corners go through its transform. Min and max
    // stay the true edges only while the object is not rotated.
    const Area area = AreaOf(object);
    const Vec3 min = object.ToWorld({area.min, 0}), max = object.ToWorld({area.Max(), 0});
    return {min.x, min.y, max.x, max.y};
  }

  Object& canvas = AddCanvas(Scenes::Root(), "Canvas").Host();
};

TEST_F(UiLayout, RectanglesKeepToTheirAnchorsWhenTheWindowChangesShape) {
  // The position is that of the centre, measured from the anchor: 100 left and 50 down with a size
  // of 200 by 100 puts the rectangle exactly into the corner.
  Object& corner = AddRect(canvas, "Corner", At(kTopRight, {-100, -50}, {200, 100}));
  Object& sheet = AddRect(canvas, "Sheet", Stretched({40, 60}));
  Object& footer = AddRect(sheet, "Footer", Across(kBottom, 50, 100, 10));

  // The canvas is at least 1080 by 1920 units and grows in one direction. A window of 750 by 1000
  // is wider than that shape, so the height stays 1920 and the width becomes 1920 * 0.75 = 1440.
  // One of 360 by 900 is narrower, so the height grows to 1080 * 2.5 = 2700.
  const std::pair<Vec2, Vec2> pixelsAndUnits[] = {
      {{540, 960}, {1080, 1920}}, {{750, 1000}, {1440, 1920}}, {{360, 900}, {1080, 2700}}};
  for (const auto& [pixels, units] : pixelsAndUnits) {
    Screen::Fit(pixels);
    Step();
    const auto near = [](std::array<float, 4> edges) {
      return testing::Pointwise(testing::FloatNear(0.01f), edges);
    };
    EXPECT_THAT(Edges(corner), near({units.x - 200, units.y - 100, units.x, units.y}));
    EXPECT_THAT(Edges(sheet), near({40, 60, units.x - 40, units.y - 60}));
    // The footer is anchored to the sheet and not to the canvas: 40 + 10 gives its left edge and
    // 60 its bottom.
    EXPECT_THAT(Edges(footer), near({50, 60, units.x - 50, 160}));
  }
}

TEST_F(UiLayout, ARowClosesUpAroundItsCentreWhenAChildIsHidden) {
  Object& row = AddRect(canvas, "Row", At(kBottomLeft, {500, 100}, {0, 100}));
  Row& layout = row.Add<Row>();
  layout.spacing = 10;
  layout.padding = 20;
  for (const float width : {100, 50, 200}) AddRect(row, "Child", At(kMiddle, {}, {width, 100}));
  Step();
  // The row began with width 0 and sizes itself: 350 for the children, 20 for two gaps and 40 for
  // padding make 410, or 205 to each side of 500.
  EXPECT_THAT(Edges(row), testing::ElementsAre(295, 50, 705, 150));
  EXPECT_THAT(Edges(row.Child(1)), testing::ElementsAre(425, 50, 475, 150));

  row.Child(1).SetActive(false);
  Step();
  // Without the middle child one gap goes too, so the width is 300 + 10 + 40 = 350. The row now
  // starts at 325 and its first child at 345.
  EXPECT_THAT(Edges(row.Child(0)), testing::ElementsAre(345, 50, 445, 150));
  EXPECT_THAT(Edges(row.Child(2)), testing::ElementsAre(455, 50, 655, 150));
}

TEST_F(UiLayout, CanvasesAreDrawnInSortOrderAndGroupsFadeWhatIsBelowThem) {
  AddPanel(AddCanvas(Scenes::Root(), "Behind", -1).Host(), "Backdrop", Stretched(), kBlack);
  Object& outer = AddPanel(canvas, "Outer", Stretched(), kWhite).Host();
  outer.Add<CanvasGroup>().alpha = 0.5f;
  AddPanel(outer, "Inner", Stretched(), kWhite).Host().Add<CanvasGroup>().alpha = 0.5f;
  AddPanel(outer, "FadedOut", Stretched(), kWhite).Host().Add<CanvasGroup>().alpha = 0;
  AddPanel(outer, "Hidden", Stretched(), kWhite).Host().SetActive(false);
  Step();

  std::vector<std::pair<std::string, float>> drawn;
  for (const Canvas* each : Canvas::All()) {
    each->ForEachVisible(
        [&](const Graphic& graphic, float alpha) { drawn.emplace_back(graphic.Host().name, alpha); });
  }
  using testing::Pair;
  // Behind was added last but has the lower sort order, so it comes first. Inner gets 0.5 * 0.5
  // from its own group and the one above. A graphic faded to 0 is left out just like an inactive
  // one.
  EXPECT_THAT(drawn, testing::ElementsAre(Pair("Backdrop", 1), Pair("Outer", 0.5f), Pair("Inner", 0.25f)));
}

TEST_F(UiLayout, ASliderNeverFillsItsBarBeyondTheEnds) {
  Slider& slider = canvas.Add<Slider>();
  slider.fill = AddPanel(canvas, "Fill", Stretched(), kWhite);
  for (const auto& [value, filled] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {7.0f, 1.0f}}) {
    slider.SetValue(value);
    // No frame is run in between, so SetValue has to update the fill itself.
    EXPECT_EQ(slider.fill->fillAmount, filled);
  }
}

}  // namespace
}  // namespace engine
