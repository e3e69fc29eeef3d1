/*
 * Turns the JSON text of a model into a checked ModelFile, a tree of parts in which colours are
 * still palette names and shapes are still functions. A Reader handles one file: first its
 * palette, then its parts, each in the order contents, pose, style, because the later steps ask
 * whether the part is a shape. A part that names another model loads that file through the shared
 * cache with a Reader of its own, linked to the one that asked for it. Bad input ends in a Fail on
 * the entry at fault.
 */
#include "engine/graphics/model_file.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/data.h"

namespace engine {
namespace {

using Copies = std::vector<ModelPart::Copy>;

constexpr int kMaxCopies = 10000;
constexpr int kMaxDetail = 96;
constexpr float kLargestHalo = 100;

AssetCache<ModelFile> files;

std::string PathOf(std::string_view name) { return fmt::format("models/{}.json", name); }

Vec3 ReadScale(const Data& data) {
  const Vec3 scale = data.IsList() ? data.As<Vec3>() : Vec3(data.As<float>());
  // A zero on any one axis makes the product zero; negative factors pass.
  if (scale.x * scale.y * scale.z == 0) data.Fail("must not be zero");
  return scale;
}

Copies ReadRepeat(const Data& part) {
  const Data* repeat = part.Find("repeat");
  if (!repeat) return {{}};
  const bool grid = repeat->IsList();
  if (grid && repeat->Items().size() != 3) repeat->Fail("must be a count or a list of three");
  glm::ivec3 counts{1, 1, 1};
  for (int axis = 0; axis < (grid ? 3 : 1); ++axis) {
    counts[axis] = (grid ? repeat->Items()[axis] : *repeat).InRange(1, kMaxCopies);
  }
  // The leading 1.0 makes this a product of doubles, since three counts of 10000 would overflow an
  // int.
  if (1.0 * counts.x * counts.y * counts.z > kMaxCopies) repeat->Fail("makes too many copies");

  const Vec3 step = part.Get<Vec3>("step");
  // Four centred copies get a middle of 1.5 and so stand at -1.5, -0.5, 0.5 and 1.5 steps.
  const Vec3 middle = part.Get("centered", false) ? Vec3(counts - 1) * 0.5f : kZero;
  Copies copies;
  for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
    // The x cell runs fastest. With counts of 3, 2 and 1, copy 4 is in cell (1, 1, 0) and gets
    // stripe 2; neighbours along an axis are one stripe apart.
    const glm::ivec3 cell{i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y};
    const Vec3 place = Vec3(cell) - middle;
    copies.push_back({grid ? step * place : step * place.x, {}, kOne, i, cell.x + cell.y + cell.z});
  }
  return copies;
}

Copies ReadAround(const Data& part, const Copies& originals) {
  const Data* around = part.Find("around");
  if (!around) return originals;
  const int each = static_cast<int>(originals.size());
  const int count = around->InRange(1, kMaxCopies / each);
  const Data* named = part.Find("axis");
  const Vec3 axis = named ? named->OneOf<Vec3>({{"x", kRight}, {"y", kUp}, {"z", kForward}}) : kUp;
  const float sweep = part.Get("sweep", 360.0f, -360.0f, 360.0f);
  // A full circle is divided by the count, so that the last copy does not land on the first: four
  // copies stand 90 degrees apart. A partial sweep has copies at both ends, so four copies over 90
  // degrees stand 30 apart.
  const float step = sweep / (std::abs(sweep) == 360 ? count : std::max(count - 1, 1));
  Copies copies;
  for (int i = 0; i < count; ++i) {
    for (const auto& copy : originals) {
      // Numbers stay unique across the rounds: with three originals, number 1 becomes 7 in round
      // 2. The original's own turn and mirror are not carried over, which relies on ReadRepeat
      // leaving them at their defaults.
      copies.push_back(
          {copy.offset, Euler(axis * (step * i)), kOne, copy.number + i * each, copy.stripe + i});
    }
  }
  return copies;
}

Copies ReadCopies(const Data& part) {
  Copies copies = ReadAround(part, ReadRepeat(part));
  for (const char axis : part.Get<std::string>("mirror", "")) {
    // The last copy is mirrored on every axis handled so far, so looking at it alone reveals a
    // repeated letter.
    if (axis < 'x' || axis > 'z' || copies.back().mirror[axis - 'x'] < 0) {
      part["mirror"].Fail("must name each of x, y and z at most once");
    }
    // Loops over a snapshot, because the pushes would invalidate iterators into the growing list.
    // Each letter doubles the copies, so "xz" turns one into four.
    for (auto copy : Copies(copies)) {
      copy.mirror[axis - 'x'] = -1;
      copies.push_back(copy);
    }
  }
  return copies;
}

class Reader {
 public:
  Reader(std::string path, const Reader* includer) : includer(includer) { file.path = std::move(path); }

  static std::shared_ptr<const ModelFile> Load(std::string_view name, const Reader* includer) {
    return files.Get(name, [&] {
      return Data::ReadAsset(PathOf(name),
                             [&](const Data& data) { return Reader(PathOf(name), includer).Read(data); });
    });
  }

