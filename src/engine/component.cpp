/*
 * Turns the scene's attach, activation and detach hooks into script callbacks. Flags keep the
 * pairs matched: OnDisable runs only after an OnEnable, and OnDestroy only after Awake.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace gh {

void Behaviour::OnAttach() {
  scene().Register(*this);
}

void Behaviour::OnActivation(bool activeNow) {
  if (dead_) return;
  if (activeNow) {
    if (!awoken_) {
      // Set before the call, so that an activation from inside Awake does not run it a second
      // time.
      awoken_ = true;
      Awake();
    }
    // Awake may have switched the object off again.
    if (enabled_ && gameObject().activeInHierarchy() && !onEnableCalled_) {
      onEnableCalled_ = true;
      OnEnable();
      if (!started_ && !startQueued_) scene().QueueStart(*this);
    }
  } else if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake or on an inactive object only the flag changes; the next activation acts on it.
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  if (on && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
    if (!started_ && !startQueued_) scene().QueueStart(*this);
  } else if (!on && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Behaviour::OnDetach() {
  if (dead_) return;
  if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
  if (awoken_) OnDestroy();
  dead_ = true;
  scene().deadBehaviours_.push_back(order_);
}

void Behaviour::StartSequence(Sequence sequence) {
  scene().sequences().Start(gameObject(), std::move(sequence));
}

namespace {
Sequence DelayedCall(std::function<void()> fn, float seconds) {
  // The coroutine holds fn by value, so it survives the wait after Invoke has returned.
  co_await Wait{seconds};
  fn();
}
}  // namespace

void Behaviour::Invoke(std::function<void()> fn, float seconds) {
  StartSequence(DelayedCall(std::move(fn), seconds));
}

}  // namespace gh
