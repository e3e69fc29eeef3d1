/*
 * Loads the models named on the command line and draws them into one PNG. Without an eye position,
 * each model gets a picture of its own for each turn, with the camera fitted to its size; with
 * one, all models are baked together and seen from that point in each direction. Both ways fill a
 * `Sheet` cell by cell and save it at the end.
 */
#include <fmt/core.h>

#include "desktop/render/gl_context.h"
#include "desktop/render/picture.h"
#include "desktop/render/scene_renderer.h"
#include "options.h"

namespace preview {
namespace {

using namespace engine;

constexpr int kSheetWidth = 1680;
constexpr float kSheetFieldOfView = 28;

/// A picture made of equal cells, filled row by row.
class Sheet {
 public:
  // `count` must be at least 1. Five cells 420 wide give 1680 / 420 = 4 columns and (5 + 3) / 4 =
  // 2 rows; cells left over keep the cleared background.
  Sheet(int count, int cellWidth, int cellHeight)
      : cell{0, 0, cellWidth, cellHeight},
        columns(std::clamp(kSheetWidth / cellWidth, 1, count)),
        context(columns * cellWidth, (count + columns - 1) / columns * cellHeight) {
    glClear(GL_COLOR_BUFFER_BIT);
  }

  desktop::DrawStats Add(const DrawList& list) {
    cell.x = filled % columns * cell.width;
    // OpenGL counts rows of pixels from the bottom, while the sheet fills from the top. In a sheet
    // 840 high with cells of 420, the first row is at y = 420 and the second at 0.
    cell.y = context.rect().height - (filled / columns + 1) * cell.height;
    ++filled;
    // The renderer holds a reference to `stats`, so clearing it here makes the result count this
    // picture alone.
    stats = {};
    renderer.Draw(list, cell);
    return stats;
  }

  void Save(const std::string& path) const { desktop::ReadPixels(context.rect()).SavePng(path); }

 private:
  // The order of these members matters: `columns` sizes the context, the context must exist before
  // the renderer, and the renderer is given `stats`.
  desktop::PixelRect cell;
  int columns;
  int filled = 0;
  desktop::OffscreenContext context;
  desktop::DrawStats stats;
  desktop::SceneRenderer renderer{stats};
};

std::vector<PlacedModel> LoadModels(const Options& options) {
  std::vector<PlacedModel> models;
  for (const std::string& name : options.models) {
    // A name such as "a+b" becomes one model, and so one picture on a contact sheet.
    const SharedModel model = MergeModels(Split(name, '+'), options.palette);
    const Vec3 size = model->bounds().Size();
    fmt::print("{}: {} triangles, {} for its shadow, {} joints, {:.2f} x {:.2f} x {:.2f} m\n", name,
               model->triangleCount(), model->shadow.triangleCount(), model->joints.size() - 1, size.x,
               size.y, size.z);
    models.push_back({model, {}});
  }
  return models;
}

void DrawContactSheet(const Options& options, std::span<const PlacedModel> models) {
  const int count = static_cast<int>(models.size() * options.angles.size());
  // Fewer pictures are drawn larger, in sizes that suit the sheet's width: 3 or 6 pictures at 560
  // make rows of three, 4 at 420 make one row of four.
  const int size = options.size.value_or(count <= 2                     ? 800
                                         : count % 3 == 0 && count <= 6 ? 560
                                         : count <= 12                  ? 420
                                                                        : 280);
  Sheet sheet(count, size, size);
  const SharedModel ground = ParseModel(R"({"parts": [{"disc": 1, "detail": 48, "color": "#F3DDB8"}]})");
  for (const PlacedModel& placed : models) {
    for (const float turn : options.angles) {
      DrawList list;
      const Bounds bounds = placed.model->bounds();
      const Mat4 pose = PoseMatrix(kZero, Euler({0, turn, 0}), kOne);
      const Vec3 center = pose * Vec4(bounds.Center(), 1);
      // Half the diagonal of the bounds, which no turn changes, so a model keeps its scale from
      // picture to picture. The minimum keeps the distance above zero for an empty or tiny model.
      const float radius = std::max(glm::length(bounds.Size()) / 2, 0.01f);
      // Far enough for the radius to fill half the field of view: with a radius of 1 and half of
      // 28 degrees, 1 / tan(14°) is about 4.
      const float distance = radius / std::tan(glm::radians(kSheetFieldOfView / 2));
      const Quat rotation = Euler({options.pitch.value_or(18), 0, 0});
      list.Reset(
          {center - rotation * kForward * distance, rotation, kSheetFieldOfView, distance / 8, distance * 4});
      list.light = options.light;
      // Haze would otherwise depend on how far the camera had to back away from a large model.
      list.light.haze = 0;
      list.light.shadowDistance = distance * 2;
      list.Add(placed.model, pose);
      // The ground lies slightly below the lowest point, so that a flat underside does not flicker
      // against it. The turn is about the vertical axis, so the unturned `min.y` still holds.
      list.Add(ground,
               PoseMatrix({center.x, bounds.min.y - radius / 200, center.z}, {}, Vec3(radius * 1.6f)));
      sheet.Add(list);
    }
  }
  sheet.Save(options.output);
}

void DrawViews(const Options& options, std::span<const PlacedModel> models) {
  const int height = options.size.value_or(960);
  // Portrait cells of 9:16: the default height of 960 gives a width of 540, and three to a row.
  Sheet sheet(static_cast<int>(options.angles.size()), height * 9 / 16, height);
  const std::vector<SharedModel> chunks = BakeModels(models);
  DrawList list;
  list.light = options.light;
  for (const float yaw : options.angles) {
    // `eye` must be set, which `main` checks before it chooses this way of drawing.
    list.Reset({*options.eye, Euler({options.pitch.value_or(5), yaw, 0})});
    for (const SharedModel& chunk : chunks) list.Add(chunk);
    const desktop::DrawStats stats = sheet.Add(list);
    fmt::print("yaw {}: {} triangles in {} draw calls, shadows included\n", yaw, stats.triangles,
               stats.drawCalls);
  }
  sheet.Save(options.output);
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
  try {
    const preview::Options options = preview::ParseOptions(std::span(argv, argc).subspan(1));
    const auto models = preview::LoadModels(options);
    options.eye ? preview::DrawViews(options, models) : preview::DrawContactSheet(options, models);
    return 0;
  } catch (const std::exception& error) {
    // Wrong arguments end up here too, with the usage text as their message.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
