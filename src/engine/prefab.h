// An object template: a function that builds an object tree under a fresh root. Instantiating
// runs it again, so every reference the builder stores points into the new copy, while records
// the builder captures by pointer stay shared between copies.
#pragma once

#include <functional>
#include <string>

namespace gh {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return bool(build); }
};

}  // namespace gh
