/*
 * Turns model files into meshes, joints and halos. A builder walks each file: AddFile sets up the
 * palette, AddPart places the copies, and AddContents enters a joint, adds the shape and goes on
 * to inner parts and included files. Each copy gets its own context, so what a part changes
 * reaches only what is inside it. Vertices end up in the model's space, tagged with their joint.
 * Loaded and merged models go through a cache, while parsed text builds a new model each time.
 */
#include "engine/graphics/model.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/graphics/model_file.h"

namespace engine {
namespace {

constexpr int kMaxParts = 200000;
constexpr int kMaxTriangles = 500000;

AssetCache<Model> models;

/// Deepens the hue as it darkens; merely scaling a pastel would turn it muddy.
Color Darkened(Color color, float shade) {
  const Color hue = color * (1 / std::max({color.r, color.g, color.b, 0.001f}));
  // At shade 0.5, (0.8, 0.4, 0.4) becomes (0.4, 0.15, 0.15), where plain scaling would give (0.4,
  // 0.2, 0.2).
  return color * Lerp(hue, kWhite, shade) * shade;
}

Color Resolve(const Paint& paint, const Palette& palette) {
  const Color color = paint.name.empty() ? paint.color : palette.at(paint.name);
  // Up to 1 a shade darkens; beyond it the colour moves towards white, a quarter of the way at
  // 1.25. Alpha stays as it was.
  return (paint.shade <= 1 ? Darkened(color, paint.shade) : Lerp(color, kWhite, paint.shade - 1))
      .WithAlpha(color.a);
}

bool IsWorthAShadow(Vec3 size) {
  std::array sides{size.x, size.y, size.z};
  std::ranges::sort(sides);
  // From thinnest to longest: a rod of 0.05 by 0.05 by 2 fails on its middle side, and a sheet
  // without thickness on its first.
  return sides[0] > 0.001f && sides[1] >= 0.06f && sides[2] >= 0.22f;
}

float Progress(Vec3 point, ModelPart::Fade::End end) {
  using enum ModelPart::Fade::End;
  if (end == Rim) return std::hypot(point.x, point.z);
  return end == Back ? point.z : end == Top ? point.y : -point.y;
}

void Fade(Mesh& mesh, Color from, Color to, ModelPart::Fade::End end) {
  if (mesh.empty()) return;
  const auto progress = [end](const Vertex& vertex) { return Progress(vertex.position, end); };
  const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, progress);
  // The floor avoids dividing by zero: a mesh that is flat in this direction takes the first
  // colour throughout.
  const float start = progress(first), length = std::max(progress(last) - start, 0.0001f);
  for (Vertex& vertex : mesh.vertices)
    vertex.color = ColorBytes(Lerp(from, to, (progress(vertex) - start) / length));
}

/// Where a part's contents go, in the model's space.
struct Frame {
  Mat4 pose;
  Quat rotation;       ///< The turns in `pose`, free of scale and mirroring.
  Vec3 mirror = kOne;  ///< Which of the frame's own axes are reversed.

  void Mirror(Vec3 signs) {
    pose *= PoseMatrix(kZero, {}, signs);
    mirror *= signs;
  }

  void Move(Vec3 position, Quat turn, Vec3 scale) {
    pose *= PoseMatrix(position, turn, scale);
    // In a mirrored frame some turns run the other way: reversed in x, one about y changes sign
    // and one about x does not.
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * mirror * (mirror.x * mirror.y * mirror.z);
    rotation *= Quat(turn.w, axis);
    mirror *= glm::sign(scale);
  }

  Vec3 Scale() const { return {glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])}; }
};

/// What a part hands down to the parts inside it.
struct Context {
  Frame frame;
  int joint = 0;
  int number = 0;
  Color color;
  bool glow = false;
  std::optional<bool> shadow;
  int detail = 0;
  // Both point at palettes held by calls still running, so a context must not outlive the walk.
  const Palette* overrides = nullptr;
  const Palette* palette = nullptr;
};

