// Timed sequences: C++20 coroutines owned by a behaviour.
//
//   Sequence WinIE() { co_await Wait(1.0f); ShowReward(); }
//   StartSequence(WinIE());
//
// A sequence runs at once up to its first wait. Game-time waits stand still while the time scale
// is 0; real-time waits do not. A sequence ends early only when its owner object is destroyed;
// its frame (and every local in it) is then released without running further.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace gh {

struct Time;

class Sequence {
 public:
  enum class WaitKind { kNone, kGameTime, kRealTime, kUntil };
  struct promise_type {
    WaitKind kind = WaitKind::kNone;
    double until = 0;   // game or real time at which the wait is over
    int64_t since = 0;  // frame in which the wait began; a wait never ends in that frame
    std::function<bool()> condition;
    const Time* time = nullptr;  // set by the runner before the first resume

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Release();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Release(); }

  Handle Take() { return std::exchange(handle_, {}); }

 private:
  void Release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await Wait(s): s seconds of scaled game time.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): s seconds of real time, whatever the time scale.
struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(cond): checked once per frame in the sequence phase.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs the sequences of one scene, in the order they were started.
class SequenceRunner {
 public:
  explicit SequenceRunner(const Time& time) : time_(time) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  void Start(GameObject& owner, Sequence sequence);
  // Resumes every sequence whose wait is over; drops those whose owner is gone.
  void Run();
  size_t size() const { return entries_.size() + added_.size(); }

 private:
  struct Entry {
    std::weak_ptr<GameObject> owner;
    Sequence::Handle handle;
  };
  bool Due(const Sequence::promise_type& p) const;
  static void Drop(Entry& e);

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // started while Run walks entries_
  bool running_ = false;
};

}  // namespace gh
