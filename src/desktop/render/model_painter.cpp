/*
 * Draws models, one item and one pass at a time. The item and the pass select a set of feature
 * bits, which picks a shader variant; its uniforms are then filled in and the mesh is drawn.
 * Variants, meshes and textures are made on first use and kept, so a first draw costs more and may
 * throw if a shader fails. Begin must come before the draws of a list, as they read poses and
 * light from it.
 */
#include "desktop/render/model_painter.h"

#include <cstddef>

#include "desktop/render/picture.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace desktop {
namespace {

using namespace engine;
using Shading = Material::Shading;

constexpr float kSeamWidth = 0.07f;
constexpr float kEndless = 1e9f;
constexpr int kTrianglesPerFlush = 6000;

// The order of the table gives each feature bit its meaning, so it must agree with the flags.
// Features of 5, bits 0 and 2, define JOINTED and TEXTURED.
std::string Defines(int features) {
  constexpr std::string_view kByBit[] = {"#define JOINTED\n",
                                         "#define SHADOWED\n",
                                         "#define TEXTURED\n",
                                         "#define CUT\n",
                                         "#define CASTER\n#define FLAT\n",
                                         "#define OUTLINE\n#define FLAT\n"};
  std::string defines;
  for (size_t bit = 0; bit < std::size(kByBit); ++bit) {
    if (features >> bit & 1) defines += kByBit[bit];
  }
  return defines;
}

Vec4 TintOf(const DrawItem& item) { return item.Property(PropertyId::BaseColor, Vec4(1)); }

/// Whether the item's parts that are not see-through by themselves are drawn in that pass.
bool BodyTakesPart(const DrawItem& item, ModelPainter::Pass pass) {
  using enum ModelPainter::Pass;
  // See-through items cast no shadow and get no outline. Their second turn, among the translucent
  // ones, is for a texture.
  if (item.shading() == Shading::SeeThrough)
    return pass == Glass || (pass == Translucent && !item.material->texture.empty());
  // An item with a tint alpha of 0.5 is drawn in the translucent pass alone, and one with 1 in any
  // pass but that.
  return (TintOf(item).w < 1) == (pass == Translucent);
}

// The seam is only for a cut that runs strictly inside the item. With no properties set, the
// height 0 is not above the lowest point 0, so there is none; a height of 0.5 gives one of 0.07.
Vec3 CutOf(const DrawItem& item) {
  const float height = item.Property(PropertyId::CutoffHeight, {}).x;
  const bool seam = height > item.Property(PropertyId::ObjectBoundsMin, Vec4(0)).y &&
                    height < item.Property(PropertyId::ObjectBoundsMax, Vec4(kEndless)).y;
  return {height, item.shading() == Shading::Built ? 1 : -1, seam ? kSeamWidth : 0};
}

/// A broken texture is reported and then left out.
Picture LoadPattern(const std::string& name) {
  try {
    Picture picture = LoadSvg("textures/" + name + ".svg", 0, 0);
    picture.Premultiply();
    return picture;
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    // The caller stores this like any other texture, so the error is logged once per name.
    return {1, 1, {Picture::Pixel{}}};
  }
}

}  // namespace

ModelPainter::Variant::Variant(int features)
    : program("model", Defines(features)),
      poses(program.Location("poses")),
      tint(program.Location("tint")),
      style(program.Location("style")),
      offset(program.Location("offset")),
      cut(program.Location("cut")) {
  // Uniforms are set on the program in use.
  program.Use();
  program.Set("shadowMap", kShadowUnit);
}

ModelPainter::GpuMesh::GpuMesh(const Mesh& mesh) {
  glBindVertexArray(layout.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding and the attributes below, so a draw has to bind
  // nothing else. It must therefore be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
               GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  glEnableVertexAttribArray(3);
  // The joint is an index and must stay an integer, whereas SetAttribute would turn it into a
  // float.
  glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(Vertex),
                         reinterpret_cast<void*>(offsetof(Vertex, joint)));
}

void ModelPainter::Begin(const DrawList& newList, float newAspect) {
  list = &newList;
  aspect = newAspect;
  // Uploads are found by the address of their mesh. Those of dead models must go before a new mesh
  // at the same address could be taken for the old one.
  std::erase_if(uploads, [](const auto& entry) { return entry.second.owner.expired(); });
}

void ModelPainter::Draw(const DrawItem& item, Pass pass) {
  const Model& model = **item.model;
  if (BodyTakesPart(item, pass)) DrawMesh(item, pass == Pass::Shadow ? model.shadow : model.solid, pass);
  // Parts that are translucent by themselves come after the body, whatever the item's tint.
  if (pass == Pass::Translucent) DrawMesh(item, model.translucent, pass);
}

