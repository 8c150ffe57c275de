#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefetch.h"
#include "engine/scene.h"
#include "engine/sorted_erase.h"
#include "engine/time.h"

namespace gh {
namespace {

void Warn(const char* what) {
  Log::Error(std::string("tween: ") + what);
}

float CheckedSeconds(float seconds, const char* what) {
  if (seconds >= 0) return seconds;
  Warn(what);
  return 0;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return Vec3::Lerp(a, b, t);
}
Color Lerp(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}

float Offset(float a, float b) {
  return a + b;
}
Vec3 Offset(Vec3 a, Vec3 b) {
  return a + b;
}
Color Offset(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Exact at both ends, so a finished tween leaves exactly its end value.
template <class T>
T Mix(T a, T b, float way) {
  if (way == 0) return a;
  if (way == 1) return b;
  return Lerp(a, b, way);
}

// Any value read and written through two functions.
template <class T>
class PropertyTween final : public Tween {
 public:
  PropertyTween(const Scene& tweener, GameObject& target, std::function<T()> getter,
                std::function<void(T)> setter, T to, float duration)
      : Tween(target, duration, tweener),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        to_(to) {
    if (!getter_) Warn("no getter given; the value stays at its goal");
    if (!setter_) Warn("no setter given; the tween only keeps time");
  }

 private:
  void Begin() override {
    start_ = getter_ ? getter_() : to_;
    end_ = relative() ? Offset(start_, to_) : to_;
  }
  void Apply(float way) override {
    if (setter_) setter_(Mix(start_, end_, way));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T to_, start_{}, end_{};
};

// One coordinate of a transform's local position or scale: what the bars and slots tween on every
// hit, without a getter and setter to call through.
enum class Axis { kLocalX, kLocalY, kScaleX, kScaleY };

class AxisTween final : public Tween {
 public:
  AxisTween(const Scene& tweener, Transform& transform, Axis axis, float to, float duration)
      : Tween(transform.gameObject(), duration, tweener),
        transform_(&transform),
        axis_(axis),
        to_(to) {
    SetTouches(&transform);
  }

 private:
  void Begin() override {
    start_ = Read();
    end_ = relative() ? Offset(start_, to_) : to_;
  }
  void Apply(float way) override { Write(Mix(start_, end_, way)); }

  float Read() const {
    switch (axis_) {
      case Axis::kLocalX:
        return transform_->localPosition().x;
      case Axis::kLocalY:
        return transform_->localPosition().y;
      case Axis::kScaleX:
        return transform_->localScale().x;
      case Axis::kScaleY:
        break;
    }
    return transform_->localScale().y;
  }
  void Write(float value) const {
    if (axis_ == Axis::kLocalX || axis_ == Axis::kLocalY) {
      Vec3 p = transform_->localPosition();
      (axis_ == Axis::kLocalX ? p.x : p.y) = value;
      transform_->SetLocalPosition(p);
    } else {
      Vec3 s = transform_->localScale();
      (axis_ == Axis::kScaleX ? s.x : s.y) = value;
      transform_->SetLocalScale(s);
    }
  }

  Transform* transform_;
  Axis axis_;
  float to_, start_ = 0, end_ = 0;
};

// Local position along straight segments, spread over the time by length.
class PathTween final : public Tween {
 public:
  PathTween(const Scene& tweener, Transform& transform, std::vector<Vec3> points, float duration)
      : Tween(transform.gameObject(), duration, tweener),
        transform_(&transform),
        points_(std::move(points)) {}

 private:
  void Begin() override {
    const Vec3 start = transform_->localPosition();
    path_ = {start};
    for (Vec3 p : points_) path_.push_back(relative() ? start + p : p);
    reached_ = {0};
    for (size_t i = 1; i < path_.size(); ++i)
      reached_.push_back(reached_.back() + Vec3::Distance(path_[i - 1], path_[i]));
  }
  void Apply(float way) override { transform_->SetLocalPosition(PointAt(way)); }

  Vec3 PointAt(float way) const {
    if (way == 0) return path_.front();
    const float distance = way * reached_.back();
    // The first point beyond the distance; the segment up to it has a length, so no zero division.
    auto next = std::upper_bound(reached_.begin(), reached_.end(), distance);
    if (way == 1 || next == reached_.end()) return path_.back();
    const size_t i = size_t(next - reached_.begin());
    const float along = (distance - reached_[i - 1]) / (reached_[i] - reached_[i - 1]);
    return Vec3::Lerp(path_[i - 1], path_[i], along);
  }

  Transform* transform_;
  std::vector<Vec3> points_;
  std::vector<Vec3> path_;      // from the start through every point
  std::vector<float> reached_;  // length of the path up to each of its points
};

}  // namespace

// Slots of one size, in blocks; a freed slot is the next one taken, so the tweens of a frame stay
// close together in memory whatever else the game allocates.
class TweenSlots {
 public:
  void Give(void* slot) { free_.push_back(slot); }

  void* Take() {
    if (free_.empty()) {
      // Left unfilled: every tween is built in its slot, and a slot given back holds the last
      // one's bytes anyway.
      blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kPerBlock));
      // Pushed last to first, so the block is taken from its start.
      for (size_t i = kPerBlock; i-- > 0;) free_.push_back(&blocks_.back()[i]);
    }
    void* slot = free_.back();
    free_.pop_back();
    return slot;
  }

