// How many messages a second the session relay carries for four devices on 127.0.0.1.
// Each device sends a fixed number of 200-byte messages to the three others; the figure counts
// messages delivered. Bounded: a fixed count per run, and at most 60 s of waiting.

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/RelayServer.hpp"
#include "host/session/TcpGroupSession.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Runs a relay on a thread of its own and connects four devices to it, all driven by the main loop
// here. Each device has a sending task, and four reader tasks add to one shared counter; a run
// lasts until that counter reaches the expected total. Setting up and taking down stay outside the
// timed loop.
void RelayFourDevices(benchmark::State& state)
{
    const int perDevice = static_cast<int>(state.range(0));
    constexpr int devices = 4;
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    // Port 0 lets the system pick a free port, so the devices below ask relay.port() for the
    // number.
    host::RelayServer relay("127.0.0.1", 0);
    std::thread serving([&relay] { relay.run(); });

    std::vector<std::shared_ptr<host::TcpGroupSession>> sessions;
    for (int i = 0; i < devices; ++i) sessions.push_back(host::TcpGroupSession::connect("127.0.0.1", relay.port(), "bench"));
    for (auto& s : sessions) s->join();
    loop.runUntil([&] { return sessions.back()->activeParticipants().size() == devices; }, 10);

    auto received = std::make_shared<long>(0);
    std::vector<host::TaskHandle<void>> readers;
    for (auto& s : sessions) {
        auto inbox = std::make_shared<host::AsyncStream<host::SessionMessage>>(s->messages());
        readers.push_back(host::spawn([inbox, received]() -> host::Task<void> {
            while (co_await inbox->next()) ++*received;
        }));
    }

    double seconds = 0;
    long delivered = 0;
    for (auto _ : state) {
        *received = 0;
        // The clock starts before the sending tasks are spawned, so the figure covers sending as
        // well as delivery.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < devices; ++i) {
            auto self = sessions[i];
            std::vector<host::SessionParticipant> others;
            for (int j = 0; j < devices; ++j) {
                if (j != i) others.push_back(sessions[j]->localParticipant());
            }
            host::spawn([self, others, perDevice]() -> host::Task<void> {
                for (int n = 0; n < perDevice; ++n) {
                    // The payload is moved into send, so each message needs a new vector. The fill
                    // byte wraps: message 256 is filled with 0 again.
                    std::vector<std::uint8_t> payload(200, static_cast<std::uint8_t>(n));
                    co_await self->send(std::move(payload), others);
                }
            });
        }
        // One send reaches three devices: 5000 x 4 x 3 = 60000 deliveries a run.
        const long expected = static_cast<long>(perDevice) * devices * (devices - 1);
        loop.runUntil([&] { return *received >= expected; }, 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        delivered += *received;
    }
    state.counters["messages_per_second"] = benchmark::Counter(static_cast<double>(delivered) / seconds);
    state.counters["delivered"] = static_cast<double>(delivered);

    // The relay stops last, after the loop has let the cancelled readers and released sessions
    // settle; join() waits until run() returns.
    for (auto& r : readers) r.cancel();
    sessions.clear();
    loop.runUntilSettled(1);
    relay.stop();
    serving.join();
}

BENCHMARK(RelayFourDevices)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
