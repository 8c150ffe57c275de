// A scene object: name, tag, layer, active flag, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace gh {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name, uint64_t serial);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // Creation order; stable tie-breaker for physics results and drawing.
  uint64_t serial() const { return serial_; }

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  // Destroy was asked for; the object still exists until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }
  // Asks for the lines that reading this object's flags and place touches, without reading them.
  void Prefetch() const {
    gh::Prefetch(&activeInHierarchy_);
    transform_.Prefetch();
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      // Name lookup finds the nearest Update: the base's own type means no class on the way
      // down to T declares one.
      c->ownUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
      c->ownFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
      c->ownPrefetchUpdate_ =
          !std::is_same_v<decltype(&T::PrefetchUpdate), void (Behaviour::*)(int) const>;
      c->hearsTriggers_ =
          !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Behaviour::*)(Collider2D&)>;
    }
    Attach(std::move(c));
    return ref;
  }
  // The first component of type T (or derived from T) on this object. The answer for the type
  // asked last is kept: components are only ever added, at the end, so a component found stays
  // the first of its type, and the answer is dropped whenever one is added.
  template <class T>
  T* GetComponent() const {
    if (lookupType_ && *lookupType_ == typeid(T)) return static_cast<T*>(lookupAnswer_);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
    lookupType_ = &typeid(T);
    lookupAnswer_ = const_cast<std::remove_const_t<T>*>(found);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (Transform* ch : transform_.children())
      if (T* c = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children())
      ch->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether a sorting group is among the components (they are only ever added).
  bool hasSortingGroup() const { return hasSortingGroup_; }

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  // The component's attach hooks, now that the object is live.
  void AttachNow(Component& c);
  // Brings the object (and its descendants) live: attach hooks and activation callbacks.
  void GoLive();
  // Recomputes active-in-hierarchy for this subtree and tells the components what changed.
  void RefreshActive();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  // Bits, so that the flags share the word before the serial with the layer.
  bool live_ : 1 = false;  // components attached and callbacks running
  bool destroyRequested_ : 1 = false;
  bool hasSortingGroup_ : 1 = false;
  uint64_t serial_;
  size_t index_ = 0;  // place in the scene's object list
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable const std::type_info* lookupType_ = nullptr;  // GetComponent's last type and answer
  mutable void* lookupAnswer_ = nullptr;
};

inline Transform& Component::transform() const {
  return owner_->transform();
}

}  // namespace gh
