// A callback without arguments and without result, and an event made of several of them.
//
//   VoidEventHandler h(shop, &ShopView::EarnFreeCoin);  // bound to an object and an operation
//   Ads::ShowRewarded(h);
//   timer.OnLivesChanged.Subscribe(VoidEventHandler(shop, &ShopView::UpdateFreeAdsTxt));
//
// A handler bound to a behaviour does nothing once the behaviour's object has been destroyed, so
// a stored callback never reaches a screen that is gone.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class VoidEventHandler {
 public:
  VoidEventHandler() = default;

  // Bound to `target` and one of its operations. Two handlers bound to the same object and the
  // same operation are equal, so an event can unsubscribe one it was given earlier.
  template <class T>
  VoidEventHandler(T& target, void (T::*operation)()) : target_(&target) {
    static_assert(sizeof(operation) <= sizeof(operation_));
    std::memcpy(operation_.data(), &operation, sizeof(operation));
    if constexpr (std::is_base_of_v<Component, T>) {
      fn_ = [ref = Ref<T>(target), operation] {
        if (T* t = ref.get()) (t->*operation)();
      };
    } else {
      fn_ = [t = &target, operation] { (t->*operation)(); };
    }
  }

  // Any other callable; equal only to its own copies.
  template <class F>
  requires(std::invocable<F&> && !std::same_as<std::decay_t<F>, VoidEventHandler>)
      VoidEventHandler(F fn)
      : fn_(std::move(fn)), token_(std::make_shared<char>()) {}

  void operator()() const {
    if (fn_) fn_();
  }
  explicit operator bool() const { return bool(fn_); }

  bool operator==(const VoidEventHandler& o) const {
    if (token_ || o.token_) return token_ == o.token_;
    return target_ == o.target_ && operation_ == o.operation_ && bool(fn_) == bool(o.fn_);
  }

 private:
  std::function<void()> fn_;
  // Identity: the bound object and operation, or a token its copies share.
  const void* target_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> operation_{};
  std::shared_ptr<char> token_;
};

// Raising the event runs every subscribed handler in the order of subscription; a handler
// subscribed or unsubscribed while the event runs takes effect from the next raise.
class VoidEvent {
 public:
  void Subscribe(VoidEventHandler handler) { handlers_.push_back(std::move(handler)); }
  // Removes the latest registration equal to `handler`, if there is one.
  void Unsubscribe(const VoidEventHandler& handler) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
      if (*it == handler) {
        handlers_.erase(std::next(it).base());
        return;
      }
  }
  void Invoke() const {
    const std::vector<VoidEventHandler> now = handlers_;
    for (const VoidEventHandler& h : now) h();
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<VoidEventHandler> handlers_;
};

}  // namespace gh
