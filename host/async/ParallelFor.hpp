#pragma once

#include <cstddef>
#include <functional>

namespace host {

class WorkerPool;

// Runs body(0) ... body(count - 1) at once on the pool's threads and the calling thread, and
// returns when every call has returned. Each index runs exactly once, in no set order; a body
// works on copies or data no one changes meanwhile, and writes only what belongs to its index.
// The caller takes indices too and waits only for calls already running, so a call made from one
// of the pool's own threads (a bot search running on the pool) finishes however busy the pool is.
// The first exception a call throws is rethrown here once all calls have returned.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body, WorkerPool& pool);
// The same on the shared pool.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace host
