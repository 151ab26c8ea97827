#pragma once

namespace app {

// Keeps the allocator from holding on to memory the program has freed. Loading a table decodes
// pictures and builds meshes on several workers at once, in blocks of a few MiB that are freed
// as soon as the driver has them. Left to itself the allocator gives each worker a heap of its
// own and, after the first large block is freed, serves larger and larger blocks from those
// heaps instead of from the system, so a table's peak and what stays after it grow by tens of
// MiB. Call once, first thing, before any thread starts.
void limitAllocatorRetention();

} // namespace app
