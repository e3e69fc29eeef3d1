#include "content/people/body.h"

#include <algorithm>

#include "content/people/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace engine;

constexpr float kHeight = 1.7f;
constexpr float kRadius = 0.33f;
constexpr float kSeatHeight = 0.45f;
constexpr Vec3 kMiddleOfHead{0, 0.28f, 0};
constexpr std::string_view kPostures[] = {"sit", "ground", "lie"};
/// States for which a posture may have a clip of its own, and how that clip's name ends.
constexpr std::pair<const char*, const char*> kReactions[] = {
    {"Duck", "_duck"}, {"Panic", "_panic"}, {"Zapped", "_zapped"}, {"Fall", "_fall"}};

/// Tells the animator how fast its object is being moved. Someone who rides on a moving parent stands still.
class Gait : public Component {
 public:
  explicit Gait(Ref<Animator> animator) : animator(animator) {}

 private:
  /// Anything faster is a jump to another place.
  static constexpr float kTopSpeed = 20;

  void OnEnable() override { last.reset(); }

  void OnLateFrame() override {
    if (Time::Delta() <= 0) return;
    const Vec3 now = Host().LocalPosition() * Vec3(1, 0, 1);
    const float speed = glm::distance(now, last.value_or(now)) / Time::Delta();
    animator->SetFloat("Speed", speed < kTopSpeed ? speed : 0);
    last = now;
  }

  Ref<Animator> animator;
  std::optional<Vec3> last;
};

/// Keeps a collider around the body as it is seen, so that a shot over a ducking head passes.
class HitShape : public Component {
 public:
  Ref<Collider> collider;
  Ref<Object> head;
  Ref<Object> hips;
  float girth = 1;

 private:
  void OnLateFrame() override {
    const Vec3 face = Host().ToLocal(head->ToWorld(kMiddleOfHead));
    const Vec3 waist = Host().ToLocal(hips->Position());
    const float top = face.y + kRadius;
    const float width = 2 * kRadius * girth;
    collider->FitInto({width, top, width + std::abs(face.z - waist.z)},
                      {(face.x + waist.x) / 2, top / 2, (face.z + waist.z) / 2});
  }
};

}  // namespace

Body::Body(Object& parent, std::string name, const Look& look, std::string_view controller)
    : root(parent.AddChild(std::move(name))),
      animator(root.Add<Animator>(controller)),
      look(look),
      rig(root.AddChild("Rig")) {
  animator.phase = look.phase;
  rig.SetLocalScale(Vec3(look.girth, 1, look.girth) * look.height);
}

Object& Body::Wear(std::string name, SharedModel model, Layer layer) {
  Object& outfit = root.AddChild(std::move(name));
  outfit.layer = layer;
  AddModel(outfit, std::move(model), rig);
  // The head stays round on a stout body.
  Joint("head").SetLocalScale(Vec3(1 / look.girth, 1, 1 / look.girth) * look.headSize);
  return outfit;
}

Object& Body::AddClothes(Layer layer) {
  std::vector<std::string> models{"people/body"};
  models.insert(models.end(), look.models.begin(), look.models.end());
  return Wear("Clothes", MergeModels(models, look.colors), layer);
}

Object& Body::AddSkeleton() { return Wear("Skeleton", LoadModel("people/skeleton"), Layer::InsideGlass); }

Object& Body::AddCostume(Layer layer, std::string_view boss) {
  const std::string model = boss.empty() ? "people/thief" : "people/bosses/" + std::string(boss);
  return Wear("Costume", LoadModel(model), layer);
}

void Body::TakeUpHabits() {
  std::string pastime = "breathe";
  std::string posture;
  for (const std::string& clip : SplitNames(look.idle)) {
    std::ranges::count(kPostures, clip) ? posture = clip : pastime += '+' + clip;
  }
  // The posture comes last, since most pastimes would otherwise straighten the legs.
  animator.SetClips("Idle", posture.empty() ? pastime : pastime + '+' + posture);
  if (!posture.empty()) TakePosture(posture);

  std::string walk = look.walk;
  for (const std::string& model : look.models) {
    const std::string grip = "grip_" + model.substr(model.rfind('/') + 1);
    if (animator.HasClip(grip)) walk += '+' + grip;
  }
  animator.SetClips("Walk", walk);
  root.Add<Gait>(animator);
}

void Body::TakePosture(const std::string& posture) {
  for (const auto& [state, ending] : kReactions) {
    if (animator.HasClip(posture + ending)) animator.SetClips(state, posture + ending);
  }
  // Short legs dangle from the same bench.
  if (posture == "sit") rig.SetLocalPosition(kUp * kSeatHeight * (1 - look.height));
}

void Body::MakeTarget(std::string tag) {
  root.tag = std::move(tag);
  auto& shape = root.Add<HitShape>();
  shape.collider = root.Add<Collider>(Collider::Capsule{kRadius, kHeight}, kUp * kHeight / 2.0f);
  shape.head = Joint("head");
  shape.hips = Joint("hips");
  shape.girth = look.girth;
}

}  // namespace content
