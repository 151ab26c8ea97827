// How soon a session starts on a server configured as playden-nats-setup configures it while
// holders of the player key flood its guard with requests it allows, each from a connection of
// its own as fast as the client sends them (0: no flood, for comparison). Two devices start one
// session after another, ten times, while the flood goes on; each start is the time from a
// device's asking until it can play (connected, the session's stream made or found, followed).
// Reports the median and slowest start, of either device, and the flood's requests a second.
// The guard is meant to keep a start within a few seconds however large the flood; the tests
// check only that a session still starts and plays.

#include "bench/session/ConfiguredServer.hpp"
#include "host/async/MainLoop.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/tests/NatsRequestFlood.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using FloodClock = std::chrono::steady_clock;

constexpr int floodedSessions = 10;

double secondsSinceStart(FloodClock::time_point start) {
    return std::chrono::duration<double>(FloodClock::now() - start).count();
}

void SessionStartWhileTheGuardIsFlooded(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    const bench::ConfiguredServer configured;
    const auto settings = configured.deviceSettings();
    for (auto _ : state) {
        std::optional<host::natstest::RequestFlood> flood;
        const auto floodStart = FloodClock::now();
        if (state.range(0) > 0) {
            flood.emplace(*configured.server, configured.trust, static_cast<int>(state.range(0)));
            std::this_thread::sleep_for(std::chrono::seconds(2)); // the flood in full swing
        }
        std::vector<double> starts;
        for (int i = 0; i < floodedSessions; ++i) {
            const auto code = host::SessionCode::generate();
            std::vector<std::shared_ptr<host::NatsGroupSession>> devices;
            for (int device = 0; device < 2; ++device) {
                const auto begin = FloodClock::now();
                auto opened = host::NatsGroupSession::connect(settings, code, loop);
                if (!opened.session)
                    return state.SkipWithError(opened.error.c_str());
                starts.push_back(secondsSinceStart(begin));
                opened.session->join();
                devices.push_back(opened.session);
            }
            if (!loop.runUntil([&] { return devices[0]->activeParticipants().size() == 2; }, 60))
                return state.SkipWithError("the devices of a session never saw each other");
            devices[0]->end();
        }
        const double flooded = secondsSinceStart(floodStart);
        if (flood) {
            flood->stop();
            state.counters["flood_requests_per_s"] = static_cast<double>(flood->sent.load()) / flooded;
        }
        std::sort(starts.begin(), starts.end());
        state.counters["median_start_s"] = starts[starts.size() / 2];
        state.counters["slowest_start_s"] = starts.back();
    }
}

BENCHMARK(SessionStartWhileTheGuardIsFlooded)
    ->ArgName("flooding_connections")
    ->Arg(0)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
