// A weak reference to a scene object or one of its components. It reads empty once the object
// has been destroyed (at the end of the frame in which Destroy was asked for), so no reference
// between behaviours can dangle.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/game_object.h"

namespace gh {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : object_(other.object_), ptr_(other.ptr_) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    object_.reset();
    if (target) object_ = OwnerOf(*target).weak_from_this();
  }

  T* get() const { return object_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  // The address first: a long list is searched without a look at every entry's owner.
  bool operator==(const T* p) const { return p ? ptr_ == p && !object_.expired() : !get(); }

 private:
  template <class U>
  friend class Ref;

  static GameObject& OwnerOf(GameObject& o) { return o; }
  static GameObject& OwnerOf(Transform& t) { return t.gameObject(); }
  static GameObject& OwnerOf(const Component& c) { return c.gameObject(); }

  std::weak_ptr<GameObject> object_;
  T* ptr_ = nullptr;
};

}  // namespace gh
