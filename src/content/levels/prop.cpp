/*
 * Turns the "props" list of a data file into plans, and the plans into objects. A plan holds
 * either a particle style or a model with its palette, scale and motions. BakeFixedProps merges
 * the fixed ones into shared chunks, while BuildProp makes an object of a single plan. Neither
 * leaves out what the other handles, so the caller has to build only those for which IsFixed is
 * false, or fixed props would be there twice.
 */
#include "content/levels/prop.h"

#include "engine/graphics/mesh_renderer.h"

namespace content {
namespace {

constexpr int kMostParticles = 500;

ParticleStyle ReadParticles(const Data& data) {
  ParticleStyle style;
  if (const Data* shape = data.Find("shape")) {
    using enum ParticleShape;
    style.shape = shape->OneOf<ParticleShape>({{"puff", Puff},
                                               {"glow", Glow},
                                               {"star", Star},
                                               {"square", Square},
                                               {"ring", Ring},
                                               {"flame", Flame},
                                               {"flake", Flake},
                                               {"streak", Streak}});
  }
  // The default colours go only if the file lists its own; a missing or empty list keeps them.
  if (!data.Items("colors").empty()) style.colors.clear();
  for (const Data& color : data.Items("colors")) style.colors.push_back(color.As<Color>());
  style.burst = data.Get("burst", 0, 0, kMostParticles);
  style.rate = data.Get<float>("rate", 0, 0, kMostParticles);
  style.duration = ReadSeconds(data, "duration", 0);
  style.lifetime = data.Get("lifetime", style.lifetime, 0.05f, 60.0f);
  style.spread = data.Get("spread", kZero);
  style.speed = data.Get("speed", 0.0f);
  style.velocity = data.Get("velocity", kZero);
  style.gravity = data.Get("gravity", 0.0f);
  style.drag = data.Get("drag", 0.0f, 0.0f, 100.0f);
  style.startSize = data.Get("startSize", style.startSize);
  // Falls back on the start size just read, so the order of these two lines matters: with
  // "startSize" 0.4 and no "endSize" the particles stay at 0.4.
  style.endSize = data.Get("endSize", style.startSize);
  style.spin = data.Get("spin", 0.0f);
  style.prewarm = data.Get("prewarm", false);
  return style;
}

void ReadModel(const Data& data, PropPlan& prop) {
  prop.model = data.Get<std::string>("model");
  // Checked here, so that a wrong name is reported at its own field while the file is read, and
  // before the motions are given that name.
  if (!AssetExists("models/" + prop.model + ".json")) data["model"].Fail("is no file of assets/models");
  if (const Data* palette = data.Find("palette")) {
    for (const Data& color : palette->Fields()) prop.palette.emplace(color.Key(), color.As<Color>());
  }
  if (const Data* scale = data.Find("scale")) prop.scale = ReadScale(*scale);
  for (const Data& motion : data.Items("motion")) prop.motions.push_back(ReadMotion(motion, prop.model));
  prop.seeThrough = data.Get("seeThrough", false);
}

PropPlan ReadProp(const Data& data, Names& names) {
  PropPlan prop;
  prop.name = names.Declare(data, NameKind::Prop);
  // Particles win over a model: with "particles" present, "model", "palette", "scale", "motion"
  // and "seeThrough" are not read, and the scale stays at one.
  if (const Data* particles = data.Find("particles")) {
    prop.particles = ReadParticles(*particles);
  } else {
    ReadModel(data, prop);
  }
  if (const Data* at = data.Find("at")) prop.position = ReadPoint(*at);
  if (const Data* turn = data.Find("turn")) prop.rotation = ReadTurn(*turn);
  prop.startsOff = data.Get("off", false);
  return prop;
}

}  // namespace

std::vector<PropPlan> ReadProps(const Data& file, Names& names) {
  std::vector<PropPlan> props;
  for (const Data& prop : file.Items("props")) props.push_back(ReadProp(prop, names));
  return props;
}

std::vector<SharedModel> BakeFixedProps(const std::vector<PropPlan>& props) {
  std::vector<PlacedModel> placed;
  for (const PropPlan& prop : props) {
    if (!prop.IsFixed()) continue;
    placed.push_back(
        {LoadModel(prop.model, prop.palette), PoseMatrix(prop.position, prop.rotation, prop.scale)});
  }
  return BakeModels(placed);
}

Object& BuildProp(Object& parent, const PropPlan& plan) {
  // A prop without a name goes by its model.
  Object& prop = parent.AddChild(plan.name.empty() ? plan.model : plan.name, plan.position);
  prop.SetLocalRotation(plan.rotation);
  prop.SetLocalScale(plan.scale);
  prop.SetActive(!plan.startsOff);
  if (plan.seeThrough) prop.layer = Layer::OutsideGlass;
  // Particles sit on the prop itself and need no "Model" child, since only models have motions.
  if (plan.particles) {
    prop.Add<ParticleSystem>(*plan.particles).playOnEnable = true;
    return prop;
  }
  // Motions act on a child, so that a cut-scene can carry a prop about while they run.
  Object& model = prop.AddChild("Model");
  AddModel(model, LoadModel(plan.model, plan.palette));
  // They are applied in the order of the file, all to the same child.
  for (const Motion& motion : plan.motions) motion(model);
  return prop;
}

}  // namespace content
