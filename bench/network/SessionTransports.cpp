// Group sessions over loopback through a NATS cluster (three nodes, a replicated stream).
//
// - Latency: two devices of one session, on different nodes; one message at a time from one to
//   the other, publish to delivery (median and 99th percentile over 500 messages).
// - Throughput: 200 concurrent two-player sessions; each device sends a fixed number of
//   100-byte messages to its partner; messages delivered per second of wall time.
// Bounded: fixed counts, and at most 120 s of waiting per figure.

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsServerProcess.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using SessionPtr = std::shared_ptr<host::GroupSession>;

// Makes the two devices of session `index`.
using MakePair = std::function<std::pair<SessionPtr, SessionPtr>(int index)>;

// Counts the messages one session receives and notes when the latest came. The task shares both
// values through its own copies of the pointers, so it does not depend on the address of the
// Reader.
struct Reader {
    std::shared_ptr<long> count = std::make_shared<long>(0);
    std::shared_ptr<Clock::time_point> last = std::make_shared<Clock::time_point>();
    host::TaskHandle<void> task;
    explicit Reader(const SessionPtr& session) {
        auto inbox = std::make_shared<host::AsyncStream<host::SessionMessage>>(session->messages());
        task = host::spawn([inbox, count = count, last = last]() -> host::Task<void> {
            while (co_await inbox->next()) {
                ++*count;
                *last = Clock::now();
            }
        });
    }
};

// Waits until both devices of every pair see two participants, themselves included. One limit of
// 120 s covers all the pairs together; false means it ran out.
bool waitForPairs(host::MainLoop& loop, const std::vector<std::pair<SessionPtr, SessionPtr>>& pairs) {
    return loop.runUntil(
        [&] {
            return std::all_of(pairs.begin(), pairs.end(), [](const auto& p) {
                return p.first->activeParticipants().size() == 2 &&
                       p.second->activeParticipants().size() == 2;
            });
        },
        120);
}

// Sends one message at a time from a to b and waits for each before the next, so no message queues
// behind another. The benchmark is skipped if the devices do not meet or a message does not
// arrive.
void measureLatency(benchmark::State& state, host::MainLoop& loop, const MakePair& make) {
    auto [a, b] = make(0);
    a->join();
    b->join();
    if (!waitForPairs(loop, {{a, b}}))
        return state.SkipWithError("devices did not meet");
    Reader reader(b);
    std::vector<double> micros;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            // With a single message under way, a count above this one means that message has
            // arrived, and the reader's time stamp belongs to it.
            const long before = *reader.count;
            const auto start = Clock::now();
            host::spawn([a = a, to = b->localParticipant()]() -> host::Task<void> {
                co_await a->send(std::vector<std::uint8_t>(100, 1),
                                 std::vector<host::SessionParticipant>(1, to));
            });
            if (!loop.runUntil([&] { return *reader.count > before; }, 120))
                return state.SkipWithError("a message was lost");
            // Ends at the time the reader noted, not when runUntil returns, so the loop's delay in
            // seeing the condition is left out.
            micros.push_back(std::chrono::duration<double, std::micro>(*reader.last - start).count());
        }
    }
    // The percentiles are read by position, which needs sorted values: of 500 samples, index 250
    // is the median and 500 * 99 / 100 = 495 the 99th percentile.
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    reader.task.cancel();
}

