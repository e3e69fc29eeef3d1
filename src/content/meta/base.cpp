/*
 * Builds the floating bases: an island with its ground, its buildings and the squatters on them.
 * BuildBase serves any kind of building row, and BuildBuildingSite uses it for a whole set of
 * bases that start switched off. The buildings of a base share one landing ground, one puff and
 * one random stream through Island, so the ground and the puff must exist before the first
 * building is added. Positions below the island are in full-size units, as the island itself is
 * scaled down.
 */
#include "content/meta/base.h"

#include "content/meta/parts.h"
#include "content/meta/scenery.h"
#include "content/people/people.h"
#include "content/screens/widgets.h"
#include "engine/animation/animator.h"
#include "engine/graphics/lighting.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/meta/meta_base_manager.h"
#include "game/meta/meta_building.h"
#include "game/meta/metabase_animator.h"

namespace content {
namespace {

/// A base is a miniature, so that the gentle throw of a squatter carries him clear over the roofs.
constexpr float kMiniature = 0.36f;
// Comes on top of the island's scale, so a squatter at rest has 0.85 * 0.36 = 0.306 of full size.
constexpr float kSquatterScale = 0.85f;
/// Where on a building the coins land.
constexpr Vec3 kCoinTarget{0, 1.4f, 0};
// Both the swing and the angle from which it starts, so the two have to agree.
constexpr float kWobbleAngle = 7;

/// What thrown squatters land on. It lies clear of the feet of those who stand on the ground.
Collider& AddLandingGround(Object& island) {
  return island.AddChild("LandingGround").Add<Collider>(Collider::Box{{12, 2, 12}}, Vec3(0, -1.3f, 0));
}

ParticleSystem& AddPuff(Object& island) {
  return island.AddChild("Puff").Add<ParticleSystem>(ParticleStyle{.burst = 12,
                                                                   .lifetime = 0.6f,
                                                                   .spread = kOne * 0.15f,
                                                                   .speed = 1.2f,
                                                                   .velocity = kUp * 1.2f,
                                                                   .drag = 3,
                                                                   .startSize = 0.6f,
                                                                   .endSize = 0.1f});
}

/// What the buildings of one base share.
struct Island {
  Object& object;
  // Squatters compare what they hit with this, to tell landing from any other contact.
  Ref<Collider> ground;
  // One for all squatters, moved to whoever lands.
  Ref<ParticleSystem> puff;
  // Advances with each squatter, so adding one changes the looks and angles of those after him.
  RandomStream random;
};

// Gives a squatter a body and a collider, and returns the handles by which the building can move
// and animate him. On the landing ground he vanishes in the puff.
game::CharacterConfig AddSquatter(Island& island, Object& building, Vec3 position) {
  const Figure figure = BuildSquatter(building, island.random);
  const Ref<Object> thief = figure.root;
  thief->SetLocalPosition(position);
  // Turned to face between 160 and 200 degrees, so that they do not stand in rank.
  thief->SetLocalEuler({0, 180 + island.random.Range(-20, 20), 0});
  thief->SetLocalScale(kOne * kSquatterScale);
  thief->Add<Collider>(Collider::Sphere{0.4f}, kUp * 0.85f);
  RigidBody& body = thief->Add<RigidBody>();
  body.onCollisionStart.Add(body, [thief, ground = island.ground, puff = island.puff](Ref<Collider> other) {
    // Touching a roof or another squatter does not end his fall.
    if (other != ground) return;
    // His place is taken from the collider before he is switched off.
    puff->Host().SetPosition(thief->Get<Collider>()->WorldBounds().Center());
    puff->Play();
    PlaySound(game::SoundEffect::Poof);
    thief->SetActive(false);
  });
  return {thief, body, figure.animator, thief->name};
}

// Returns the material whose shading it set, so that the building can keep hold of it and change
// it later.
std::shared_ptr<Material> Shade(MeshRenderer& renderer, Material::Shading shading) {
  renderer.OwnMaterial().shading = shading;
  return renderer.material;
}

/// The same model twice, coloured below the cut and dark above it, moving as one.
void AddLooks(game::MetaBuilding& building, const SharedModel& model) {
  // Both targets sit where the coins land, and their models are shifted back by as much: 1.4 up,
  // then 1.4 down. The model thus stands on the building's origin, while scaling a target works
  // around the coins' point.
  building.visualsTarget = building.Host().AddChild("Visuals", kCoinTarget);
  building.silhouetteTarget = building.Host().AddChild("Silhouette", kCoinTarget);
  Object& built = building.visualsTarget->AddChild("Model", -kCoinTarget);
  Object& dark = building.silhouetteTarget->AddChild("Model", -kCoinTarget);
  building.coloredMaterial = Shade(AddLivingModel(built, model), Material::Shading::Built);
  building.darkMaterial = Shade(AddModel(dark, model, built), Material::Shading::Silhouette);
  // The margin takes the glowing seam off a finished roof.
  building.maxHeight = model->bounds().max.y + 0.3f;
}

game::MetaBuilding& AddBuilding(Island& island, const BuildingPlan& plan) {
  Object& object = island.object.AddChild(plan.name, plan.position);
  object.SetLocalEuler({0, plan.yaw, 0});
  object.SetActive(false);
  auto& building = object.Add<game::MetaBuilding>();
  building.metaBuildingPrice = plan.price;
  AddLooks(building, LoadModel(plan.model));
  // They ride its pulses, or a roof would swallow their feet.
  for (const Vec3& spot : plan.squatters) {
    // The spot is measured from the building's origin but the parent sits at the coin target, so a
    // spot at height 2 becomes 0.6 here.
    building.charactersOnBuilding.push_back(AddSquatter(island, *building.visualsTarget, spot - kCoinTarget));
  }
  // Needs the height that AddLooks has set. A model whose top is at 2.7 has a maxHeight of 3,
  // which puts the confetti at 2.1.
  const Ref<ParticleSystem> confetti = AddConfetti(object, kUp * building.maxHeight * 0.7f, 1.7f);
  building.onBuildingCompleteFirstTime.Add(building, [confetti] {
    confetti->Play();
    PlaySound(game::SoundEffect::CashCounterChaChing);
  });
  return building;
}

Object& AddIsland(Object& base, const BasePlan& plan) {
  Object& island = base.AddChild("Island");
  island.SetLocalScale(kOne * kMiniature);
  AddLivingModel(island.AddChild("Ground"), LoadModel(plan.ground));
  const Ref<game::MetabaseAnimator> wobble = island.Add<game::MetabaseAnimator>();
  wobble->angle = kWobbleAngle;
  wobble->duration = 5;
  WhenShown(island, [wobble] {
    // Set before the wobble starts, so that it begins from the same side whatever angle the island
    // was left at.
    wobble->Host().SetLocalEuler({0, -kWobbleAngle, 0});
    wobble->StartWobble();
  });
  return island;
}

}  // namespace

void AddBaseSurroundings(Object& parent) {
  AddOverlook(parent, {0, 0.35f, 0}, 20, 10.6f);
  AddSea(parent, -14);
  AddLivingModel(parent.AddChild("Backdrop"), LoadModel("bases/backdrop"));
}

void BuildBase(game::BuildingRow& row, const BasePlan& plan, int index) {
  row.Host().Add<Lighting>().light = plan.light;
  Object& object = AddIsland(row.Host(), plan);
  // Seeded with the index, so that a base gets the same squatters whenever it is built from the
  // same plan.
  Island island{object, AddLandingGround(object), AddPuff(object), RandomStream(index)};
  for (const BuildingPlan& buildingPlan : plan.buildings) {
    game::MetaBuilding& building = AddBuilding(island, buildingPlan);
    building.metaBaseIndex = index;
    // Taken before the building is added to the row, so the first one gets 0 and the index is its
    // place in the list.
    building.metaBuildingIndex = static_cast<int>(row.metaBuilding.size());
    row.metaBuilding.push_back(building);
  }
}

// Returns the parent of the bases rather than the site, so that their managers can be collected
// from its children.
Object& BuildBuildingSite(Object& site) {
  AddBaseSurroundings(site);
  Object& bases = site.AddChild("Metabase");
  for (const BasePlan& plan : ReadBasePlans()) {
    // Counted before the child is added, so the first base gets 0.
    const int index = bases.ChildCount();
    Object& base = bases.AddChild(plan.name);
    base.SetActive(false);
    BuildBase(base.Add<game::MetaBaseManager>(), plan, index);
  }
  return bases;
}

}  // namespace content
