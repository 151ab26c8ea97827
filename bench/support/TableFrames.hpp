#pragma once
// The frame loop of the games' table benchmarks: what one frame of a table costs while a move
// plays on it.
#include <benchmark/benchmark.h>

namespace bench {

// One 60 Hz frame of `table.instance` per iteration (rendering excluded). Every `period` frames,
// the first included, `replay()` starts the measured move again, so that every frame has
// something in motion.
template <typename Table, typename Replay>
void tickWhileReplaying(benchmark::State& state, Table& table, int period, Replay replay) {
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % period == 0)
            replay();
        table.instance->tick(1.0 / 60.0);
    }
}

} // namespace bench
