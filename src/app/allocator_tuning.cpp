#include "app/allocator_tuning.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gh {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Setting the threshold fixes it: glibc no longer moves it up as large blocks are freed.
  mallopt(M_MMAP_THRESHOLD, int(kLargeBlock));
#endif
}

void ReturnFreedPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace gh