class ModelBuilder {
 public:
  void Add(const ModelFile& file, const Palette& overrides) {
    path = file.path;
    AddFile(file, overrides, {});
  }

  Model Finish() { return std::move(model); }

 private:
  void AddFile(const ModelFile& file, const Palette& overrides, Context context) {
    Palette palette = overrides;
    // Overrides are in first, and an entry never replaces one. A paint that names another finds
    // only the overrides and the entries before it.
    for (const auto& [name, paint] : file.palette) palette.try_emplace(name, Resolve(paint, palette));
    context.overrides = &overrides;
    context.palette = &palette;
    for (const ModelPart& part : file.parts) AddPart(part, context);
  }

  void AddPart(const ModelPart& part, Context context) {
    context.glow = part.glow.value_or(context.glow);
    if (part.shadow) context.shadow = part.shadow;
    if (part.detail) context.detail = part.detail;
    for (const ModelPart::Copy& copy : part.copies) {
      // Counts copies over all the files of this model. Triangles are checked before a copy is
      // added, so the last one may pass the limit.
      if (++partCount > kMaxParts || model.triangleCount() > kMaxTriangles) Fail("is too large");
      Context inner = context;
      inner.frame.Mirror(copy.mirror);
      // Turned before it is moved, a copy swings round the outer origin: at position (1, 0, 0),
      // turns of 90 degrees about y form a ring of radius 1.
      inner.frame.Move(kZero, copy.turn, kOne);
      inner.frame.Move(part.position.value_or(kZero) + copy.offset, part.rotation, part.scale);
      if (part.copies.back().number > 0) inner.number = copy.number;
      if (!part.paints.empty())
        inner.color = Resolve(part.paints[copy.stripe % part.paints.size()], *context.palette);
      AddContents(part, inner);
    }
  }

  void AddContents(const ModelPart& part, Context& context) {
    if (!part.joint.empty()) EnterJoint(part, context);
    if (part.shape) AddShape(part, context);
    if (part.haloRadius > 0) {
      const Frame& frame = context.frame;
      model.halos.push_back({frame.pose[3], part.haloRadius * frame.Scale().x, context.color, context.joint});
    }
    for (const ModelPart& child : part.parts) AddPart(child, context);
    if (!part.included) return;
    Palette overrides = *context.overrides;
    // Resolved here, since its names belong to this file's palette and not to the included one's.
    for (const auto& [name, paint] : part.overrides) overrides[name] = Resolve(paint, *context.palette);
    AddFile(*part.included, overrides, context);
  }

  void AddShape(const ModelPart& part, const Context& context) {
    const Vec3 scale = context.frame.Scale();
    Fineness fineness{context.detail, (scale.x + scale.y + scale.z) / 3};
    Mesh shape = Painted(part.shape(fineness), context);
    const Color faded = part.fade ? Resolve(part.fade->paint, *context.palette) : context.color;
    if (part.fade) Fade(shape, context.color, faded, part.fade->end);
    Frame frame = context.frame;
    // Brings the lowest point to the origin, in a copy of the frame, so inner parts do not shift
    // with it.
    if (part.standing) frame.Move({0, -shape.bounds.min.y, 0}, {}, kOne);

    const Bounds placed = Transformed(shape.bounds, frame.pose);
    std::optional<Bounds>& jointBounds = model.joints[context.joint].bounds;
    jointBounds = Union(jointBounds.value_or(placed), placed);

    const bool solid = context.color.a >= 1 && faded.a >= 1;
    // A shadow setting, its own or handed down, overrules the tests for opacity, glow and size.
    const bool casts =
        context.shadow.value_or(solid && !context.glow && IsWorthAShadow(shape.bounds.Size() * scale));
    (solid ? model.solid : model.translucent).Append(shape, frame.pose);
    fineness.coarse = true;
    if (casts) model.shadow.Append(Painted(part.shape(fineness), context), frame.pose);
  }