void ModelPainter::DrawMesh(const DrawItem& item, const Mesh& mesh, Pass pass) {
  if (mesh.empty()) return;
  const int features = FeaturesOf(item, pass);
  const Variant& variant = Use(features);
  SetPoses(variant, item);
  if (pass == Pass::Glass) {
    // Glass shares the outline's shader, with a width of zero.
    SetFlatColor(variant, TintOf(item), 0);
  } else if (pass == Pass::Outline) {
    const Color color = item.outlineColor;
    SetFlatColor(variant, {color.r, color.g, color.b, 1}, item.outlineWidth);
  } else if (pass != Pass::Shadow) {
    SetSurface(variant, item, features);
  }
  auto found = uploads.find(&mesh);
  // The model is stored beside the buffers so that Begin can tell when it has gone.
  if (found == uploads.end()) found = uploads.emplace(&mesh, Upload{*item.model, GpuMesh(mesh)}).first;
  glBindVertexArray(found->second.mesh.layout.id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
  stats.Count(mesh.triangleCount());
  if (isSoftware) FeedRasteriser(mesh.triangleCount());
}

// A software driver shades vertices on this thread, and its other threads fill no pixel before a flush.
void ModelPainter::FeedRasteriser(int triangles) {
  unflushed += triangles;
  // With meshes of 2500 triangles, the third brings the sum to 7500 and flushes, and the count
  // starts again from zero.
  if (unflushed < kTrianglesPerFlush) return;
  unflushed = 0;
  glFlush();
}

int ModelPainter::FeaturesOf(const DrawItem& item, Pass pass) const {
  // A model with a single joint needs no choice of pose per vertex, and uses the plain variant.
  const int jointed = (*item.model)->joints.size() > 1 ? kJointed : 0;
  if (pass == Pass::Shadow) return jointed | kCaster;
  if (pass == Pass::Outline || pass == Pass::Glass) return jointed | kOutline;
  const Shading shading = item.shading();
  // Items in other layers receive no shadows.
  const bool inWorld = item.layer == Layer::Default || item.layer == Layer::OutsideGlass;
  const bool shadowed = inWorld && shading != Shading::Unlit && list->light.shadowDistance > 0;
  return jointed | (shadowed ? kShadowed : 0) |
         (item.material && !item.material->texture.empty() ? kTextured : 0) |
         (shading == Shading::Built || shading == Shading::Silhouette ? kCut : 0);
}

const ModelPainter::Variant& ModelPainter::Use(int features) {
  std::optional<Variant>& variant = variants[features];
  if (!variant) variant.emplace(features);
  variant->program.Use();
  return *variant;
}

void ModelPainter::SetPoses(const Variant& variant, const DrawItem& item) const {
  // The model's poses lie in a row from firstPose, one per joint. There must be at least one, and
  // no more than kMaxJoints.
  const std::span poses = std::span(list->poses).subspan(item.firstPose, (*item.model)->joints.size());
  float rows[Model::kMaxJoints][3][4];
  for (size_t joint = 0; joint < poses.size(); ++joint) {
    // The matrices are stored by columns and sent as three rows, leaving out the constant fourth.
    // Cell 7 is row 1, column 3: the shift in y.
    for (int cell = 0; cell < 12; ++cell) rows[joint][cell / 4][cell % 4] = poses[joint][cell % 4][cell / 4];
  }
  glUniform4fv(variant.poses, static_cast<GLsizei>(poses.size() * 3), &rows[0][0][0]);
  // A mirroring pose, such as a scale of -1 in x, reverses the winding of the triangles, so the
  // front face is swapped to match. The first joint decides for the whole model.
  glFrontFace(glm::determinant(glm::mat3(poses[0])) < 0 ? GL_CCW : GL_CW);
}

void ModelPainter::SetFlatColor(const Variant& variant, Vec4 color, float outlineWidth) const {
  glUniform4fv(variant.tint, 1, &color.x);
  // The picture is 2 units across both ways, whatever its shape. A width of 0.01 at an aspect of 2
  // gives 0.01 sideways and 0.02 upwards, which is the same number of pixels.
  glUniform2f(variant.offset, 2 * outlineWidth / aspect, 2 * outlineWidth);
}

void ModelPainter::SetSurface(const Variant& variant, const DrawItem& item, int features) {
  static const Material kPlain;
  const Material& material = item.material ? *item.material : kPlain;
  // The tint of see-through material belongs to the glass pass and is left out here.
  const Vec4 tint = material.shading == Shading::SeeThrough ? Vec4(0) : TintOf(item);
  const bool xRayed = item.layer == Layer::InsideGlass;
  glUniform4fv(variant.tint, 1, &tint.x);
  glUniform4f(variant.style, material.saturation, material.shading == Shading::Unlit, xRayed,
              material.tiling);
  if (features & kTextured) {
    // The pattern repeats, so whole turns can be dropped: 12.25 becomes 0.25 and -0.25 becomes
    // 0.75. This keeps the numbers small however long it scrolls.
    const Vec4 offset = glm::fract(item.Property(PropertyId::BaseMap, {}));
    glUniform2f(variant.offset, offset.x, offset.y);
    BindTexture(material.texture);
  }
  if (features & kCut) {
    const Vec3 cut = CutOf(item);
    glUniform3fv(variant.cut, 1, &cut.x);
  }
}

void ModelPainter::BindTexture(const std::string& name) {
  auto found = textures.find(name);
  if (found == textures.end()) {
    // The calls that follow act on the bound texture, so MakeTexture has to leave the new one
    // bound.
    found = textures.emplace(name, MakeTexture(LoadPattern(name), GL_REPEAT)).first;
    // Far ripples would shimmer without these.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, found->second.id());
}

}  // namespace desktop
