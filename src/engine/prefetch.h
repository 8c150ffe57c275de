// A hint that memory at `p` will soon be read. Walks over many objects scattered on the heap
// (tweens, hit-point bars) ask for the ones a few places ahead, so that their waits overlap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gh {

// How many places ahead a walk over one object at a time asks for its next objects.
constexpr size_t kPrefetchAhead = 8;

inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The same for the first `lines` cache lines from `p`.
inline void PrefetchLines(const void* p, int lines) {
  for (int i = 0; i < lines; ++i) Prefetch(static_cast<const unsigned char*>(p) + 64 * i);
}

// Every cache line that the `bytes` from `p` reach into, wherever in its line `p` starts.
inline void PrefetchRange(const void* p, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  const auto from = reinterpret_cast<uintptr_t>(p);
  for (uintptr_t line = from & ~(kLine - 1); line < from + bytes; line += kLine)
    Prefetch(reinterpret_cast<const void*>(line));
}

// The whole of an object, for a reader that goes through all of it.
template <class T>
void PrefetchWhole(const T* object) {
  PrefetchRange(object, sizeof(T));
}

}  // namespace gh
