// How long a move takes from one screen to the other over a loopback NATS server, through the
// whole session layer (signing, sealing, the stored stream, opening and checking):
//
// - ArbitratorMove: the arbitrating device plays a move; its execute reaches the other device.
// - SeatMove: the other device plays; its request goes to the arbitrator, which executes it,
//   and the execute comes back: the path of a move by anyone but the arbitrator.
//
// On one node, and on a three-node cluster with the two devices on different nodes. Median
// and 99th percentile over 300 moves. Bounded: at most 120 s of waiting per move.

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
using SessionPtr = std::shared_ptr<host::GroupSession>;

constexpr int moves = 300;
// About the size of a game's execute message in its JSON envelope.
constexpr std::size_t messageBytes = 240;

struct Devices {
    SessionPtr arbitrator;
    SessionPtr other;
};

Devices connect(host::MainLoop& loop, std::vector<std::string> urls, const host::NatsTrust* trust) {
    const auto code = host::SessionCode::generate();
    auto device = [&](std::size_t node) -> SessionPtr {
        auto rotated = urls;
        std::rotate(rotated.begin(), rotated.begin() + static_cast<std::ptrdiff_t>(node % rotated.size()),
                    rotated.end());
        host::NatsSessionSettings settings;
        settings.servers = rotated;
        settings.randomizeServers = false;
        if (trust)
            settings.playerKey = trust->playerKey();
        auto opened = host::NatsGroupSession::connect(settings, code, loop);
        if (!opened.session)
            throw std::runtime_error(opened.error);
        return opened.session;
    };
    return {device(0), device(1)};
}

// Each device answers what it hears: the arbitrator executes every request (to everyone), the
// other device counts the executes it applied.
struct Rig {
    Devices devices;
    std::shared_ptr<long> executesApplied = std::make_shared<long>(0);
    std::shared_ptr<Clock::time_point> appliedAt = std::make_shared<Clock::time_point>();
    host::TaskHandle<void> arbitrating, applying;

    explicit Rig(Devices d) : devices(std::move(d)) {
        auto arbitratorInbox =
            std::make_shared<host::AsyncStream<host::SessionMessage>>(devices.arbitrator->messages());
        arbitrating =
            host::spawn([inbox = arbitratorInbox, session = devices.arbitrator]() -> host::Task<void> {
                while (auto message = co_await inbox->next()) {
                    auto execute = message->payload;
                    execute[0] = 'X';
                    co_await session->send(std::move(execute), {});
                }
            });
        auto otherInbox =
            std::make_shared<host::AsyncStream<host::SessionMessage>>(devices.other->messages());
        applying =
            host::spawn([inbox = otherInbox, count = executesApplied, at = appliedAt]() -> host::Task<void> {
                while (auto message = co_await inbox->next()) {
                    if (message->payload[0] != 'X')
                        continue;
                    ++*count;
                    *at = Clock::now();
                }
            });
    }
    ~Rig() {
        arbitrating.cancel();
        applying.cancel();
    }
};

enum class Mover { arbitrator, seat };

void measure(benchmark::State& state, host::MainLoop& loop, Devices devices, Mover mover) {
    devices.arbitrator->join();
    devices.other->join();
    if (!loop.runUntil(
            [&] {
                return devices.arbitrator->activeParticipants().size() == 2 &&
                       devices.other->activeParticipants().size() == 2;
            },
            120))
        return state.SkipWithError("the devices did not meet");
    Rig rig(devices);
    std::vector<double> micros;
    for (auto _ : state) {
        for (int i = 0; i < moves; ++i) {
            const long before = *rig.executesApplied;
            const auto start = Clock::now();
            std::vector<std::uint8_t> move(messageBytes, static_cast<std::uint8_t>(i));
            if (mover == Mover::arbitrator) {
                move[0] = 'X';
                host::spawn(
                    [s = devices.arbitrator, move]() -> host::Task<void> { co_await s->send(move, {}); });
            } else {
                move[0] = 'R';
                host::spawn([s = devices.other, move,
                             to = devices.arbitrator->localParticipant()]() -> host::Task<void> {
                    co_await s->send(move, std::vector<host::SessionParticipant>(1, to));
                });
            }
            if (!loop.runUntil([&] { return *rig.executesApplied > before; }, 120))
                return state.SkipWithError("a move was lost");
            micros.push_back(std::chrono::duration<double, std::micro>(*rig.appliedAt - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_ms"] = micros[micros.size() / 2] / 1000;
    state.counters["p99_ms"] = micros[micros.size() * 99 / 100] / 1000;
}

void SingleNode(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    auto server = host::NatsServerProcess::startOpen();
    measure(state, loop, connect(loop, {server->url()}, nullptr), static_cast<Mover>(state.range(0)));
}

void ThreeNodeCluster(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    const auto trust = host::NatsTrust::generate();
    auto cluster = host::NatsCluster::start(trust);
    measure(state, loop, connect(loop, cluster->urls(), &trust), static_cast<Mover>(state.range(0)));
}

// Each server set-up measures both movers (seatMove 0: the arbitrator, 1: the other seat), once
// each, on the wall clock.
void bothMovers(benchmark::internal::Benchmark* registered) {
    registered->ArgName("seatMove")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(SingleNode)->Apply(bothMovers);
BENCHMARK(ThreeNodeCluster)->Apply(bothMovers);

} // namespace
