/*
 * Simulates loose bodies with Bullet while the scene's objects remain the authority. Each step
 * drops outdated proxies, copies poses and velocities in, simulates in short steps and copies the
 * results out. Contacts are announced last, so that handlers find objects at their final poses.
 * StepPhysics creates the world when a body comes loose and discards it when none is.
 */
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btUniformScalingShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/scene/roster.h"

namespace engine {

/// Bullet's copy of the enabled colliders. It exists only while some body is loose, which is seldom.
class Dynamics {
 public:
  // The proxies are destroyed before the world, which would otherwise still point to their bodies.
  ~Dynamics() {
    for (const auto& proxy : proxies) world.removeRigidBody(&proxy->body);
  }

  void Step(float seconds) {
    DropStaleProxies();
    for (Collider* collider : Roster<Collider>::All()) CopyIn(ProxyOf(*collider));
    // A frame of 0.03 seconds is split into 2 steps of 0.015.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i) {
      // With 0 as the maximum of substeps, Bullet advances by exactly the time given.
      world.stepSimulation(seconds / steps, 0);
      NoteContacts();
    }
    for (const auto& proxy : proxies) CopyOut(*proxy);
    AnnounceNewContacts();
  }

 private:
  using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

  // The order of the fields matters: `shape` refers to `unscaled`, and `body` needs `loose` and
  // `shape` for its inertia. Sharing `unscaled` keeps Bullet's shape alive if the collider goes
  // first. A mass of 0 makes the body static.
  struct Proxy {
    Proxy(Collider& collider, Ref<RigidBody> loose)
        : collider(collider),
          loose(loose),
          unscaled(collider.shape),
          shape(unscaled.get(), std::max(collider.LargestScale(), 0.001f)),
          body(loose ? 1 : 0, nullptr, &shape, Inertia()) {}

    btVector3 Inertia() const {
      btVector3 inertia(0, 0, 0);
      if (loose) shape.calculateLocalInertia(1, inertia);
      return inertia;
    }

    Ref<Collider> collider;
    Ref<RigidBody> loose;
    std::shared_ptr<btConvexShape> unscaled;
    btUniformScalingShape shape;
    btRigidBody body;
  };

  static Ref<RigidBody> LooseBodyOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.Host().Get<RigidBody>();
    return body && body->IsEnabled() && !body->isKinematic ? body : nullptr;
  }

  void DropStaleProxies() {
    std::erase_if(proxies, [this](const auto& proxy) {
      const Collider* collider = proxy->collider.Get();
      // If the loose body was destroyed, both references are null and compare equal; the last test
      // catches this, because the proxy's body still has mass.
      const bool stale = !collider || !collider->IsActiveAndEnabled() ||
                         LooseBodyOf(*collider) != proxy->loose ||
                         proxy->body.isStaticObject() == static_cast<bool>(proxy->loose);
      if (stale) world.removeRigidBody(&proxy->body);
      return stale;
    });
  }

  Proxy& ProxyOf(Collider& collider) {
    for (const auto& proxy : proxies) {
      if (proxy->collider == &collider) return *proxy;
    }
    Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>(collider, LooseBodyOf(collider)));
    proxy.body.setUserPointer(&proxy);
    // Bullet would otherwise put a resting body to sleep, and it would hang in place when its
    // support moved away.
    proxy.body.setActivationState(DISABLE_DEACTIVATION);
    // Sets the pose before the world first sees the body. Step copies in again afterwards, which
    // matters because addRigidBody overwrites a loose body's gravity with the world's.
    CopyIn(proxy);
    world.addRigidBody(&proxy.body);
    return proxy;
  }

  static void CopyIn(Proxy& proxy) {
    const Object& object = proxy.collider->Host();
    proxy.body.setCenterOfMassTransform(PlacedAt(object.ToWorld(proxy.collider->center), object.Rotation()));
    if (!proxy.loose) return;
    proxy.body.setGravity(ToBullet(proxy.loose->useGravity ? kGravity : kZero));
    proxy.body.setLinearVelocity(ToBullet(proxy.loose->velocity));
    proxy.body.setAngularVelocity(ToBullet(proxy.loose->angularVelocity));
  }

  static void CopyOut(const Proxy& proxy) {
    if (!proxy.loose) return;
    Object& object = proxy.collider->Host();
    // The rotation goes first, because it shifts the collider's centre in the world; `moved` is
    // what then remains.
    object.SetRotation(FromBullet(proxy.body.getOrientation()));
    const Vec3 moved =
        FromBullet(proxy.body.getCenterOfMassPosition()) - object.ToWorld(proxy.collider->center);
    object.SetPosition(object.Position() + moved);
    proxy.loose->velocity = FromBullet(proxy.body.getLinearVelocity());
    proxy.loose->angularVelocity = FromBullet(proxy.body.getAngularVelocity());
  }

  void NoteContacts() {
    const auto colliderOf = [](const btCollisionObject* body) {
      return static_cast<Proxy*>(body->getUserPointer())->collider;
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      const Contact contact{colliderOf(manifold.getBody0()), colliderOf(manifold.getBody1())};
      // Bullet keeps a manifold while two bounding boxes overlap, even with no contact in it. A
      // pair may also turn up in several steps of one frame.
      if (manifold.getNumContacts() > 0 && !std::ranges::count(touching, contact))
        touching.push_back(contact);
    }
  }

  void AnnounceNewContacts() {
    const auto tell = [](Ref<Collider> self, Ref<Collider> other) {
      if (const Ref<RigidBody> body = self->Host().Get<RigidBody>()) body->onCollisionStart.Raise(other);
    };
    for (const Contact& contact : touching) {
      if (std::ranges::count(touchedBefore, contact)) continue;
      tell(contact.first, contact.second);
      tell(contact.second, contact.first);
    }
    // This frame's pairs become the ones to compare with, so a lasting touch is announced once,
    // and again only after a frame apart.
    touchedBefore.swap(touching);
    touching.clear();
  }

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }

  static constexpr Vec3 kGravity{0, -9.81f, 0};
  static constexpr float kLongestStep = 1.0f / 50;

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared after the four objects it points to, so that it is destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<Proxy>> proxies;
  std::vector<Contact> touching;
  std::vector<Contact> touchedBefore;
};

namespace {

PerRun<std::unique_ptr<Dynamics>> dynamics;

}  // namespace

void RigidBody::OnEnable() { Roster<RigidBody>::Join(this); }

void RigidBody::OnDisable() { Roster<RigidBody>::Leave(this); }

void detail::StepPhysics() {
  // This also holds when there are no bodies at all. The reset forgets past contacts along with
  // the world.
  if (std::ranges::all_of(Roster<RigidBody>::All(), &RigidBody::isKinematic)) return dynamics->reset();
  if (!*dynamics) dynamics = std::make_unique<Dynamics>();
  // A step of 0 seconds would note no contacts and empty `touchedBefore`, so lasting touches would
  // be announced again after a pause.
  if (Time::Delta() > 0) (*dynamics)->Step(Time::Delta());
}

}  // namespace engine
