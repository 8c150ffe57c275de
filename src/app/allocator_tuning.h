// How the C library's allocator is asked to hold memory in the window game.
//
// The game's large blocks (rasterised images and the canvases they are drawn on, the textures'
// pixels inside a software GL, the clips) come and go in an order no allocator can foresee, on
// the start-up's worker threads as well as the main one. Left to itself, glibc raises its
// threshold for giving a block pages of its own each time such a block is freed, so that later
// large blocks are carved from the threads' heaps, and the holes they leave when freed stay
// resident for good.
#pragma once

namespace gh {

// Blocks of kLargeBlock bytes and more always get pages of their own, given back to the system
// when freed. Call once, before any other thread starts. Does nothing where the allocator is not
// glibc's (or is a sanitizer's).
void KeepLargeBlocksApart();

// Gives the system back the pages of the free holes inside the heaps, after many blocks have
// gone at once (the images of an age left behind). Costs about a millisecond; does nothing where
// the allocator is not glibc's.
void ReturnFreedPages();

// From this size up a block is a large one: the allocator's own first threshold, held.
constexpr unsigned kLargeBlock = 128 * 1024;

}  // namespace gh