  ModelFile Read(const Data& data) {
    // Must come before the parts, whose colours are looked up in this palette. Entries are added
    // one at a time, so an entry may refer to one read before it but not to itself or a later one.
    ReadPalette(data, file.palette);
    for (const Data& part : data["parts"].Items()) file.parts.push_back(ReadPart(part));
    // Moves the result out, so a Reader can be used for a single Read.
    return std::move(file);
  }

 private:
  // Accepts a fixed colour starting with # or a palette name with an optional shade: "red*0.5"
  // gives the name "red" and the shade 0.5. The name is kept unresolved, with white as a
  // placeholder.
  Paint ReadPaint(const Data& data) const {
    const std::string text = data.As<std::string>();
    if (text.starts_with('#')) return {"", data.As<Color>()};
    const size_t star = text.find('*');
    Paint paint{text.substr(0, star), kWhite};
    if (std::ranges::count(file.palette, paint.name, &NamedPaints::value_type::first) == 0) {
      data.Fail(fmt::format("names \"{}\", which is not in this file's palette", paint.name));
    }
    if (star == std::string::npos) return paint;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + star + 1, end, paint.shade);
    // The range test is written as a negation so that it also rejects NaN, which from_chars can
    // parse. Comparing with the end rejects trailing text, as in "red*1x".
    if (parsed.ec != std::errc() || parsed.ptr != end || !(paint.shade >= 0 && paint.shade <= 2)) {
      data.Fail("must have a shade from 0 to 2 after the *");
    }
    return paint;
  }

  void ReadPalette(const Data& owner, NamedPaints& paints) const {
    const Data* palette = owner.Find("palette");
    if (!palette) return;
    for (const Data& entry : palette->Fields()) paints.emplace_back(entry.Key(), ReadPaint(entry));
  }

  std::shared_ptr<const ModelFile> Include(const Data& data) const {
    const std::string name = data.As<std::string>();
    // Walks from this file through its includers to the one loaded first. It has to happen before
    // Load, or two files that include each other would recurse without end.
    for (const Reader* reader = this; reader; reader = reader->includer) {
      if (reader->file.path == PathOf(name)) data.Fail("makes the model include itself");
    }
    if (!AssetExists(PathOf(name))) data.Fail(fmt::format("names {}, which does not exist", PathOf(name)));
    return Load(name, this);
  }

  // The first match decides: a shape hides a halo, and either hides a model, joint or child parts.
  // An empty "parts" list still counts as a group.
  void ReadContents(const Data& data, ModelPart& part) const {
    part.shape = ReadShape(data);
    if (part.shape) return;
    part.haloRadius = data.Get("halo", 0.0f, 0.0f, kLargestHalo);
    if (part.haloRadius > 0) return;
    if (const Data* model = data.Find("model")) {
      part.included = Include(*model);
      // The overrides are named for the included model, but their values are checked against the
      // palette of the file being read here.
      ReadPalette(data, part.overrides);
    }
    part.joint = data.Get<std::string>("joint", "");
    for (const Data& child : data.Items("parts")) part.parts.push_back(ReadPart(child));
    if (!part.included && part.joint.empty() && !data.Find("parts")) {
      data.Fail("must be a shape, a model, a joint or a group of parts");
    }
  }

  static void ReadPose(const Data& data, ModelPart& part) {
    // For a shape, "on" takes precedence over "at"; for other parts "on" is not looked at. Needs
    // `part.shape`, so ReadContents must have run.
    part.standing = part.shape && data.Find("on");
    if (const Data* position = data.Find(part.standing ? "on" : "at")) part.position = position->As<Vec3>();
    part.rotation = Euler(data.Get("turn", kZero));
    if (const Data* scale = data.Find("scale")) part.scale = ReadScale(*scale);
    part.copies = ReadCopies(data);
  }

  ModelPart::Fade ReadFade(const Data& data) const {
    using enum ModelPart::Fade::End;
    ModelPart::Fade fade{ReadPaint(data["fade"])};
    if (const Data* end = data.Find("towards")) {
      fade.end =
          end->OneOf<ModelPart::Fade::End>({{"bottom", Bottom}, {"top", Top}, {"back", Back}, {"rim", Rim}});
    }
    return fade;
  }

  void ReadStyle(const Data& data, ModelPart& part) const {
    if (const Data* color = data.Find("color")) part.paints.push_back(ReadPaint(*color));
    for (const Data& color : data.Items("colors")) part.paints.push_back(ReadPaint(color));
    if (part.shape && data.Find("fade")) part.fade = ReadFade(data);
    if (const Data* glow = data.Find("glow")) part.glow = glow->As<bool>();
    if (const Data* shadow = data.Find("shadow")) part.shadow = shadow->As<bool>();
    // A default of 0 lies outside the permitted 1 to 96 and so marks a detail that was not given.
    part.detail = data.Get("detail", 0, 1, kMaxDetail);
  }

  ModelPart ReadPart(const Data& data) const {
    ModelPart part;
    ReadContents(data, part);
    ReadPose(data, part);
    ReadStyle(data, part);
    return part;
  }

  const Reader* includer;
  ModelFile file;
};

}  // namespace

std::shared_ptr<const ModelFile> LoadModelFile(std::string_view name) { return Reader::Load(name, nullptr); }

ModelFile ParseModelFile(std::string_view text) {
  return Data::ReadText(text, "model", [](const Data& data) { return Reader("model", nullptr).Read(data); });
}

}  // namespace engine
