// A hint that memory at `p` will soon be read. Walks over many objects scattered on the heap
// (tweens, hit-point bars) ask for the ones a few places ahead, so that their waits overlap.
#pragma once

namespace gh {

inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

}  // namespace gh
