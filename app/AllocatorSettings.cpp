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
// Freed memory at the top of a heap is kept up to this size rather than handed back at once.
// Each frame the GL driver allocates and frees a few MiB of vertex and binning blocks; handed
// back (the default keeps 128 KiB), the next frame faults every page in again, and each
// return stops the rasteriser's threads to flush their address translations: a camera frame
// on a software rasteriser cost twice the processor time.
constexpr int keptAtTopBytes = 8 * 1024 * 1024;
// Heaps shared by all threads: the main loop, the workers and the driver's threads allocate
// little at once, so two heaps cost no measurable waiting.
constexpr int heapCount = 2;

} // namespace

void limitAllocatorRetention() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, ownMappingFromBytes);
    mallopt(M_TRIM_THRESHOLD, keptAtTopBytes);
    mallopt(M_ARENA_MAX, heapCount);
#endif
}

} // namespace app
