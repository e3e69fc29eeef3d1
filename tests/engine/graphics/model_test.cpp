/*
 * Parses, merges and bakes models from short JSON texts and checks the meshes, joints, colours and
 * error messages that come out. Solids are judged by their volume, which one number can check for
 * many shapes. Where models include each other, scratch files are written for the length of a test
 * and named with "../" from the models folder. The last test loads the real model files, so a
 * mistake in one of them fails here as well.
 */
#include "engine/graphics/model.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/assets.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A model file that exists for the length of a test.
struct ScratchModel {
  // The file lands beside the models folder and not in it. Models can still reach it as "../name",
  // while the test that walks all shipped files does not come across it.
  ScratchModel(const std::string& name, std::string_view text)
      : path(AssetPath("models/../" + name + ".json")) {
    std::ofstream(path) << text;
  }
  ~ScratchModel() { std::filesystem::remove(path); }

  std::string path;
};

SharedModel Parts(const std::string& parts) { return ParseModel(R"({"parts": [)" + parts + "]}"); }

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift away from the origin does not change the sum for a closed surface but does for one
    // with a hole. Without it, a missing face in a plane through the origin would go unnoticed.
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(1, 2, 3); };
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin; one that
    // faces inwards counts the other way.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwardsAlsoInAMirror) {
  // A box tapered to 0 is a pyramid: 1 * 3 * 1 / 3 = 1. The capsule of height 3 is a ball, 4/3 pi,
  // plus a cylinder 1 high, pi. The ring's half circle is 2 pi long, and 0.707 is the area of an
  // octagon of radius 0.5. The lathe turns a cylinder of 8 pi with a pit of pi in its top, and the
  // extruded square has a notch of area 1, so 3 * 2 = 6.
  const std::pair<std::string, float> shapes[] = {
      {R"("box": [1,2,3])", 6},
      {R"("box": [2,2,2], "round": 0.05)", 8},
      {R"("box": [1,3,1], "taper": 0)", 1},
      {R"("sphere": [1,2,1])", kPi * 8 / 3},
      {R"("dome": 1, "flat": true)", kPi * 2 / 3},
      {R"("capsule": [1,3])", kPi * 7 / 3},
      {R"("cylinder": [1,2], "arc": 90)", kPi / 2},
      {R"("cone": [1,3])", kPi},
      {R"("ring": [2,0.5], "arc": 180)", 2 * kPi * 0.707f},
      {R"("lathe": [[0,0],[2,0],[2,2],[1,2],[1,1],[0,1]])", kPi * 7},
      {R"("rod": [[0,0,0],[0,2,0],[2,2,0]], "radius": 1)", kPi * 4},
      {R"("extrude": [[0,0],[0,2],[1,1],[2,2],[2,0]], "depth": 2)", 6}};
  for (const auto& [shape, volume] : shapes) {
    // The mirrored copy doubles the volume only if its triangles are turned round too; otherwise
    // the two halves would cancel out to 0. The high detail keeps flat facets within 3 % of the
    // true curves.
    const SharedModel pair = Parts("{" + shape + R"(, "detail": 64, "mirror": "x"})");
    EXPECT_NEAR(Volume(pair->solid), 2 * volume, volume * 0.03f) << shape;
  }
}

