// The Box2D world behind Physics2D, for the physics sources only. It keeps bodies and fixtures
// whose owners went away during a step until the step is over.
#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace gh {

class Collider2D;

class PhysicsWorld : public b2World {
 public:
  PhysicsWorld() : b2World(b2Vec2(0, 0)) {}
  ~PhysicsWorld();

  void DestroyBodySafely(b2Body* body);
  void DestroyFixtureSafely(b2Fixture* fixture);
  // Destroys what was released during the step.
  void FlushGraveyard();

 private:
  std::vector<b2Fixture*> deadFixtures_;
  std::vector<b2Body*> deadBodies_;
};

inline PhysicsWorld& WorldOf(b2Body& body) {
  return static_cast<PhysicsWorld&>(*body.GetWorld());
}

inline Collider2D* ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Re-places the body where it is: its fixtures' broad-phase boxes follow a changed shape, and
// the world looks for new pairs at the start of the next step instead of the end of it.
inline void RefreshPairs(b2Body& body) {
  body.SetTransform(body.GetPosition(), body.GetAngle());
}

}  // namespace gh
