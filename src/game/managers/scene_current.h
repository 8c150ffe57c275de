// The scene's current object of one kind, as a manager publishes itself in a static member
// (`GameManager::instance`, `Ads::Instance`, ...). The first one made takes the place while it is
// empty and gives it back when it goes, so a second copy (a scene that holds two, a scene built
// while another still stands) neither takes over from the one in use nor leaves a pointer to a
// destroyed object behind.
#pragma once

namespace gh {

template <class T>
class SceneCurrent {
 public:
  // At creation: `object` becomes current unless another one is.
  void Claim(T& object) {
    if (!current_) current_ = &object;
  }
  // At destruction: the place is free again if `object` held it.
  void Release(const T& object) {
    if (current_ == &object) current_ = nullptr;
  }

  T* get() const { return current_; }
  T* operator->() const { return current_; }
  operator T*() const { return current_; }

 private:
  T* current_ = nullptr;
};

}  // namespace gh
