/*
 * Checks for each level that has a file that people and the camera do not start in or move through
 * its fixed props. `Scenery` bakes the props into a flat list of triangles, and the tests send
 * straight lines through it: a few inside a standing body, and bundles along each route that a
 * person or the camera takes. An obstacle comes back as the text of its position, so a failed
 * comparison with "" prints where the trouble is.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <glm/gtx/intersect.hpp>

#include "content/levels/level_plan.h"
#include "engine/animation/spline.h"

namespace content {
namespace {

// The distance between samples of a curve. A longer step cuts corners more and could miss a prop
// or hit one that the curve goes round.
constexpr float kCurveStep = 0.4f;

/// The solid triangles of a level's fixed props. Things that move or can be switched off are not among them.
class Scenery {
 public:
  explicit Scenery(const StagePlan& stage) {
    std::vector<SharedModel> chunks = BakeFixedProps(stage.props);
    std::ranges::copy(BakedScenery(stage.location), std::back_inserter(chunks));
    for (const SharedModel& chunk : chunks) {
      const Mesh& mesh = chunk->solid;
      for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        // The last two values are the corners of the triangle's bounding box, kept for the quick
        // test in `Obstacle`.
        triangles.push_back({a, b, c, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
      }
    }
  }

  /// Where the line first found to meet a surface does so, as "x,y,z"; empty when it is clear.
  std::string Obstacle(Vec3 from, Vec3 to) const {
    const Vec3 low = glm::min(from, to), high = glm::max(from, to);
    for (const Triangle& t : triangles) {
      // Skips the triangle when its box and the line's box are apart on some axis. The comparisons
      // are strict, so flat triangles and level lines, whose boxes have no thickness, still count
      // when they touch.
      if (glm::any(glm::lessThan(t.high, low)) || glm::any(glm::greaterThan(t.low, high))) continue;
      Vec2 within;
      float share = 0;
      // The direction is not normalised, so `share` is a fraction of the line: 0 at `from`, 0.5
      // halfway, 1 at `to`. Hits outside that range lie on the ray but beyond the line's ends.
      if (glm::intersectRayTriangle(from, to - from, t.a, t.b, t.c, within, share) && share >= 0 &&
          share <= 1) {
        const Vec3 hit = Lerp(from, to, share);
        return fmt::format("{:.1f},{:.1f},{:.1f}", hit.x, hit.y, hit.z);
      }
    }
    return "";
  }

  /// The same for lines that follow `path` at each of the offsets.
  std::string ObstacleAlong(const std::vector<Vec3>& path, std::span<const Vec3> offsets) const {
    // A path with fewer than two points has no line to test and counts as clear.
    for (std::size_t i = 1; i < path.size(); ++i) {
      for (const Vec3& offset : offsets) {
        if (std::string hit = Obstacle(path[i - 1] + offset, path[i] + offset); !hit.empty()) return hit;
      }
    }
    return "";
  }

 private:
  struct Triangle {
    Vec3 a, b, c, low, high;
  };

  std::vector<Triangle> triangles;
};

std::vector<Vec3> Along(const Spline& curve) {
  std::vector<Vec3> points;
  // A curve of length 1 gives points at 0, 0.4, 0.8 and then 1, as the end is added separately.
  for (float distance = 0; distance < curve.Length(); distance += kCurveStep)
    points.push_back(curve.PointAt(distance));
  points.push_back(curve.PointAt(curve.Length()));
  return points;
}

class Staging : public testing::TestWithParam<int> {
 protected:
  /// A line zigzagging up through the body, which starts above any seat.
  void ExpectRoomFor(const FigurePlan& figure) const {
    // Someone lying down does not fill the upright space that the lines below pass through.
    if (figure.look.idle.starts_with("lie")) return;
    const Vec3 feet = figure.position;
    const std::vector<Vec3> body{
        {-0.15f, 0.62f, 0}, {0.15f, 0.62f, 0}, {0, 0.7f, -0.12f}, {0, 0.8f, 0.12f}, {0, 1.15f, 0}};
    // The roles are swapped here: the zigzag is the path, and the feet are the single offset that
    // moves it into place.
    EXPECT_EQ(scenery.ObstacleAlong(body, {&feet, 1}), "") << Who(figure) << " stands in a prop";
  }

  void ExpectClearWay(const FigurePlan& figure, std::vector<Vec3> way, const char* doing) const {
    const Vec3 body[] = {{0, 0.35f, 0},         {0.18f, 0.8f, 0.18f},   {-0.18f, 0.8f, 0.18f},
                         {0.18f, 0.8f, -0.18f}, {-0.18f, 0.8f, -0.18f}, {0, 1.5f, 0}};
    // The way begins where the figure stands, so the approach to its first point is checked too.
    // With an empty run only that one point is left and nothing is tested.
    way.insert(way.begin(), figure.position);
    EXPECT_EQ(scenery.ObstacleAlong(way, body), "") << Who(figure) << " " << doing << " through a prop";
  }

  void ExpectClearGlide(Vec3 from, const Glide& glide) const {
    const Vec3 lens[] = {{0.2f, 0, 0.2f}, {-0.2f, 0, -0.2f}, {0.2f, 0.2f, -0.2f}, {-0.2f, -0.2f, 0.2f}};
    // A glide without a curve is a straight line to its target. With a curve, only the curve
    // itself is followed and `from` is not used.
    const auto way =
        glide.curve.empty() ? std::vector{from, glide.to.position} : Along(Spline(glide.curve, false));
    EXPECT_EQ(scenery.ObstacleAlong(way, lens), "") << "the camera glides through a prop";
  }

  static std::string Who(const FigurePlan& figure) {
    return fmt::format("whoever starts at {},{}", figure.position.x, figure.position.z);
  }

  // `level` must stay declared before `scenery`, which is built from it.
  const LevelPlan level = LoadLevel(*LoadCampaign(), GetParam() - 1);
  const Scenery scenery{level.stage};
};

TEST_P(Staging, NeitherPeopleNorTheCameraPassThroughProps) {
  for (const ActorPlan& actor : level.stage.actors) ExpectRoomFor(actor);
  Vec3 eye = level.stage.opening.position;
  for (const SegmentPlan& segment : level.segments) {
    // Each glide starts where the one before it ended: `exchange` hands over the old position and
    // stores this glide's target for the next segment.
    ExpectClearGlide(std::exchange(eye, segment.glide.to.position), segment.glide);
    for (const ChaserPlan& chaser : segment.chasers) ExpectClearWay(chaser, chaser.run, "runs");
    for (const PersonPlan& person : segment.people) {
      if (person.role == Role::HiddenThief) continue;
      ExpectRoomFor(person);
      ExpectClearWay(person, person.run, "runs");
      if (!person.stroll.empty())
        ExpectClearWay(person, Along(Spline(person.stroll, person.strollLoops)), "strolls");
    }
  }
}

std::vector<int> LevelNumbers() {
  std::vector<int> numbers;
  // Campaign entries without a level file are left out, as `LoadLevel` would have nothing to read.
  // The values count from 1, which the fixture turns back into an index.
  for (int index = 0; index < LoadCampaign()->LevelCount(); ++index) {
    if (AssetExists(LevelFileName(index))) numbers.push_back(index + 1);
  }
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(Level, Staging, testing::ValuesIn(LevelNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace content
