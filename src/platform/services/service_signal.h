// A notification that a platform service raises: every listener runs, in the order it
// subscribed, each time. Services raise their notifications on the game's main thread.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace gh {

template <class... Args>
class ServiceSignal {
 public:
  using Listener = std::function<void(Args...)>;

  void Subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
  // A listener subscribed while the signal runs first hears the next one.
  template <class... A>
  void Raise(A&&... args) const {
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
      if (l) l(args...);
  }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace gh
