// 2D physics of a scene (Box2D behind it). Placeholder until the physics layer lands.
#pragma once

namespace gh {

class Scene;

class Physics2D {
 public:
  explicit Physics2D(Scene& scene) : scene_(scene) {}
  // One fixed step: transforms into bodies, simulate, bodies into transforms, trigger callbacks.
  void Step(float dt) { (void)dt; }

 private:
  Scene& scene_;
};

}  // namespace gh
