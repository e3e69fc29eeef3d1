/*
 * Reads the shape of a model part and returns a function that builds its mesh at a requested
 * fineness. ReadShape finds the key that names the shape, and that key's reader checks the numbers
 * at once and captures them by value, so bad input fails on loading and the maker does not depend
 * on the Data. Most round shapes describe a profile and hand it to Turned, which picks a segment
 * count and spins it with Lathe. WithModifiers wraps the result to apply taper and flat shading.
 */
#include "engine/graphics/model_shape.h"

#include "engine/base/data.h"
#include "engine/graphics/primitives.h"

namespace engine {
namespace {

using namespace primitives;

constexpr float kSmallest = 0.0001f;
constexpr float kLargest = 10000;
constexpr size_t kMaxPoints = 256;
/// A higher detail is meant for the round shapes beside the box.
constexpr int kMostCornerSteps = 4;

float ReadLength(const Data& data) { return data.InRange(kSmallest, kLargest); }

template <class Vector>
Vector ReadSize(const Data& data) {
  // Converts the value as a whole, then goes over the items again to hold each one to the
  // permitted lengths.
  const auto size = data.As<Vector>();
  for (const Data& item : data.Items()) ReadLength(item);
  return size;
}

template <class Vector>
std::vector<Vector> ReadPoints(const Data& data, size_t least) {
  std::vector<Vector> points;
  for (const Data& item : data.Items()) points.push_back(item.As<Vector>());
  // Drops repeats that follow each other before counting, so two equal points do not pass for a
  // line. ReadRod relies on this, as a stretch of no length has no direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < least) data.Fail("has too few points");
  if (points.size() > kMaxPoints) data.Fail("has too many points");
  return points;
}

float ReadRounding(const Data& part) { return part.Get("round", 0.0f, 0.0f, kLargest); }

// Picks the number of segments round a shape from its enlarged radius, unless the author gave a
// detail, which is raised to at least 3. A radius of 0.1 at scale 1 gets 8 segments. Coarse meshes
// cap either choice, here at 4.
int Segments(const Fineness& fineness, float radius) {
  const float size = radius * fineness.scale;
  const int bySize = size < 0.03f ? 5 : size < 0.08f ? 6 : size < 0.2f ? 8 : size < 1 ? 12 : 16;
  const int wanted = fineness.detail ? std::max(fineness.detail, 3) : bySize;
  return fineness.coarse ? std::min(wanted, size < 0.2f ? 4 : size < 1 ? 8 : 10) : wanted;
}

// Steps for a quarter turn that match the segments of a full one: 12 segments give 3 steps, 5 give
// 1.
int QuarterSteps(int segments) { return std::max(1, (segments + 1) / 4); }

Mesh Posed(const Mesh& mesh, const Mat4& pose) {
  Mesh posed;
  posed.Append(mesh, pose);
  return posed;
}

/// A shape of revolution whose profile depends on the number of segments.
ShapeMaker Turned(const Data& part, float radius, std::function<Profile(int)> profile, Vec3 stretch = kOne) {
  const float arc = part.Get("arc", 360.0f, 1.0f, 360.0f);
  return [=](const Fineness& fineness) {
    const int segments = Segments(fineness, radius);
    const Mesh mesh = Lathe(profile(segments), segments, arc);
    // The segment count was chosen from `radius`, so a caller that stretches a unit profile must
    // pass the stretched radius.
    return stretch == kOne ? mesh : Posed(mesh, PoseMatrix(kZero, {}, stretch));
  };
}

/// A cylinder with rims rounded by `rounding`; a capsule when that is the whole radius.
Profile Barrel(float radius, float height, float rounding, int steps) {
  const float top = height / 2;
  // Rounding is limited to the radius and to half the height, so the two arcs cannot overlap. A
  // radius of 0.5 and height of 2 with full rounding puts the arc centres on the axis at -0.5 and
  // 0.5.
  rounding = std::min({rounding, radius, top});
  if (rounding == 0) return Crease({{{0, -top}, {radius, -top}, {radius, top}, {0, top}}}, false);
  Profile profile;
  // Without full rounding the arcs start away from the axis, and a point on it closes the flat
  // cap. With full rounding the arc itself reaches the axis.
  if (rounding < radius) profile.push_back({{0, -top}, {0, -1}});
  AddArc(profile, {radius - rounding, rounding - top}, rounding, -90, 0, steps);
  AddArc(profile, {radius - rounding, top - rounding}, rounding, 0, 90, steps);
  if (rounding < radius) profile.push_back({{0, top}, {0, 1}});
  return profile;
}

ShapeMaker ReadBox(const Data& value, const Data& part) {
  return [size = ReadSize<Vec3>(value), rounding = ReadRounding(part)](const Fineness& fineness) {
    if (rounding == 0) return Box(size);
    // Shrunk, so that the sharp stand-in does not shade the rounded edges.
    if (fineness.coarse) return Box(glm::max(size - rounding * 0.6f, size * 0.7f));
    // A detail above the limit falls back to one step rather than to the limit: 3 gives three
    // steps, 12 gives one.
    return RoundedBox(size, rounding, fineness.detail <= kMostCornerSteps ? std::max(fineness.detail, 1) : 1);
  };
}

// Builds a profile of radius 1 and lets Turned stretch it to the three radii. The largest radius
// decides the segments; 12 of them give a sphere 6 steps from pole to pole and a dome 3 from rim
// to top.
ShapeMaker ReadBall(const Data& value, const Data& part, bool half) {
  const Vec3 radii = value.IsList() ? ReadSize<Vec3>(value) : Vec3(ReadLength(value));
  const auto profile = [half](int segments) {
    Profile points;
    // The base faces down and has its own point on the rim, separate from the arc's first, so that
    // the edge between them stays sharp.
    if (half) points = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    AddArc(points, {}, 1, half ? 0 : -90, 90, half ? std::max(2, segments / 4) : std::max(3, segments / 2));
    return points;
  };
  return Turned(part, std::max({radii.x, radii.y, radii.z}), profile, radii);
}

ShapeMaker ReadSphere(const Data& value, const Data& part) { return ReadBall(value, part, false); }
ShapeMaker ReadDome(const Data& value, const Data& part) { return ReadBall(value, part, true); }

ShapeMaker ReadCapsule(const Data& value, const Data& part) {
  const Vec2 size = ReadSize<Vec2>(value);
  return Turned(part, size.x,
                [=](int segments) { return Barrel(size.x, size.y, size.x, QuarterSteps(segments)); });
}

ShapeMaker ReadCylinder(const Data& value, const Data& part) {
  const Vec2 size = ReadSize<Vec2>(value);
  return Turned(part, size.x,
                [=, rounding = ReadRounding(part)](int) { return Barrel(size.x, size.y, rounding, 1); });
}

ShapeMaker ReadCone(const Data& value, const Data& part) {
  const auto items = value.Items();
  if (items.size() != 2 && items.size() != 3) value.Fail("must be [radius, height] or [radius, height, top]");
  const float radius = items[0].InRange(0.0f, kLargest), top = ReadLength(items[1]) / 2;
  const float tip = items.size() == 3 ? items[2].InRange(0.0f, kLargest) : 0;
  // The normal of the slope, at right angles to its run from (radius, -top) to (tip, top). A cone
  // of radius 1 and height 2 with no tip gives (2, 1) before normalizing. The height is above
  // zero, so the vector has a length.
  const Vec2 side = glm::normalize(Vec2(2 * top, radius - tip));
  return Turned(part, std::max(radius, tip), [=](int) {
    // Both rims appear twice, with the normal of the cap and that of the side, which keeps the
    // edges sharp.
    return Profile{{{0, -top}, {0, -1}}, {{radius, -top}, {0, -1}}, {{radius, -top}, side},
                   {{tip, top}, side},   {{tip, top}, {0, 1}},      {{0, top}, {0, 1}}};
  });
}

ShapeMaker ReadRing(const Data& value, const Data& part) {
  const Vec2 size = ReadSize<Vec2>(value);
  return Turned(part, size.x + size.y, [=](int segments) {
    Profile profile;
    // A full circle around the tube's centre, `size.x` from the axis. It takes half as many steps
    // as there are segments, from 4 up to 5 for a thin tube or 8 for a thicker one.
    AddArc(profile, {size.x, 0}, size.y, -180, 180, std::clamp(segments / 2, 4, size.y < 0.05f ? 5 : 8));
    return profile;
  });
}

ShapeMaker ReadLathe(const Data& value, const Data& part) {
  const std::vector<Vec2> points = ReadPoints<Vec2>(value, 2);
  // The widest point sets the segment count for the whole profile.
  const float radius = std::ranges::max(points, {}, [](Vec2 point) { return point.x; }).x;
  return Turned(part, radius, [profile = Crease(points, false)](int) { return profile; });
}

ShapeMaker ReadDisc(const Data& value, const Data& part) {
  const float radius = ReadLength(value);
  // Runs from the rim inwards, the same way as the top cap of a cylinder or cone.
  return Turned(part, radius, [=](int) { return Profile{{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}; });
}

ShapeMaker ReadRod(const Data& value, const Data& part) {
  const float radius = ReadLength(part["radius"]);
  // Here "round" is a yes or no, unlike the length that boxes and cylinders take.
  const float rounding = part.Get("round", false) ? radius : 0;
  return [=, points = ReadPoints<Vec3>(value, 2)](const Fineness& fineness) {
    const int segments = Segments(fineness, radius);
    Mesh mesh;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 from = points[i], to = points[i + 1];
      // Round ends reach one radius past the points, so the centres of the end caps sit exactly on
      // them and neighbouring stretches meet in a ball. Points 2 apart with a radius of 0.1 give a
      // barrel 2.2 long.
      const Profile profile =
          Barrel(radius, Distance(from, to) + 2 * rounding, rounding, QuarterSteps(segments));
      // A lathed shape stands along y, so it is first tipped onto the forward axis, which
      // LookRotation then aims along the stretch.
      const Quat upright = LookRotation(to - from) * Euler({90, 0, 0});
      mesh.Append(Lathe(profile, segments), PoseMatrix((from + to) * 0.5f, upright, kOne));
    }
    return mesh;
  };
}

ShapeMaker ReadExtrude(const Data& value, const Data& part) {
  return [corners = ReadPoints<Vec2>(value, 3), depth = ReadLength(part["depth"])](const Fineness&) {
    return Extrude(corners, depth);
  };
}

// The corners are laid out upright in the xy plane, then pitched: 0 leaves a quad standing, 90
// lays a floor down.
ShapeMaker ReadRectangle(const Data& value, float pitch) {
  return [=, half = ReadSize<Vec2>(value) * 0.5f](const Fineness&) {
    const Mesh upright = Polygon({{-half, {half.x, -half.y}, half, {-half.x, half.y}}});
    return Posed(upright, PoseMatrix(kZero, Euler({pitch, 0, 0}), kOne));
  };
}

ShapeMaker ReadQuad(const Data& value, const Data&) { return ReadRectangle(value, 0); }
ShapeMaker ReadFloor(const Data& value, const Data&) { return ReadRectangle(value, 90); }

ShapeMaker WithModifiers(ShapeMaker shape, const Data& part) {
  Vec2 taper{1, 1};
  if (const Data* top = part.Find("taper")) taper = top->IsList() ? top->As<Vec2>() : Vec2(top->As<float>());
  return [=, shape = std::move(shape), flat = part.Get("flat", false)](const Fineness& fineness) {
    Mesh mesh = shape(fineness);
    // Tapering comes first, so the facets are made from the final form. The coarse mesh is tapered
    // too but skips the facets.
    if (taper != Vec2(1, 1)) mesh = Tapered(mesh, taper);
    if (flat && !fineness.coarse) mesh = Faceted(mesh);
    return mesh;
  };
}

}  // namespace

ShapeMaker ReadShape(const Data& part) {
  using Reader = ShapeMaker (*)(const Data&, const Data&);
  static constexpr std::pair<std::string_view, Reader> kReaders[] = {
      {"box", ReadBox},   {"sphere", ReadSphere}, {"dome", ReadDome},   {"capsule", ReadCapsule},
      {"cone", ReadCone}, {"ring", ReadRing},     {"lathe", ReadLathe}, {"cylinder", ReadCylinder},
      {"disc", ReadDisc}, {"quad", ReadQuad},     {"floor", ReadFloor}, {"extrude", ReadExtrude},
      {"rod", ReadRod}};
  // The first name in table order wins, so a part with both "box" and "sphere" is a box. With no
  // match the empty result tells ReadContents to look for something else.
  for (const auto& [name, read] : kReaders) {
    if (const Data* value = part.Find(name)) return WithModifiers(read(*value, part), part);
  }
  return {};
}

}  // namespace engine
