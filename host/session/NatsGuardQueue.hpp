#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The players' requests waiting for the guard's workers. Each sender is served in turn, so a
// flood under some keys delays nobody else's requests by more than one turn; and each sender is
// bounded: requests waiting, requests in work at once (a slow answer from the server holds up
// no more than that many workers) and requests a second. What is over a bound is refused
// (`offer` says which bound), never queued: the client of a device that is refused asks again
// when its wait runs out. Any thread.
class NatsGuardQueue {
public:
    struct Bounds {
        std::size_t waitingPerSender = 8;
        std::size_t workingPerSender = 2;
        double perSecond = 20; // a sender's requests a second, on average
        double burst = 40;     // and at once, after a quiet while
        // More than the players' account's connections (see NatsPlayerLimits) times what each
        // may have waiting: a flood under every key it may connect with still leaves a turn to
        // every device.
        std::size_t waitingTotal = 32768;
    };
    struct Request {
        std::string user;
        std::string request;
        std::string reply;
        std::string body;
    };
    enum class Offer { queued, senderWaiting, senderRate, full, stopped };

    explicit NatsGuardQueue(Bounds bounds) : bounds_(bounds) {}

    // A request of `user`, copied only when it is queued: refusing one costs no more than the
    // look at its sender's bounds, so that the sorting keeps up with a flood. `now`: seconds on
    // a steady clock.
    Offer offer(std::string_view user, std::string_view request, std::string_view reply,
                std::string_view body, double now);
    // The next request in turn; waits for one. Nothing once stopped.
    std::optional<Request> take();
    // The worker is done with a request of `user` that `take` gave.
    void done(const std::string& user);
    void stop();
    // Requests waiting now (all senders).
    std::size_t waiting() const;

private:
    struct Sender {
        std::deque<Request> waiting;
        std::size_t working = 0;
        double tokens = 0;
        double lastRefill = 0;
        bool inTurn = false; // in `turn_`
    };
    // Puts the sender in the turn when it has a request and room to work on it.
    void enlist(const std::string& user, Sender& sender);
    // Forgets senders with nothing waiting or in work whose allowance is whole again.
    void forgetIdle(double now);

    Bounds bounds_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, Sender, std::less<>> senders_;
    std::deque<std::string> turn_;
    std::size_t waitingTotal_ = 0;
    double lastForget_ = 0;
    bool stopped_ = false;
};

} // namespace host
