/*
 * Reads the plan of a stage, which is a location with extra props and actors, and later builds
 * objects from it. Reading has a fixed order: the location supplies the wardrobe and the names for
 * the casting, and the opening view supplies the point that actors face. Building puts the props
 * of the location and of the file under one "Scenery" object and the actors under another, and
 * enters them by name in the maps of the stage.
 */
#include "content/levels/stage.h"

#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {
namespace {

/// Degrees either way, so that a crowd does not stare as one.
constexpr float kFacingScatter = 22;

// Height is left out, so that a figure stays upright when the other point lies higher or lower.
// The points must differ in x or z, or no direction is left.
Quat Facing(Vec3 from, Vec3 to) { return LookRotation({to.x - from.x, 0, to.z - from.z}); }

ActorPlan ReadActor(const Data& data, Casting& casting, Vec3 viewer) {
  ActorPlan actor;
  // Fills only the part that an actor shares with other figures. The name belongs to that part
  // too, so it has to be set after this.
  static_cast<FigurePlan&>(actor) = casting.ReadFigure(data, viewer);
  actor.name = casting.names.Declare(data, NameKind::Actor);
  if (const Data* costume = data.Find("costume")) actor.bossCostume = ReadBossCostume(*costume);
  // A boss's costume makes a thief unless "thief" says otherwise. Only thieves are built with the
  // costume.
  actor.isThief = data.Get("thief", !actor.bossCostume.empty());
  actor.startsOff = data.Get("off", false);
  return actor;
}

void AddProps(Stage& stage, Object& parent, const std::vector<PropPlan>& props,
              const std::vector<SharedModel>& chunks) {
  for (const SharedModel& chunk : chunks) AddModel(parent.AddChild("Chunk"), chunk);
  for (const PropPlan& prop : props) {
    // Fixed props are in the chunks already and have no name to be found by.
    if (!prop.IsFixed()) stage.things[prop.name] = BuildProp(parent, prop);
  }
}

void AddActor(Stage& stage, Object& parent, const ActorPlan& plan) {
  const Figure figure =
      plan.isThief ? BuildActor(parent, plan.look, plan.bossCostume) : BuildExtra(parent, plan.look);
  plan.Place(*figure.root);
  figure.root->SetActive(!plan.startsOff);
  stage.things[plan.name] = figure.root;
  stage.actors[plan.name] = figure;
}

}  // namespace

void FigurePlan::Place(Object& body) const {
  body.SetLocalPosition(position);
  body.SetLocalRotation(rotation);
}

FigurePlan Casting::ReadFigure(const Data& data, Vec3 viewer) {
  FigurePlan figure;
  figure.look = ReadLook(data, wardrobe, random);
  figure.position = ReadPoint(data["at"]);
  // Drawn even if a "turn" replaces it below, so that giving one figure a "turn" does not change
  // the random numbers of those after it.
  const Quat scatter = Euler(kUp * random.Range(-kFacingScatter, kFacingScatter));
  figure.rotation = Facing(figure.position, viewer) * scatter;
  if (const Data* turn = data.Find("turn")) {
    // A number is an angle, anything else a point to look at. Both are taken exactly, without the
    // scatter.
    figure.rotation = turn->IsNumber() ? ReadTurn(*turn) : Facing(figure.position, ReadPoint(*turn));
  }
  return figure;
}

std::string ReadBossCostume(const Data& field) {
  std::string costume = field.As<std::string>();
  if (!AssetExists("models/people/bosses/" + costume + ".json")) field.Fail("is no boss's costume");
  return costume;
}

StagePlan ReadStage(const Data& file, Casting& casting) {
  StagePlan stage;
  stage.location = LoadLocation(file["location"]);
  // Starts from a copy of the location's names, to which the props and actors of this file add
  // theirs. It must come before anything that declares a name or draws a number.
  casting = {stage.location->wardrobe, RandomStream(file.Get<int>("seed")), stage.location->names};
  stage.opening = ReadViewpoint(file["opening"]);
  stage.props = ReadProps(file, casting.names);
  for (const Data& actor : file.Items("actors")) {
    stage.actors.push_back(ReadActor(actor, casting, stage.opening.position));
  }
  return stage;
}

Stage BuildStage(Object& root, const StagePlan& plan) {
  Stage stage{root, BuildEye(root, plan.opening), {}, {}};
  root.Add<Lighting>().light = plan.location->light;
  Object& scenery = root.AddChild("Scenery");
  AddProps(stage, scenery, plan.location->props, BakedScenery(plan.location));
  AddProps(stage, scenery, plan.props, BakeFixedProps(plan.props));
  Object& actors = root.AddChild("Actors");
  for (const ActorPlan& actor : plan.actors) AddActor(stage, actors, actor);
  return stage;
}

}  // namespace content
