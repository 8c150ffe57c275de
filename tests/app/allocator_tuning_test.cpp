// The window game's allocator keeps large blocks on pages of their own, however many large blocks
// were freed before: what is freed goes back to the system instead of staying resident as a hole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/allocator_tuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gh {
namespace {

#if defined(__GLIBC__) && !GRAVELHORN_SANITIZED

// Blocks on pages of their own, now.
size_t OwnPageBlocks() {
  return mallinfo2().hblks;
}

std::unique_ptr<char[]> Touched(size_t bytes) {
  std::unique_ptr<char[]> block(new char[bytes]);
  std::memset(block.get(), 1, bytes);
  return block;
}

TEST(AllocatorTuning, LargeBlocksGetPagesOfTheirOwnAfterLargerOnesWereFreed) {
  KeepLargeBlocksApart();
  // Left alone, glibc would take this one's size as its new threshold once it is freed.
  Touched(24u << 20).reset();
  struct Case {
    size_t bytes;
    bool ownPages;
  };
  for (const Case& c : {Case{kLargeBlock / 2, false}, Case{kLargeBlock, true}, Case{1u << 20, true},
                        Case{8u << 20, true}}) {
    SCOPED_TRACE(c.bytes);
    const size_t before = OwnPageBlocks();
    auto block = Touched(c.bytes);
    EXPECT_EQ(OwnPageBlocks(), before + (c.ownPages ? 1 : 0));
    block.reset();
    EXPECT_EQ(OwnPageBlocks(), before);  // and given back when freed
  }
}

#else

TEST(AllocatorTuning, LargeBlocksGetPagesOfTheirOwnAfterLargerOnesWereFreed) {
  KeepLargeBlocksApart();
  GTEST_SKIP() << "not glibc's allocator";
}

#endif

}  // namespace
}  // namespace gh
