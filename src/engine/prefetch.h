// A hint that memory at `p` will soon be read. Walks over many objects scattered on the heap
// (tweens, hit-point bars) ask for the ones a few places ahead, so that their waits overlap.
#pragma once

#include <cstddef>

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

}  // namespace gh
