/*
 * Builds meshes from profiles, sizes and outlines, and reworks finished ones. Builders add
 * vertices with their normals first, then join them through AddTriangle, which takes the winding
 * from those normals. Outlines pass through Tidy, whose anticlockwise order puts the outside on
 * the right, where Crease expects it. Stitch joins grids and may be given coinciding points,
 * because triangles without area are dropped.
 */
#include "engine/graphics/primitives.h"

#include <numeric>

namespace engine::primitives {
namespace {

using Index = std::uint32_t;

// Compared with the dot product of two unit normals: a bend of 45 degrees gives 0.71 and is
// smoothed, one of 60 gives 0.5 and is creased.
constexpr float kSmoothBendCosine = 0.64f;  // 50 degrees
constexpr float kTiny = 1e-6f;

Index AddPoint(Mesh& mesh, Vec3 position, Vec3 normal) {
  Vertex vertex{.position = position};
  vertex.SetNormal(normal);
  return mesh.Add(vertex);
}

Vec3 FaceNormal(const Mesh& mesh, Index a, Index b, Index c) {
  const Vec3 origin = mesh.vertices[a].position;
  return glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

/// Winds the triangle to agree with its normals, and drops one that has no area.
void AddTriangle(Mesh& mesh, Index a, Index b, Index c) {
  const Vec3 face = FaceNormal(mesh, a, b, c);
  if (glm::length(face) < kTiny * 0.01f) return;
  const Vec3 outwards = mesh.vertices[a].Normal() + mesh.vertices[b].Normal() + mesh.vertices[c].Normal();
  if (glm::dot(face, outwards) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, Index a, Index b, Index c, Index d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

/// Joins a grid of vertices, listed row by row.
void Stitch(Mesh& mesh, std::span<const Index> grid, size_t columns, bool wrap) {
  for (size_t row = 0; row + columns < grid.size(); row += columns) {
    for (size_t column = 0; column < (wrap ? columns : columns - 1); ++column) {
      // With `wrap` the last column joins the first: of 4 columns, column 3 gets its `b` in column
      // 0.
      const size_t a = row + column, b = row + (column + 1) % columns;
      AddQuad(mesh, grid[a], grid[b], grid[b + columns], grid[a + columns]);
    }
  }
}

std::vector<Index> AllVertices(const Mesh& mesh) {
  std::vector<Index> indices(mesh.vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized({to.y - from.y, from.x - to.x, 0}); }

/// Anticlockwise, with no corner repeated.
std::vector<Vec2> Tidy(std::span<const Vec2> corners) {
  std::vector<Vec2> tidy;
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    // Adds up twice the signed area, which is positive for an anticlockwise outline.
    area += Cross(corners[i], next);
    // Drops a corner equal to its successor, so an outline that ends by repeating its first corner
    // loses the last one.
    if (glm::distance(corners[i], next) > kTiny) tidy.push_back(corners[i]);
  }
  if (area < 0) std::ranges::reverse(tidy);
  return tidy;
}

// `b` can be clipped when the outline turns left or runs straight there and no other corner is in
// the triangle. A corner on the diagonal from `c` to `a` blocks it. A straight `b` passes, and
// AddTriangle drops its flat triangle.
bool IsEar(std::span<const Vec2> corners, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(corners, [&](Vec2 p) {
           return p != a && p != b && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

/// Closes the cut face of a partly turned profile.
void AddEndCap(Mesh& mesh, const Profile& profile, float degrees, float facing) {
  std::vector<Vec2> corners;
  for (const ProfilePoint& point : profile) corners.push_back(point.position);
  // Turning by `degrees - 90` lays the polygon's +x along the direction (sin, 0, cos) that Lathe
  // uses for its columns; a `facing` of -1 mirrors it to look the other way.
  mesh.Append(Polygon(corners), PoseMatrix(kZero, Euler({0, degrees - 90, 0}), {1, 1, facing}));
}

}  // namespace

Profile Crease(std::span<const Vec2> points, bool closed) {
  Profile profile;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 point = points[i];
    Vec2 before = RightOf(points[(i + count - 1) % count], point);
    Vec2 after = RightOf(point, points[(i + 1) % count]);
    // An end of an open line has one neighbour, so the normal that wrapped round to the far end is
    // replaced.
    if (!closed && i == 0) before = after;
    if (!closed && i + 1 == count) after = before;
    if (glm::dot(before, after) > kSmoothBendCosine) {
      profile.push_back({point, glm::normalize(before + after)});
    } else {
      // A crease needs two points in one place, with a normal for each side.
      profile.insert(profile.end(), {{point, before}, {point, after}});
    }
  }
  return profile;
}

void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::radians(Lerp(from, to, static_cast<float>(step) / steps));
    Vec2 direction{std::cos(angle), std::sin(angle)};
    // In floats the cosine of 90 degrees is not quite 0, while Lathe finds poles by comparing x
    // with exactly 0.
    if (std::abs(direction.x) < kTiny) direction.x = 0;
    profile.push_back({center + direction * radius, direction});
  }
}

Mesh Lathe(const Profile& profile, int segments, float arc) {
  const bool whole = arc >= 360;
  // `segments` counts for a full turn: 12 of them over 100 degrees make 3.33, rounded up to 4.
  const int steps = whole ? segments : std::max(2, static_cast<int>(std::ceil(segments * arc / 360)));
  const int columns = whole ? steps : steps + 1;
  // Half a step round, so that a shape of four segments stands square to the axes.
  const float start = whole ? 180.0f / steps : -arc / 2;
  std::vector<Vec3> directions;
  for (int column = 0; column < columns; ++column) {
    const float angle = glm::radians(start + arc * column / steps);
    directions.emplace_back(std::sin(angle), 0, std::cos(angle));
  }
  Mesh mesh;
  std::vector<Index> grid;
  for (const auto& [position, normal] : profile) {
    // A point on the axis that faces straight up or down needs one vertex for the whole ring. A
    // cone's tip keeps one per column, because its normals differ.
    const bool isPole = position.x == 0 && normal.x == 0;
    for (const Vec3& out : directions) {
      const Vec3 point = out * position.x + kUp * position.y;
      const bool shared = isPole && out != directions[0];
      grid.push_back(shared ? grid.back() : AddPoint(mesh, point, out * normal.x + kUp * normal.y));
    }
  }
  Stitch(mesh, grid, columns, whole);
  if (!whole) {
    AddEndCap(mesh, profile, arc / 2, 1);
    AddEndCap(mesh, profile, -arc / 2, -1);
  }
  return mesh;
}

Mesh Box(Vec3 size) {
  Mesh mesh;
  for (int face = 0; face < 6; ++face) {
    Vec3 normal, u, v;
    normal[face % 3] = face < 3 ? 1 : -1;
    // The axes follow in a cycle: face 1 has its normal on y, `u` on z and `v` on x. On faces 3 to
    // 5 the corners run the other way round, which AddTriangle corrects.
    u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
    for (const Vec3& corner : {-u - v, u - v, u + v, v - u})
      AddPoint(mesh, (normal + corner) * size * 0.5f, normal);
    AddQuad(mesh, face * 4, face * 4 + 1, face * 4 + 2, face * 4 + 3);
  }
  return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size * 0.5f - radius;
  // Points per quarter turn, both ends included. With 2 steps the rows stand at 0, 45, 90, 90, 135
  // and 180 degrees; the strip between the two at 90 forms the upright sides.
  const Index quarter = steps + 1;
  // A ball whose eight octants are pulled apart; each seam's points appear on both of its sides.
  const auto angle = [&](Index i) { return (i - i / quarter) * kPi / 2 / steps; };
  constexpr Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  Mesh mesh;
  for (Index row = 0; row < 2 * quarter; ++row) {
    for (Index column = 0; column < 4 * quarter; ++column) {
      // The end rows are forced to 0, since the sine of a float pi is not. Their points then
      // gather at the corners of the bottom and top faces, which are closed after stitching.
      const float reach = row % (2 * quarter - 1) == 0 ? 0 : std::sin(angle(row));
      const Vec3 normal{reach * std::sin(angle(column)), -std::cos(angle(row)),
                        reach * std::cos(angle(column))};
      const Vec2 quadrant = kQuadrants[column / quarter];
      AddPoint(mesh, core * Vec3(quadrant.x, row < quarter ? -1 : 1, quadrant.y) + normal * radius, normal);
    }
  }
  Stitch(mesh, AllVertices(mesh), 4 * quarter, true);
  for (const Index first : {Index{0}, (2 * quarter - 1) * 4 * quarter}) {
    AddQuad(mesh, first, first + quarter, first + 2 * quarter, first + 3 * quarter);
  }
  return mesh;
}

Mesh Polygon(std::span<const Vec2> corners) {
  const std::vector<Vec2> points = Tidy(corners);
  Mesh mesh;
  for (const Vec2& point : points) AddPoint(mesh, {point, 0}, -kForward);
  std::vector<Index> left = AllVertices(mesh);
  // Clips ears until none is left, or until a whole lap finds none because the outline crosses itself.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    const size_t middle = (at + 1) % left.size();
    const Index a = left[at % left.size()], b = left[middle], c = left[(at + 2) % left.size()];
    if (IsEar(points, points[a], points[b], points[c])) {
      AddTriangle(mesh, a, b, c);
      // `at` stays put, so the same `a` is tried with its next neighbour. A square yields two
      // triangles and stops with two corners left.
      left.erase(left.begin() + middle);
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return mesh;
}

Mesh Extrude(std::span<const Vec2> corners, float depth) {
  const Profile outline = Crease(Tidy(corners), true);
  Mesh mesh;
  for (const float z : {-depth / 2, depth / 2}) {
    for (const auto& [position, normal] : outline) AddPoint(mesh, {position, z}, {normal, 0});
  }
  Stitch(mesh, AllVertices(mesh), outline.size(), true);
  const Mesh face = Polygon(corners);
  // Faces and sides share no vertices, which keeps the rim sharp.
  for (const float side : {1, -1}) mesh.Append(face, PoseMatrix({0, 0, -side * depth / 2}, {}, {1, 1, side}));
  return mesh;
}

Mesh Tapered(const Mesh& mesh, Vec2 top) {
  // Change of scale per unit of height: a `top` of 0.5 on a mesh 2 high gives -0.25, so halfway up
  // the scale is 0.75.
  const Vec3 slope = Vec3(top.x - 1, 0, top.y - 1) / std::max(mesh.bounds.Size().y, kTiny);
  Mesh tapered;
  for (Vertex vertex : mesh.vertices) {
    const Vec3 scale = glm::max(kOne + slope * (vertex.position.y - mesh.bounds.min.y), Vec3(0.001f));
    Vec3 normal = vertex.Normal() / scale;
    // Tilts the normal to suit the slope: at scale 1, a normal along x at x = 1 with slope -0.25
    // gains 0.25 upwards. This needs the position from before it is scaled.
    normal.y -= glm::dot(normal, slope * vertex.position);
    vertex.SetNormal(normal);
    vertex.position *= scale;
    tapered.Add(vertex);
  }
  tapered.indices = mesh.indices;
  return tapered;
}

// Each triangle gets three vertices of its own, so the 24 of a Box become 36. Position alone is
// copied from the source; the normal follows the triangle's winding.
Mesh Faceted(const Mesh& mesh) {
  Mesh faceted;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(mesh, mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    for (size_t corner = i; corner < i + 3; ++corner) {
      faceted.indices.push_back(AddPoint(faceted, mesh.vertices[mesh.indices[corner]].position, normal));
    }
  }
  return faceted;
}

}  // namespace engine::primitives
