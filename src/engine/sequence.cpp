/*
 * Parks coroutines on a timed or conditional wait and resumes them when it is over. Each
 * await_suspend records the wait in the coroutine's promise, Due later tests that record against
 * the runner's clock, and Run resumes the handle. The runner owns the frames it holds; a null
 * handle marks an entry as finished until the pass ends.
 */
#include "engine/sequence.h"

#include <cstdio>
#include <exception>

#include "engine/time.h"

namespace gh {

// Ends the program, so a sequence's exception never unwinds through Run and leaves running_ set.
void Sequence::promise_type::unhandled_exception() {
  std::fputs("gravelhorn: a timed sequence threw; the game logic raises no errors\n", stderr);
  std::terminate();
}

void Wait::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.since = p.time->frameCount;
  p.kind = Sequence::WaitKind::kGameTime;
  p.until = p.time->time + double(seconds);
}

void WaitRealtime::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.since = p.time->frameCount;
  p.kind = Sequence::WaitKind::kRealTime;
  p.until = p.time->unscaledTime + double(seconds);
}

void WaitUntil::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.since = p.time->frameCount;
  p.kind = Sequence::WaitKind::kUntil;
  p.condition = condition;
}

SequenceRunner::~SequenceRunner() {
  for (auto& e : entries_) Drop(e);
  for (auto& e : added_) Drop(e);
}

void SequenceRunner::Drop(Entry& e) {
  if (e.handle) e.handle.destroy();
  e.handle = {};
}

void SequenceRunner::Start(GameObject& owner, Sequence sequence) {
  Sequence::Handle h = sequence.Take();
  if (!h) return;
  h.promise().time = &time_;
  h.resume();  // up to the first wait
  if (h.done()) {
    h.destroy();
    return;
  }
  // While Run walks entries_, a push there could reallocate it under the reference Run holds, so
  // new entries go to added_.
  Entry e{owner.weak_from_this(), h};
  (running_ ? added_ : entries_).push_back(std::move(e));
}

bool SequenceRunner::Due(const Sequence::promise_type& p) const {
  // A wait begun in frame 10 is first tested in frame 11, so even Wait(0) gives up a frame.
  if (p.kind != Sequence::WaitKind::kNone && time_.frameCount <= p.since) return false;
  switch (p.kind) {
    case Sequence::WaitKind::kGameTime:
      return time_.time >= p.until;
    case Sequence::WaitKind::kRealTime:
      return time_.unscaledTime >= p.until;
    case Sequence::WaitKind::kUntil:
      return !p.condition || p.condition();
    case Sequence::WaitKind::kNone:
      return true;
  }
  return true;
}

void SequenceRunner::Run() {
  running_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.owner.expired()) {
      Drop(e);
      continue;
    }
    if (!Due(e.handle.promise())) continue;
    // Cleared before resuming, because the next co_await writes its own wait into this promise.
    e.handle.promise().kind = Sequence::WaitKind::kNone;
    e.handle.promise().condition = nullptr;
    Sequence::Handle h = e.handle;
    h.resume();  // may start further sequences (queued in added_) or destroy objects
    if (h.done()) Drop(entries_[i]);
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  // Appended after the older entries to keep start order; their waits are first tested on the next
  // Run.
  for (auto& e : added_) entries_.push_back(std::move(e));
  added_.clear();
}

}  // namespace gh