 private:
  static constexpr size_t kSize = Tweener::kSlotBytes;
  struct alignas(64) Slot {
    std::byte bytes[kSize];
  };
  static constexpr size_t kPerBlock = 256;

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::vector<void*> free_;
};

void TweenRelease::operator()(Tween* tween) const {
  tween->~Tween();
  slots->Give(tween);
}

template <class T>
Tween& Tweener::Make(GameObject& target, std::function<T()> getter, std::function<void(T)> setter,
                     T to, float duration) {
  return Build<PropertyTween<T>>(*scene_, target, std::move(getter), std::move(setter), to,
                                 duration);
}

// --- one tween ---------------------------------------------------------------------------------

// The scene's own objects are followed through Released, which spares every update a look at
// each target's reference count (and every new tween two atomic counts).
Tween::Tween(GameObject& target, float duration, const Scene& tweener)
    : foreign_(&target.scene() != &tweener),
      duration_(CheckedSeconds(duration, "a duration must be zero or more; taken as 0")),
      madeInFrame_(target.scene().time().frameCount),
      time_(&target.scene().time()),
      targetSerial_(target.serial()) {
  if (foreign_) target_ = target.weak_from_this();
}

Tween& Tween::SetDelay(float seconds) {
  delayLeft_ = CheckedSeconds(seconds, "a delay must be zero or more; taken as 0");
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::SetKey(const void* key) {
  key_ = key;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

Tween::Step Tween::Advance(float dt, bool gone) {
  if (gone) return Step::kEnded;
  if (!(dt > 0) || time_->frameCount <= madeInFrame_) return Step::kRunning;
  double step = dt;
  if (!begun_) {
    delayLeft_ -= step;
    if (delayLeft_ > 0) return Step::kRunning;
    step = -delayLeft_;  // the rest of the frame belongs to the tween
    begun_ = true;
    Begin();
  }
  elapsed_ += step;
  if (loops_ > 0 && elapsed_ >= double(duration_) * loops_) {
    Apply(FinalWay());
    return Step::kCompleted;
  }
  Apply(WayAt(elapsed_));
  return Step::kRunning;
}

float Tween::WayAt(double elapsed) const {
  const double length = duration_;
  if (!(length > 0)) return 1;
  const double loop = std::floor(elapsed / length);
  const float t = float((elapsed - loop * length) / length);
  const bool back = loopType_ == LoopType::kYoyo && std::fmod(loop, 2.0) == 1.0;
  // The way back is the way there played backwards, ease included.
  return back ? ApplyEase(ease_, 1 - t) : ApplyEase(ease_, t);
}

float Tween::FinalWay() const {
  return loopType_ == LoopType::kYoyo && loops_ % 2 == 0 ? 0 : 1;
}

// --- the scene's tweens ------------------------------------------------------------------------

Tweener::Tweener(const Scene& scene) : scene_(&scene), slots_(std::make_unique<TweenSlots>()) {}
Tweener::~Tweener() = default;

void* Tweener::TakeSlot() {
  return slots_->Take();
}

void Tweener::GiveSlot(void* slot) {
  slots_->Give(slot);
}

Tween& Tweener::Add(TweenPtr tween, size_t bytes) {
  Tween& ref = *tween;
  ref.serial_ = ++made_;
  Entry entry{std::move(tween)};
  entry.lines = uint8_t((bytes + 63) / 64);
  (updating_ ? added_ : tweens_).push_back(std::move(entry));
  return ref;
}

bool Tweener::Gone(const Tween& tween) const {
  if (tween.foreign_) return tween.target_.expired();
  return released_.Has(tween.targetSerial_);
}

bool Tweener::WaitOn(Entry& entry, float dt) const {
  if (!entry.waiting || clearedWhileUpdating_ || released_.Has(entry.targetSerial)) return false;
  if (!(dt > 0)) return true;
  // The same step Advance takes; when it would end the wait, Advance takes it instead.
  const double left = entry.delayLeft - double(dt);
  if (!(left > 0)) return false;
  entry.delayLeft = left;
  return true;
}

// Only once the tween's first frame has gone by: from then on only the delay keeps it waiting.
void Tweener::WaitInEntry(Entry& entry) const {
  const Tween& tween = *entry.tween;
  if (tween.begun_ || tween.foreign_ || tween.time_->frameCount <= tween.madeInFrame_) return;
  entry.waiting = true;
  entry.delayLeft = tween.delayLeft_;
  entry.targetSerial = tween.targetSerial_;
}

void Tweener::Update(float dt) {
  ++updates_;
  released_.Seal();
  updating_ = true;
  // The tweens still running move down over the ended ones as the walk goes, so no second walk
  // over all of them is needed.
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // Thousands of tweens run at once in a big battle, each a wait for memory on its own: the
    // ones a few places ahead are asked for early, so that the waits overlap.
    // A tween waiting in its entry is left alone unless its wait is about to end; of the others
    // the update reads the timing, the target's serial and the setter, on different lines of
    // the slot, so every line of the kind is asked for and none past it.
    if (i + kPrefetchAhead < tweens_.size()) {
      const Entry& ahead = tweens_[i + kPrefetchAhead];
      if (!ahead.waiting || !(ahead.delayLeft > double(dt)))
        PrefetchLines(ahead.tween.get(), ahead.lines);
    }
    // Its slot asked for a while ago, what a tween a little ahead writes is asked for too.
    if (i + kPrefetchAhead / 2 < tweens_.size() && !tweens_[i + kPrefetchAhead / 2].waiting)
      Prefetch(tweens_[i + kPrefetchAhead / 2].tween->touches_);
    Entry& entry = tweens_[i];
    if (!WaitOn(entry, dt)) {
      Tween& tween = *entry.tween;
      if (std::exchange(entry.waiting, false)) tween.delayLeft_ = entry.delayLeft;
      if (!tween.over_) Step(tween, dt);
      if (tween.over_) {
        Forget(tween);
        entry.tween.reset();
        continue;
      }
      tween.at_ = uint32_t(kept);
      WaitInEntry(entry);
    }
    if (kept != i) tweens_[kept] = std::move(entry);
    ++kept;
  }
  updating_ = false;
  tweens_.resize(kept);
  EraseByRisingKeys(tweens_, superseded_, [](const Entry&, size_t at) { return uint32_t(at); });
  auto over = [this](const Entry& e) {
    if (!e.tween->over_) return false;
    Forget(*e.tween);
    return true;
  };
  // Clear() while the walk went on ends the running ones too.
  if (clearedWhileUpdating_) std::erase_if(tweens_, over);
  clearedWhileUpdating_ = false;
  std::erase_if(added_, over);
  for (auto& e : added_) tweens_.push_back(std::move(e));
  added_.clear();
  // Every tween on them has now ended; tweens made since are on objects still there.
  released_.Clear();
}

void Tweener::Step(Tween& tween, float dt) {
  const bool waited = !tween.begun_;
  const Tween::Step step = tween.Advance(dt, Gone(tween));
  if (step == Tween::Step::kRunning) {
    if (waited && tween.begun_ && tween.key_) Supersede(tween);
    return;
  }
  tween.over_ = true;
  // Moved out first: the completion may start tweens, destroy objects or clear the tweens.
  std::function<void()> action = std::exchange(tween.onComplete_, nullptr);
  if (step == Tween::Step::kCompleted && action) action();
}

void Tweener::Forget(const Tween& tween) {
  if (!tween.key_) return;
  auto it = lastBegun_.find(tween.key_);
  if (it != lastBegun_.end() && it->second == &tween) lastBegun_.erase(it);
}

// The earlier tween has already written this frame, before `later`; from now on `later` writes
// after it in every frame and runs at least as long (its elapsed time trails, and the sums of the
// same steps keep that order), so every later write of the earlier one is overwritten.
void Tweener::Supersede(Tween& later) {
  Tween*& last = lastBegun_[later.key_];
  Tween* earlier = std::exchange(last, &later);
  if (!earlier || earlier->over_ || !earlier->begun_ || earlier->serial_ > later.serial_) return;
  if (earlier->onComplete_ || earlier->loops_ <= 0 || later.loops_ <= 0) return;
  if (!(later.elapsed_ <= earlier->elapsed_)) return;
  if (!(double(later.duration_) * later.loops_ >= double(earlier->duration_) * earlier->loops_))
    return;
  earlier->over_ = true;
  // Already walked past and kept (it was made first): it goes when the walk is over.
  superseded_.push_back(earlier->at_);
}

void Tweener::Clear() {
  if (!updating_) {
    tweens_.clear();
    added_.clear();
    lastBegun_.clear();
    return;
  }
  // Released once Update has finished walking them (the walk leaves empty places behind).
  for (auto& e : tweens_)
    if (e.tween) e.tween->over_ = true;
  for (auto& e : added_) e.tween->over_ = true;
  clearedWhileUpdating_ = true;
}

// --- kinds -------------------------------------------------------------------------------------

Tween& Tweener::Value(GameObject& target, float from, float to, float duration,
                      std::function<void(float)> setter) {
  return Make<float>(
      target, [from] { return from; }, std::move(setter), to, duration);
}

Tween& Tweener::AlphaTo(GameObject& target, std::function<float()> getter,
                        std::function<void(float)> setter, float to, float duration) {
  return Make<float>(target, std::move(getter), std::move(setter), to, duration);
}

Tween& Tweener::ColorTo(GameObject& target, std::function<Color()> getter,
                        std::function<void(Color)> setter, Color to, float duration) {
  return Make<Color>(target, std::move(getter), std::move(setter), to, duration);
}

Tween& Tweener::Move(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return Make<Vec3>(
      t->gameObject(), [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to,
      duration);
}

Tween& Tweener::LocalMove(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return Make<Vec3>(
      t->gameObject(), [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); },
      to, duration);
}

Tween& Tweener::LocalMoveX(Transform& transform, float to, float duration) {
  return Build<AxisTween>(*scene_, transform, Axis::kLocalX, to, duration);
}

Tween& Tweener::LocalMoveY(Transform& transform, float to, float duration) {
  return Build<AxisTween>(*scene_, transform, Axis::kLocalY, to, duration);
}

Tween& Tweener::LocalPath(Transform& transform, std::vector<Vec3> points, float duration) {
  return Build<PathTween>(*scene_, transform, std::move(points), duration);
}

Tween& Tweener::Scale(Transform& transform, float to, float duration) {
  Transform* t = &transform;
  return Make<Vec3>(
      t->gameObject(), [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); },
      Vec3{to, to, to}, duration);
}

Tween& Tweener::ScaleX(Transform& transform, float to, float duration) {
  return Build<AxisTween>(*scene_, transform, Axis::kScaleX, to, duration);
}

Tween& Tweener::ScaleY(Transform& transform, float to, float duration) {
  return Build<AxisTween>(*scene_, transform, Axis::kScaleY, to, duration);
}

}  // namespace gh
