// Tweens: a value of a scene object eased from where it stands to a goal over game time.
//
//   scene.tweens().Move(coin, target, 0.5f).SetDelay(0.25f).OnComplete([&] { Land(); });
//
// The rules the game relies on:
// - A tween takes its start value when it begins, after its delay; a relative tween is relative
//   to that start. Time left over in the frame in which the delay runs out counts for the tween.
// - Like a timed wait, a tween never moves in the frame in which it was made: its time runs from
//   the game time of that frame. A tween made in a completion therefore moves from the next frame.
// - It runs on scaled game time (time scale 0 freezes it), also on inactive objects.
// - Nothing cancels a tween. Tweens on one target all run, in the order they were made, so the
//   one that ends last decides the final value. A tween given a key (SetKey) lets go of an
//   earlier one of the same key once it begins, when every write of the earlier one from then on
//   would be overwritten by its own in the same frame: the earlier one has begun, has no
//   completion and ends no later. What the values show stays the same; only the work goes.
// - It ends silently, without its completion, once its target object is destroyed.
// - When it completes it sets exactly its end value, then calls its completion once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/serial_set.h"

namespace gh {

class GameObject;
class Scene;
class Transform;
struct Time;

enum class LoopType {
  kRestart,  // every loop runs from the start to the end again
  kYoyo,     // loops alternate: to the end, back to the start, to the end...
};

// One running tween. Its options are meant to be chained right after it is made; the reference
// is not kept, as the tween is released once it is over.
class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // count 0 counts as 1; a negative count loops for ever (and never completes). One yoyo loop
  // is one way, so 5 yoyo loops go to, back, to, back, to.
  Tween& SetLoops(int count, LoopType type = LoopType::kRestart);
  // The goal is an offset from the start value instead of a value.
  Tween& SetRelative(bool relative = true);
  Tween& OnComplete(std::function<void()> action);
  // The value this tween writes (a transform's x-scale, say): tweens of one key write one value,
  // and nothing else reads it between them.
  Tween& SetKey(const void* key);

 protected:
  // `tweener`: the scene whose tweener runs this tween.
  Tween(GameObject& target, float duration, const Scene& tweener);
  bool relative() const { return relative_; }
  // What Apply writes, asked for from memory a little before the update reaches the tween.
  void SetTouches(const void* what) { touches_ = what; }

 private:
  friend class Tweener;
  enum class Step { kRunning, kCompleted, kEnded };

  // Reads the start value (and works out the end value).
  virtual void Begin() = 0;
  // Sets the value at fraction `way` between start (0) and end (1); exact at 0 and 1.
  virtual void Apply(float way) = 0;

  // `gone`: the target object has been destroyed.
  Step Advance(float dt, bool gone);
  float WayAt(double elapsed) const;
  float FinalWay() const;

  // What every frame reads comes first, so that it shares the first cache line.
  bool over_ = false;
  bool begun_ = false;
  bool relative_ = false;
  // A target in the tweener's own scene is known gone when the scene says so (Released); one in
  // another scene is watched through its weak pointer.
  bool foreign_ = false;
  LoopType loopType_ = LoopType::kRestart;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;  // negative: for ever
  float duration_;
  uint32_t at_ = 0;  // its place in the tweener's list once the update walking it has passed
  int64_t madeInFrame_;
  const Time* time_;
  double elapsed_ = 0;
  uint64_t targetSerial_;
  double delayLeft_ = 0;
  std::weak_ptr<GameObject> target_;  // only when foreign
  const void* touches_ = nullptr;     // what Apply writes, where a kind knows it
  std::function<void()> onComplete_;
  const void* key_ = nullptr;
  uint64_t serial_ = 0;  // the order in which the tweens were made
};

// Where a tweener's tweens live: slots side by side, reused as tweens end.
class TweenSlots;
struct TweenRelease {
  TweenSlots* slots;
  void operator()(Tween* tween) const;
};
using TweenPtr = std::unique_ptr<Tween, TweenRelease>;

// What Drive makes: the callable in the tween, handed every way.
template <class F>
class CallTween final : public Tween {
 public:
  CallTween(const Scene& tweener, GameObject& target, float duration, F apply, const void* touches)
      : Tween(target, duration, tweener), apply_(std::move(apply)) {
    SetTouches(touches);
  }

 private:
  void Begin() override {}
  void Apply(float way) override { apply_(way); }

  F apply_;
};

// The tweens of one scene, updated once per frame after the timed sequences.
class Tweener {
 public:
  // The room a tween of any kind has.
  static constexpr size_t kSlotBytes = 256;

  explicit Tweener(const Scene& scene);
  ~Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // A float from `from` to `to`, handed to `setter`.
  Tween& Value(GameObject& target, float from, float to, float duration,
               std::function<void(float)> setter);
  // A float read by `getter` when the tween begins (an alpha, say), eased to `to`.
  Tween& AlphaTo(GameObject& target, std::function<float()> getter,
                 std::function<void(float)> setter, float to, float duration);
  Tween& ColorTo(GameObject& target, std::function<Color()> getter,
                 std::function<void(Color)> setter, Color to, float duration);