// Brings up 200 pairs and puts a reader on all 400 devices before the clock starts, then lets both
// sides of each pair send at once.
void measureThroughput(benchmark::State& state, host::MainLoop& loop, const MakePair& make) {
    constexpr int sessions = 200;
    const int perDevice = static_cast<int>(state.range(0));
    std::vector<std::pair<SessionPtr, SessionPtr>> pairs;
    for (int i = 0; i < sessions; ++i)
        pairs.push_back(make(i));
    // All devices join before the wait, so the sessions form side by side instead of one after
    // another.
    for (auto& [a, b] : pairs) {
        a->join();
        b->join();
    }
    if (!waitForPairs(loop, pairs))
        return state.SkipWithError("devices did not meet");
    std::vector<std::unique_ptr<Reader>> readers;
    for (auto& [a, b] : pairs) {
        readers.push_back(std::make_unique<Reader>(a));
        readers.push_back(std::make_unique<Reader>(b));
    }
    // The readers' counts are never set back, so a run is measured as the difference from the
    // total at its start.
    auto delivered = [&] {
        long total = 0;
        for (const auto& r : readers)
            total += *r->count;
        return total;
    };
    double seconds = 0;
    long counted = 0;
    for (auto _ : state) {
        const long before = delivered();
        const auto start = Clock::now();
        for (auto& [a, b] : pairs) {
            // Both directions of a pair: a sends to b, and b to a.
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                host::spawn([from = from, to = to->localParticipant(), perDevice]() -> host::Task<void> {
                    const std::vector<host::SessionParticipant> recipients(1, to);
                    for (int n = 0; n < perDevice; ++n)
                        co_await from->send(std::vector<std::uint8_t>(100, 2), recipients);
                });
            }
        }
        // Two senders in each of 200 sessions with 500 messages each make 200000 deliveries on top
        // of those counted before.
        const long expected = before + 2L * sessions * perDevice;
        if (!loop.runUntil([&] { return delivered() >= expected; }, 120))
            return state.SkipWithError("messages were lost");
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        counted += delivered() - before;
    }
    state.counters["messages_per_second"] = static_cast<double>(counted) / seconds;
    for (auto& r : readers)
        r->task.cancel();
}

// Starts the cluster the devices connect to. The trust is declared before the cluster because
// members are initialised in that order and the cluster starts with it.
struct NatsRig {
    host::NatsTrust trust = host::NatsTrust::generate();
    std::unique_ptr<host::NatsCluster> cluster = host::NatsCluster::start(trust);
    host::MainLoop& loop;
    explicit NatsRig(host::MainLoop& l) : loop(l) {}
    // Device one of a session on node i, device two on the next node.
    MakePair maker() {
        // The closure keeps a pointer to this rig, so the rig must outlive every use of the
        // function.
        return [this](int index) {
            // One code per call, given to both devices, puts them in the same session; the next
            // call makes a new one.
            const auto code = host::SessionCode::generate();
            auto device = [&](std::size_t node) -> SessionPtr {
                auto urls = cluster->urls();
                // Brings the wanted node to the front of this device's own list. For index 2 of
                // three nodes, device one starts at node 2 and device two at 3 % 3 = node 0.
                std::rotate(urls.begin(), urls.begin() + static_cast<std::ptrdiff_t>(node % urls.size()),
                            urls.end());
                host::NatsSessionSettings settings;
                settings.servers = urls;
                // Keeps the rotated order; a shuffled list could put both devices on one node.
                settings.randomizeServers = false;
                settings.playerKey = trust.playerKey();
                auto opened = host::NatsGroupSession::connect(settings, code, loop);
                if (!opened.session)
                    throw std::runtime_error(opened.error);
                return opened.session;
            };
            return std::pair<SessionPtr, SessionPtr>{device(static_cast<std::size_t>(index)),
                                                     device(static_cast<std::size_t>(index) + 1)};
        };
    }
};

// The loop is declared before the rig, which holds a reference to it, and so is destroyed after
// it.
void NatsClusterLatency(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    NatsRig rig(loop);
    measureLatency(state, loop, rig.maker());
}

void NatsCluster200Sessions(benchmark::State& state) {
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    NatsRig rig(loop);
    measureThroughput(state, loop, rig.maker());
}

BENCHMARK(NatsClusterLatency)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// The argument is the number of messages each device sends. Real time is reported, since much of
// the run is spent waiting for the cluster.
BENCHMARK(NatsCluster200Sessions)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