  static Mesh Painted(Mesh mesh, const Context& context) {
    const auto color = ColorBytes(context.color);
    for (Vertex& vertex : mesh.vertices) {
      vertex.color = color;
      vertex.glow = context.glow ? 127 : 0;
      vertex.joint = context.joint;
    }
    return mesh;
  }

  static std::string JointName(std::string name, const Context& context) {
    // Lets one limb serve both sides: mirrored in x, HandL becomes HandR. With number 2, Wheel#
    // becomes Wheel2.
    if (context.frame.mirror.x < 0 && (name.back() == 'L' || name.back() == 'R')) {
      name.back() = name.back() == 'L' ? 'R' : 'L';
    }
    const size_t hash = name.find('#');
    return hash == std::string::npos ? name : name.replace(hash, 1, std::to_string(context.number));
  }

  void EnterJoint(const ModelPart& part, Context& context) {
    const std::string name = JointName(part.joint, context);
    const size_t index = std::ranges::find(model.joints, name, &Joint::name) - model.joints.begin();
    if (index == model.joints.size()) {
      AddJoint(name, context);
    } else if (!part.position) {
      // A part that names a known joint and has no position is laid out from where the joint first
      // stood. It keeps its own mirroring, since the joint's signs, multiplied twice, cancel out.
      const Vec3 mirror = context.frame.mirror;
      context.frame = jointFrames[index];
      context.frame.Mirror(context.frame.mirror * mirror);
    }
    context.joint = static_cast<int>(index);
  }

  void AddJoint(const std::string& name, const Context& context) {
    if (model.joints.size() == Model::kMaxJoints) Fail(fmt::format("has too many joints at \"{}\"", name));
    const Frame& frame = context.frame;
    const Vec3 position = model.joints[context.joint].fromModel * frame.pose[3];
    const Quat rotation = glm::inverse(jointFrames[context.joint].rotation) * frame.rotation;
    // Scale and mirroring are left out, as the vertices already carry them.
    const Mat4 fromModel = glm::inverse(PoseMatrix(frame.pose[3], frame.rotation, kOne));
    model.joints.push_back({name, context.joint, position, rotation, fromModel});
    jointFrames.push_back(frame);
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw AssetError(fmt::format("{}: {}", path, reason));
  }

  Model model;
  // Runs parallel to the model's joints; the first is for joint 0, the model itself.
  std::vector<Frame> jointFrames{Frame{}};
  std::string path;
  int partCount = 0;
};

std::string CacheKey(const std::vector<std::string>& names, const Palette& palette) {
  std::string key;
  for (const std::string& name : names) key += name + '+';
  for (const auto& [name, c] : palette) key += fmt::format("{}={},{},{},{};", name, c.r, c.g, c.b, c.a);
  return key;
}

}  // namespace

Bounds Model::bounds() const {
  // An empty mesh has only the default box, which must not widen the other's.
  if (translucent.empty()) return solid.bounds;
  return solid.empty() ? translucent.bounds : Union(solid.bounds, translucent.bounds);
}

SharedModel LoadModel(std::string_view name, const Palette& palette) {
  return MergeModels({std::string(name)}, palette);
}

SharedModel MergeModels(const std::vector<std::string>& names, const Palette& palette) {
  return models.Get(CacheKey(names, palette), [&] {
    ModelBuilder builder;
    // Each file starts again from the model's origin, but joints of the same name are shared
    // between them.
    for (const std::string& name : names) builder.Add(*LoadModelFile(name), palette);
    return builder.Finish();
  });
}

SharedModel ParseModel(std::string_view text, const Palette& palette) {
  ModelBuilder builder;
  builder.Add(ParseModelFile(text), palette);
  return std::make_shared<const Model>(builder.Finish());
}

}  // namespace engine
