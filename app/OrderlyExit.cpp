#include "app/OrderlyExit.hpp"

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>

namespace app {
namespace {

std::atomic<bool> raised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

extern "C" void onTerminationSignal(int) { raised.store(true); }

void lookAgain(host::MainLoop& loop, const std::shared_ptr<std::function<void()>>& close, double interval) {
    loop.postAfter(interval, [&loop, close, interval] {
        if (TerminationRequest::isRaised()) return (*close)();
        lookAgain(loop, close, interval);
    });
}

} // namespace

void TerminationRequest::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    });
}

bool TerminationRequest::isRaised() { return raised.load(); }

void TerminationRequest::clear() { raised.store(false); }

void TerminationRequest::watch(host::MainLoop& loop, std::function<void()> close, double interval) {
    lookAgain(loop, std::make_shared<std::function<void()>>(std::move(close)), interval);
}

void exitInOrder(host::MainLoop& loop, const std::function<void()>& release, double settleSeconds) {
    const host::MainLoopScope scope(loop);
    release();
    loop.runUntilSettled(settleSeconds);
    loop.shutDown();
}

} // namespace app