  Tween& Move(Transform& transform, Vec3 to, float duration);  // world position
  Tween& LocalMove(Transform& transform, Vec3 to, float duration);
  Tween& LocalMoveX(Transform& transform, float to, float duration);
  Tween& LocalMoveY(Transform& transform, float to, float duration);
  // Straight segments from where the object stands through each point in turn, at constant speed
  // (by length, so points that coincide take no time). Relative: points are offsets from there.
  Tween& LocalPath(Transform& transform, std::vector<Vec3> points, float duration);
  Tween& Scale(Transform& transform, float to, float duration);  // all three axes
  Tween& ScaleX(Transform& transform, float to, float duration);
  Tween& ScaleY(Transform& transform, float to, float duration);
  // The way from 0 to 1 (eased, exact at both ends; what Value(target, 0, 1, ...) hands on)
  // given to `apply`, a callable kept in the tween itself, with no function object to call
  // through. `touches`: what `apply` reads first, asked for from memory a little before the
  // update reaches the tween.
  template <class F>
  Tween& Drive(GameObject& target, float duration, F apply, const void* touches = nullptr);

  void Update(float dt);
  void Clear();
  // The scene tells of each object it lets go, by its serial; the tweens on it end at the next
  // update, silently.
  void Released(uint64_t serial) { released_.Add(serial); }
  // For a tween that drives values of several objects, to leave each one as a tween on it
  // would end: the number of the update running, or else of the next one (counted from 1), and
  // whether the object of that serial was let go before the update running (since the one
  // before it). Objects are let go only between updates.
  uint64_t updateNumber() const { return updating_ ? updates_ : updates_ + 1; }
  bool ReleasedSinceLastUpdate(uint64_t serial) const { return released_.Has(serial); }
  size_t size() const { return tweens_.size() + added_.size(); }

 private:
  // Room for a tween, from the slots; given back when making one fails.
  void* TakeSlot();
  void GiveSlot(void* slot);
  // `bytes`: the size of the tween's kind, of which an update asks for every line ahead.
  Tween& Add(TweenPtr tween, size_t bytes);
  // A tween of kind T built in a slot of its own and added.
  template <class T, class... Args>
  Tween& Build(Args&&... args);
  template <class T>
  Tween& Make(GameObject& target, std::function<T()> getter, std::function<void(T)> setter, T to,
              float duration);
  // `later` has just begun: lets go of the earlier tween of its key if that one can only be
  // overwritten from now on.
  void Supersede(Tween& later);
  // Advances one tween; ends it and runs its completion when it is over.
  void Step(Tween& tween, float dt);
  // Drops an ended tween from the keys' records.
  void Forget(const Tween& tween);

  bool Gone(const Tween& tween) const;

  // A tween in the list. Thousands of tweens of a big battle wait out a delay, and each update
  // only takes a frame off it: while a tween on an object of this scene waits, the count goes on
  // here, beside its neighbours, and its slot is read again only when the wait is over.
  struct Entry {
    TweenPtr tween;
    double delayLeft = 0;       // while waiting here: the tween's delay left
    uint64_t targetSerial = 0;  // while waiting here: its target's serial
    bool waiting = false;
    uint8_t lines = 0;  // the cache lines of its slot the tween takes
  };
  // Takes the frame off a tween waiting in its entry; false when it is to be stepped as it
  // stands, its wait over or its target gone.
  bool WaitOn(Entry& entry, float dt) const;
  // The tween has been stepped and runs on: its wait goes on in the entry if it can.
  void WaitInEntry(Entry& entry) const;

  const Scene* scene_;
  SerialSet released_;                 // since the last update; sealed by it
  std::unique_ptr<TweenSlots> slots_;  // outlives the tweens in it
  std::vector<Entry> tweens_;          // in the order they were made
  std::vector<Entry> added_;           // made while Update walks tweens_
  bool updating_ = false;
  bool clearedWhileUpdating_ = false;
  std::vector<uint32_t> superseded_;  // places let go of in this update, after the walk passed
  uint64_t made_ = 0;
  uint64_t updates_ = 0;
  std::unordered_map<const void*, Tween*> lastBegun_;  // per key, the latest tween begun
};

template <class F>
Tween& Tweener::Drive(GameObject& target, float duration, F apply, const void* touches) {
  return Build<CallTween<F>>(*scene_, target, duration, std::move(apply), touches);
}

template <class T, class... Args>
Tween& Tweener::Build(Args&&... args) {
  static_assert(sizeof(T) <= kSlotBytes && alignof(T) <= 64, "a tween kind fits a slot");
  void* slot = TakeSlot();
  TweenPtr tween;
  try {
    tween = TweenPtr(new (slot) T(std::forward<Args>(args)...), TweenRelease{slots_.get()});
  } catch (...) {
    GiveSlot(slot);
    throw;
  }
  return Add(std::move(tween), sizeof(T));
}

}  // namespace gh