TEST(Model, ErrorsNameTheField) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"box": [1,0,1]})", "parts[0].box[1] must be from"},
      {R"({"sphere": 1, "colour": "#FFFFFF"})", "parts[0].colour is not a known field"},
      {R"({"parts": [{"sphere": 1, "color": "wall"}]})", "parts[0].parts[0].color names \"wall\""},
      {R"({"blob": 1})", "parts[0] must be a shape"},
      {R"({"model": "no/such"})", "parts[0].model names models/no/such.json"},
      {R"({"sphere": 1, "mirror": "xx"})", "parts[0].mirror"},
      {R"({"sphere": 1, "repeat": [999,999,999], "step": [1,1,1]})", "parts[0].repeat makes too many"},
      {R"({"around": 9999, "parts": [{"around": 9999, "parts": []}]})", "is too large"},
      {R"({"joint": "spoke#", "around": 30})", "too many joints"},
      {R"({"model": "../loop"})", "loop.json: parts[0].model makes the model include itself"}};
  // This file includes itself, which must end in an error and not in endless loading.
  const ScratchModel loop("loop", R"({"parts": [{"model": "../loop"}]})");
  for (const auto& [part, message] : cases) {
    EXPECT_THAT([&] { Parts(part); }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }
}

TEST(Model, OverridesReachIncludedFilesAndDefaultsDoNot) {
  const ScratchModel door("door",
                          R"({"palette": {"wood": "#010101"}, "parts": [{"quad": [1,1], "color": "wood"}]})");
  const char* house = R"({"palette": {"wood": "#020202"}, "parts": [
      {"model": "../door"}, {"model": "../door", "palette": {"wood": "#030303"}}]})";
  const auto reds = [](const SharedModel& model) {
    return std::pair<int, int>(model->solid.vertices.front().color[0], model->solid.vertices.back().color[0]);
  };
  // The first door keeps its own default of 1, as the house's default of 2 does not reach into it.
  // The second is given 3 by the part that includes it.
  EXPECT_EQ(reds(ParseModel(house)), std::pair(1, 3));
  // An override from outside does reach the first door, which turns 4, but the 3 stated at the
  // second door still wins.
  EXPECT_EQ(reds(ParseModel(house, {{"wood", Color::Hex(0x040404)}})), std::pair(4, 3));
}

TEST(Model, MergedFilesShareJointsOnBothSidesOfAMirror) {
  const ScratchModel body("body", R"({"parts": [{"joint": "armL", "at": [-1,2,0], "mirror": "x"}]})");
  const ScratchModel glove("glove", R"({"parts": [
      {"joint": "armL", "mirror": "x", "parts": [{"box": [1,1,1], "at": [-2,0,0]}]}]})");
  const SharedModel model = MergeModels({"../body", "../glove"});
  // The glove gives its joint no position, so its box is placed by the body's: -1 - 2 = -3 on the
  // left and 3 on the mirrored right, where "armL" has become "armR".
  ASSERT_EQ(model->joints.size(), 3);
  EXPECT_EQ(model->joints[2].name, "armR");
  EXPECT_EQ(model->joints[1].bounds->Center(), Vec3(-3, 2, 0));
  EXPECT_EQ(model->joints[2].bounds->Center(), Vec3(3, 2, 0));
}

TEST(Model, BakingKeepsEveryTriangleInCompactChunks) {
  const SharedModel ball = Parts(R"({"sphere": 1})");
  std::vector<PlacedModel> row;
  for (int i = 0; i < 100; ++i) row.push_back({ball, PoseMatrix({i * 3, 0, 0}, {}, kOne)});
  int triangles = 0, shadowTriangles = 0;
  for (const SharedModel& chunk : BakeModels(row)) {
    triangles += chunk->triangleCount();
    shadowTriangles += chunk->shadow.triangleCount();
    // The row is about 299 units long, so it has to be split into several chunks, yet no triangle
    // may be lost or doubled at the seams.
    EXPECT_LT(chunk->bounds().Size().x, 100);
  }
  EXPECT_EQ(triangles, 100 * ball->triangleCount());
  EXPECT_EQ(shadowTriangles, 100 * ball->shadow.triangleCount());
}

TEST(Model, EveryShippedFileLoads) {
  const std::filesystem::path folder = AssetPath("models/");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_directory()) continue;
    // LoadModel takes a name relative to the models folder and without an extension, so the path
    // is cut down to that.
    EXPECT_NO_THROW(LoadModel(file.path().lexically_relative(folder).replace_extension().string()));
  }
}

}  // namespace
}  // namespace engine
