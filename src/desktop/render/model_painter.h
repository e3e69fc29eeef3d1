#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "desktop/render/frame_uniforms.h"
#include "engine/graphics/draw_list.h"

namespace desktop {

/// Draws single models, and keeps the meshes, textures and programs that this takes.
class ModelPainter {
 public:
  enum class Pass { Shadow, Solid, Translucent, Outline, Glass };

  static constexpr int kShadowUnit = 1;

  explicit ModelPainter(DrawStats& stats) : stats(stats) {}

  /// Starts a picture, and frees the meshes of models that are gone.
  void Begin(const engine::DrawList& newList, float newAspect);

  /// Does nothing when the item has nothing for that pass. Blending, depth and stencil are the caller's.
  void Draw(const engine::DrawItem& item, Pass pass);

 private:
  enum Feature {
    kJointed = 1,
    kShadowed = 2,
    kTextured = 4,
    kCut = 8,
    kCaster = 16,
    kOutline = 32,
    kVariants = 64
  };

  struct Variant {
    explicit Variant(int features);

    WorldProgram program;
    GLint poses, tint, style, offset, cut;
  };

  struct GpuMesh {
    explicit GpuMesh(const engine::Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices, indices;
  };

  struct Upload {
    std::weak_ptr<const engine::Model> owner;
    GpuMesh mesh;
  };

  void DrawMesh(const engine::DrawItem& item, const engine::Mesh& mesh, Pass pass);
  void FeedRasteriser(int triangles);
  int FeaturesOf(const engine::DrawItem& item, Pass pass) const;
  const Variant& Use(int features);
  void SetPoses(const Variant& variant, const engine::DrawItem& item) const;
  void SetFlatColor(const Variant& variant, engine::Vec4 color, float outlineWidth) const;
  void SetSurface(const Variant& variant, const engine::DrawItem& item, int features);
  void BindTexture(const std::string& name);

  DrawStats& stats;
  const engine::DrawList* list = nullptr;
  float aspect = 1;
  bool isSoftware = IsSoftwareDriver();
  int unflushed = 0;  ///< Triangles.
  std::array<std::optional<Variant>, kVariants> variants;
  std::unordered_map<const engine::Mesh*, Upload> uploads;
  std::map<std::string, GlTexture> textures;
};

}  // namespace desktop
