// A weak reference to a scene object or one of its components. It reads empty once the object
// has been destroyed (at the end of the frame in which Destroy was asked for), so no reference
// between behaviours can dangle.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/prefetch.h"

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
  // Asks for what get() and the target's first reads will touch, without reading either: the
  // owner's shared count (the weak pointer's second word in the standard libraries we build with;
  // a wrong guess only costs the hint) and the target.
  void Prefetch() const {
    const void* words[2];
    static_assert(sizeof(object_) == sizeof(words));
    std::memcpy(words, reinterpret_cast<const unsigned char*>(&object_), sizeof words);
    gh::Prefetch(words[1]);
    if (ptr_) PrefetchTarget(ptr_);
  }
  // The same, and the line of one of the target's fields further on.
  template <class Field, class Of>
  void Prefetch(Field Of::*field) const {
    Prefetch();
    if (ptr_) gh::Prefetch(&(ptr_->*field));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  // The address first: a long list is searched without a look at every entry's owner.
  bool operator==(const T* p) const { return p ? ptr_ == p && !object_.expired() : !get(); }

 private:
  template <class U>
  friend class Ref;

  // A component's fields of interest lie in its first two lines; a transform knows its own.
  static void PrefetchTarget(const Transform* t) { t->Prefetch(); }
  static void PrefetchTarget(const void* p) { PrefetchLines(p, 2); }

  static GameObject& OwnerOf(GameObject& o) { return o; }
  static GameObject& OwnerOf(Transform& t) { return t.gameObject(); }
  static GameObject& OwnerOf(const Component& c) { return c.gameObject(); }

  std::weak_ptr<GameObject> object_;
  T* ptr_ = nullptr;
};

}  // namespace gh
