/*
 * Assembles each kind of person with a short-lived `Body`, which makes the joints, puts on the
 * outfits and adds behaviour. For the scanner, clothes go on the layer outside the glass and a
 * skeleton or thief's costume on the one inside, both moving with the same joints. Figures for
 * menus and scenes use their parent's layer instead. `TakeUpHabits` sets the idle and walk clips,
 * and `MakeTarget` adds the tag and collider; a builder that skips one leaves those out.
 */
#include "content/people/people.h"

#include "content/people/body.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/gameplay/characters/bonus_thief.h"
#include "game/gameplay/characters/civilian.h"
#include "game/gameplay/characters/thief.h"

namespace content {
namespace {

using namespace engine;

constexpr const char* kSquatterIdles[] = {"twist", "dance", "plot", "laugh", "akimbo", "look"};

/// The same person at the standard height.
Look FullGrown(Look look) {
  // The girth is kept, so a stout person stays stout. A child's look would otherwise make a small
  // boss or chaser with a child's head.
  look.height = look.headSize = 1;
  return look;
}

// Does what disguised, hidden and boss thieves have in common. The caller adds the clothes and
// flags. An empty `boss` gives the ordinary thief's costume.
game::Thief& MakeThief(Body& body, std::string_view boss = {}) {
  auto& thief = body.root.Add<game::Thief>();
  thief.thiefCostume = body.AddCostume(Layer::InsideGlass, boss);
  thief.ParentObject = body.root;
  thief.ThiefAnimator = body.animator;
  // As a child of the chest joint, the spawn point follows the body when it ducks or falls.
  thief.VFXSpawnPoint = body.Joint("chest").AddChild("Pocket", {0, 0.25f, 0});
  body.TakeUpHabits();
  body.MakeTarget("Thief");
  return thief;
}

Object& AddAngryFace(Object& head) {
  Object& face = head.AddChild("AngryFace");
  AddModel(face, LoadModel("people/angry")).castsShadow = false;
  face.Add<Animator>("angry_face");
  face.SetActive(false);
  return face;
}

}  // namespace

game::Civilian& BuildCivilian(Object& parent, const Look& look) {
  Body body(parent, "Civilian", look);
  auto& civilian = body.root.Add<game::Civilian>();
  civilian.civilian = body.root;
  civilian.animator = body.animator;
  civilian.isMale = look.isMale;
  civilian.CasualCostume = body.AddClothes(Layer::OutsideGlass);
  civilian.SkeletonCostume = body.AddSkeleton();
  body.TakeUpHabits();
  body.MakeTarget("Civilian");
  return civilian;
}

game::Thief& BuildThief(Object& parent, const Look& disguise) {
  Body body(parent, "Thief", disguise);
  game::Thief& thief = MakeThief(body);
  thief.CasualCostume = body.AddClothes(Layer::OutsideGlass);
  return thief;
}

game::Thief& BuildHiddenThief(Object& parent, const Look& look, std::string_view idle) {
  // Only the phase is taken from `look`. The rest is a default build, so the hit shape does not
  // vary with the person drawn.
  Look lurker;
  lurker.idle = idle;
  lurker.walk = "sneak";
  lurker.phase = look.phase;
  Body body(parent, "HiddenThief", lurker);
  game::Thief& thief = MakeThief(body);
  thief.isHidden = true;
  // These must come after `MakeThief`, whose habits may set the same states for a posture. With
  // the idle "sit", an existing "sit_zapped" clip would otherwise replace the leap.
  body.animator.SetClips("Zapped", "leap");
  body.animator.SetClips("Fall", "drop");
  return thief;
}

game::Thief& BuildBoss(Object& parent, const Look& disguise, std::string_view boss) {
  // `Body` keeps a reference to its look, so the changed copy needs a name to live as long as the
  // builder.
  const Look look = FullGrown(disguise);
  Body body(parent, "Boss", look);
  game::Thief& thief = MakeThief(body, boss);
  thief.isBoss = true;
  thief.CasualCostume = body.AddClothes(Layer::OutsideGlass);
  thief.AngryFace = AddAngryFace(body.Joint("head"));
  return thief;
}

game::BonusThief& BuildChaser(Object& parent, const Look& look) {
  const Look grown = FullGrown(look);
  // `TakeUpHabits` is left out because it is meant for the "person" controller.
  Body body(parent, "Chaser", grown, "chaser");
  body.AddCostume(Layer::Default);
  body.MakeTarget("BonusThief");
  return body.root.Add<game::BonusThief>();
}

// There is no `MakeTarget` here, so no collider for a shot to meet.
Figure BuildExtra(Object& parent, const Look& look) {
  Body body(parent, "Extra", look);
  body.TakeUpHabits();
  body.AddSkeleton();
  return {body.root, body.animator, body.AddClothes(Layer::OutsideGlass), {}};
}

Figure BuildActor(Object& parent, const Look& disguise, std::string_view boss) {
  Body body(parent, "Actor", disguise);
  body.TakeUpHabits();
  Object& clothes = body.AddClothes(parent.layer);
  // Both outfits share one layer and one set of joints, so leaving both on would draw them through
  // each other.
  clothes.SetActive(false);
  return {body.root, body.animator, clothes, body.AddCostume(parent.layer, boss)};
}

Figure BuildDetective(Object& parent, std::string_view idle) {
  RandomStream random;
  Look look = DrawLook("town", random, "detective");
  // This changes only the clip. Anything that the drawn pastime put into the detective's hands is
  // already among the models and stays.
  look.idle = idle;
  Body body(parent, "Detective", look);
  body.TakeUpHabits();
  return {body.root, body.animator, body.AddClothes(parent.layer), {}};
}

Figure BuildDummy(Object& parent) {
  const Look look;
  Body body(parent, "Dummy", look, "dummy");
  Object& costume = body.AddCostume(parent.layer);
  body.MakeTarget("Dummy");
  return {body.root, body.animator, {}, costume};
}

Figure BuildSquatter(Object& parent, RandomStream& random) {
  const Look look = FullGrown(DrawLook("town", random));
  Body body(parent, "Squatter", look);
  // Without `TakeUpHabits` the look's own idle is not used, so the clip is set here. Moving him
  // does not start a walk either. Each squatter takes two draws from `random`, one for the look
  // and one for this clip.
  body.animator.SetClips("Idle", kSquatterIdles[random.Index(std::size(kSquatterIdles))]);
  return {body.root, body.animator, {}, body.AddCostume(parent.layer)};
}

}  // namespace content
