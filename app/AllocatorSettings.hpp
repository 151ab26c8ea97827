#pragma once

#include <optional>
#include <string>

namespace app {

// Keeps the allocator from holding on to memory the program has freed. Loading a table decodes
// pictures and builds meshes on several workers at once, in blocks of a few MiB that are freed
// as soon as the driver has them. Left to itself the allocator gives each worker a heap of its
// own and, after the first large block is freed, serves larger and larger blocks from those
// heaps instead of from the system, so a table's peak and what stays after it grow by tens of
// MiB. Call once, first thing, before any thread starts.
void limitAllocatorRetention();

// Large blocks (decoded pictures, the driver's textures and frame buffers) are touched page by
// page when first written, and on a virtual machine each 4 KiB page can cost a tenth of a
// millisecond: a 10 MiB texture then takes a quarter of a second before a byte is drawn. The
// allocator backs such blocks with 2 MiB pages when asked at the program's start, which only
// its environment can do: this starts the program again, at once, with that setting
// (`argv` as main got it). Returns only when it did not (already set, a sanitizer's own
// allocator in charge, or the start failed); then the program goes on as it is.
void restartWithLargePages(char** argv);

// The allocator settings `current` (GLIBC_TUNABLES, or null) with large pages asked for, keeping
// every other setting; nothing when `current` already chooses about large pages.
std::optional<std::string> settingsWithLargePages(const char* current);

} // namespace app
