// Sessions played and ended one after another on one server configured as playden-nats-setup
// configures it (room for 256 sessions at once): 300 of them, more than the account's streams,
// so every one starts only if those ended before gave their streams back. Each session: two
// devices meet, one move goes from one to the other, the host ends the session, the guest sees
// it end. Reports the seconds a session took (median and slowest) and how many started.
// The tests play 12 such sessions on a server with room for 4.

#include "bench/session/ConfiguredServer.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsServerProcess.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int sessions = 300;

// One session from start to end; false when it did not start or did not carry the move.
bool playOne(host::MainLoop& loop, const host::NatsSessionSettings& settings) {
    const auto code = host::SessionCode::generate();
    auto first = host::NatsGroupSession::connect(settings, code, loop).session;
    auto second = host::NatsGroupSession::connect(settings, code, loop).session;
    if (!first || !second)
        return false;
    auto heard = std::make_shared<bool>(false);
    auto messages = std::make_shared<host::AsyncStream<host::SessionMessage>>(second->messages());
    auto reader = host::spawn([messages, heard]() -> host::Task<void> {
        if (co_await messages->next())
            *heard = true;
    });
    first->join();
    second->join();
    if (!loop.runUntil(
            [&] {
                return first->activeParticipants().size() == 2 && second->activeParticipants().size() == 2;
            },
            60))
        return false;
    host::spawn([first, move = std::vector<std::uint8_t>{1, 2, 3}]() -> host::Task<void> {
        co_await first->send(move, {});
    });
    if (!loop.runUntil([&] { return *heard; }, 60))
        return false;
    auto ended = std::make_shared<bool>(false);
    auto watch = second->statePublisher().sink([ended](const host::GroupSessionState& state) {
        *ended = state == host::GroupSessionState::invalidated;
    });
    first->end();
    const bool told = loop.runUntil([&] { return *ended; }, 60);
    reader.cancel();
    return told;
}

void ConfiguredServer(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    const bench::ConfiguredServer configured;
    auto settings = configured.deviceSettings();
    settings.heartbeatInterval = 0.25;
    for (auto _ : state) {
        std::vector<double> seconds;
        int started = 0;
        for (int i = 0; i < sessions; ++i) {
            const auto begin = Clock::now();
            if (!playOne(loop, settings))
                break;
            ++started;
            seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
        }
        state.counters["sessions_started"] = started;
        if (started < sessions)
            return state.SkipWithError("a session did not start or did not carry its move");
        std::sort(seconds.begin(), seconds.end());
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["slowest_s"] = seconds.back();
    }
}

BENCHMARK(ConfiguredServer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
