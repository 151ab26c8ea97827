#include "app/AllocatorSettings.hpp"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace {

// Blocks from this size on (a decoded picture, a mesh's vertices) come straight from the
// system and go back to it when freed; a fixed size also stops the allocator raising it.
constexpr int ownMappingFromBytes = 1024 * 1024;
// Heaps shared by all threads: the main loop, the workers and the driver's threads allocate
// little at once, so two heaps cost no measurable waiting.
constexpr int heapCount = 2;

} // namespace

void limitAllocatorRetention() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, ownMappingFromBytes);
    mallopt(M_ARENA_MAX, heapCount);
#endif
}

} // namespace app
