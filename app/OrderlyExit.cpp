#include "app/OrderlyExit.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <memory>
#include <mutex>

namespace app {
namespace {

std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

// The pipe a signal's handler writes to and a watch waits on: made once, kept for the life of
// the process, so that a handler never writes to a descriptor that was closed and reused. What
// a byte says is in the flags beside it: a signal came (`raised`), or a watch is to stop.
std::atomic<int> pipeWriteEnd{-1};
int pipeReadEnd = -1;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

void wakeWatch() {
    const char byte = 1;
    // A full pipe already holds a wake-up.
    if (const int fd = pipeWriteEnd.load(); fd >= 0) [[maybe_unused]]
        const auto written = ::write(fd, &byte, 1);
}

extern "C" void onTerminationSignal(int) {
    const int savedErrno = errno;
    raised.store(true);
    wakeWatch();
    errno = savedErrno;
}

void makePipe() {
    static std::once_flag once;
    std::call_once(once, [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        pipeReadEnd = ends[0];
        pipeWriteEnd.store(ends[1]);
    });
}

// Waits until the pipe holds something, then empties it. False when it cannot wait.
bool waitForWakeUp() {
    pollfd wait{pipeReadEnd, POLLIN, 0};
    if (::poll(&wait, 1, -1) < 0)
        return errno == EINTR;
    char bytes[64];
    while (::read(pipeReadEnd, bytes, sizeof bytes) > 0) {
    }
    return true;
}

} // namespace

void TerminationRequest::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        makePipe();
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    });
}

bool TerminationRequest::isRaised() {
    return raised.load();
}

void TerminationRequest::clear() {
    raised.store(false);
}

TerminationWatch::TerminationWatch(host::MainLoop& loop, std::function<void()> close) {
    makePipe();
    if (pipeReadEnd < 0) {
        // No pipe to wait on: only a signal that came already is seen.
        if (TerminationRequest::isRaised())
            loop.post(std::move(close));
        return;
    }
    thread_ = std::thread([this, &loop, close = std::move(close)] {
        // A wake-up left from a signal that was forgotten since (TerminationRequest::clear), or
        // from an earlier watch, is none: the flags decide.
        while (!stopping_.load()) {
            if (TerminationRequest::isRaised()) {
                loop.post(close);
                return;
            }
            if (!waitForWakeUp())
                return;
        }
    });
}

TerminationWatch::~TerminationWatch() {
    if (!thread_.joinable())
        return;
    stopping_.store(true);
    wakeWatch();
    thread_.join();
}

void exitInOrder(host::MainLoop& loop, const std::function<void()>& release, double settleSeconds) {
    const host::MainLoopScope scope(loop);
    release();
    loop.runUntilSettled(settleSeconds);
    loop.shutDown();
}

} // namespace app
