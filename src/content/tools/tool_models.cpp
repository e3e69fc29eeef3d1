/*
 * Builds the models of the scanners and weapons from an index, which picks the file name and, for
 * a weapon, its type. The model is loaded first, and then named sockets in it decide which moving
 * parts a scanner gets, so a new design needs no code for parts it lacks. Materials are made
 * afresh on each call and are not shared between models.
 */
#include "content/tools/tool_models.h"

#include <fmt/core.h>

#include "content/tools/effects.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/gameplay/tools/weapon_identifier.h"
#include "game/gameplay/visuals/scanner_decorations.h"
#include "game/gameplay/visuals/texture_scroller.h"

namespace content {
namespace {

using namespace engine;

// Position is the index, and the name completes the file path. A missing name would leave a null
// pointer at the end, so keep the count in step with the constant.
constexpr std::array<const char*, kScannerCount> kScanners{"classic", "eye", "radar", "neon"};
// Must follow the order of `WeaponType`, because `AddWeaponModel` casts the same index to it.
constexpr std::array<const char*, kWeaponCount> kWeapons{"laser", "plasma", "fire", "electric", "ice"};

/// Sweeps a scanner's head along its rail. A `ScannerMover` keeps to one place in the world, so it moves a
/// guide that stays behind, and the head copies that wherever the scanner is carried.
class HeadOnRail : public Component {
  // The guide hangs from the scene's root, out of reach of the scanner's movement. The head's own
  // place is kept in `rest` before the first shift is added to it.
  void OnFirstFrame() override {
    guide = Scenes::Root().AddChild("ScannerHeadGuide");
    auto& mover = guide->Add<game::ScannerMover>();
    mover.range = 0.14f;
    mover.maxDuration = 1.2f;
    rest = Host().LocalPosition();
  }
  // Always counts from `rest`, so shifts don't add up from frame to frame. If the guide is 0.05
  // from the root's origin, the head is 0.05 from its resting place.
  void OnFrame() override { Host().SetLocalPosition(rest + guide->LocalPosition()); }

  Ref<Object> guide;
  Vec3 rest;
};

std::shared_ptr<Material> Patterned(Material::Shading shading, Color color, std::string texture,
                                    float tiling) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->SetColor(PropertyId::BaseColor, color);
  material->texture = std::move(texture);
  material->tiling = tiling;
  return material;
}

std::shared_ptr<Material> Glass(Material::Shading shading, Color color) {
  return Patterned(shading, color, "scan_lines", 1.5f);
}

// The number of LEDs so far is also the next socket's number, so the search stops at the first
// gap: with led0, led1 and led3, two are lit.
void AddLeds(Object& scanner) {
  auto& chaser = scanner.Add<game::ScannerColorChanged>();
  chaser.changeInterval = 0.25f;
  chaser.intensity = 1;
  while (const Ref<Object> socket = scanner.Find(fmt::format("led{}", chaser.leds.size()))) {
    chaser.leds.push_back(AddModel(*socket, LoadModel("tools/led")));
  }
}

void AnimateEye(Object& eye) {
  auto& motion = eye.Add<game::EyeScanner>();
  motion.rotationDuration = 1.2f;
  motion.punchHeight = 0.04f;
}

// Replaces the model's own material with a tiled pattern, which the scroller then moves.
void AddLightStrips(Object& place, const std::string& file) {
  AddModel(place, LoadModel(file)).material = Patterned(Material::Shading::Unlit, kWhite, "pulses", 18);
  place.Add<game::SimpleScannerLines>().scrollSpeedY = 2;
}

}  // namespace

std::shared_ptr<Material> DarkGlass() { return Glass(Material::Shading::Unlit, Color::Hex(0x070A14)); }

std::shared_ptr<Material> SeeThroughGlass() {
  return Glass(Material::Shading::SeeThrough, Color::Hex(0x0A3A5E).WithAlpha(0.84f));
}

// The base name also leads to the extra files: index 1 loads tools/scanner_eye and
// tools/scanner_eye_glass, and its light strips, if it has any, come from tools/scanner_eye_lines.
// `at` throws for an index outside the table.
Object& AddScannerModel(Object& parent, int index) {
  const std::string file = fmt::format("tools/scanner_{}", kScanners.at(index));
  Object& scanner = parent.AddChild(fmt::format("Scanner{}", index));
  AddModel(scanner, LoadModel(file));
  AddModel(scanner.AddChild(kScannerGlass), LoadModel(file + "_glass")).material =
      Glass(Material::Shading::Unlit, Color::Hex(0x14465A));
  // From here on sockets are looked up by name, so the body must be loaded by now.
  AddLeds(scanner);
  if (const Ref<Object> eye = scanner.Find("eye")) AnimateEye(*eye);
  if (const Ref<Object> head = scanner.Find("head")) head->Add<HeadOnRail>();
  if (const Ref<Object> lines = scanner.Find("lines")) AddLightStrips(*lines, file + "_lines");
  return scanner;
}

// Index 2, for example, makes "Weapon2" from tools/weapon_fire with the type whose value is 2. The
// beam is returned as a prefab, to be spawned at the muzzle when the weapon fires.
WeaponModel AddWeaponModel(Object& parent, int index) {
  const auto type = static_cast<game::WeaponType>(index);
  Object& weapon = parent.AddChild(fmt::format("Weapon{}", index));
  AddModel(weapon, LoadModel(fmt::format("tools/weapon_{}", kWeapons.at(index))));
  weapon.Add<game::WeaponIdentifier>().weaponType = type;
  return {weapon, weapon.Find("muzzle"), Beam(type)};
}

}  // namespace content
