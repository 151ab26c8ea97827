/*
 * Each sender has its own queue of requests, and `turn_` lists the senders that can be served
 * next, each at most once. `offer` admits a request and enlists its sender, `take` hands out that
 * sender's oldest request and puts it at the back of the line, and `done` frees the working slot.
 * Each request taken needs its `done`, or the sender stays held at its working bound.
 */
#include "host/session/NatsGuardQueue.hpp"

#include <algorithm>

namespace host {

NatsGuardQueue::Offer NatsGuardQueue::offer(std::string_view user, std::string_view request,
                                            std::string_view reply, std::string_view body, double now) {
    std::unique_lock lock(mutex_);
    if (stopped_)
        return Offer::stopped;
    if (now - lastForget_ >= 1.0)
        forgetIdle(now);
    if (waitingTotal_ >= bounds_.waitingTotal)
        return Offer::full;
    auto found = senders_.find(user);
    if (found == senders_.end()) {
        found = senders_.emplace(std::string(user), Sender{}).first;
        found->second.tokens = bounds_.burst;
        found->second.lastRefill = now;
    }
    Sender& sender = found->second;
    // Tokens grow with the time passed, up to the burst: with the default bounds, 10 tokens become
    // 20 after half a second.
    sender.tokens = std::min(bounds_.burst, sender.tokens + (now - sender.lastRefill) * bounds_.perSecond);
    sender.lastRefill = now;
    if (sender.waiting.size() >= bounds_.waitingPerSender)
        return Offer::senderWaiting;
    if (sender.tokens < 1)
        return Offer::senderRate;
    sender.tokens -= 1;
    sender.waiting.push_back({found->first, std::string(request), std::string(reply), std::string(body)});
    ++waitingTotal_;
    enlist(found->first, sender);
    lock.unlock();
    ready_.notify_one();
    return Offer::queued;
}

// A sender at its working bound is left out of the turn until `done` calls this again.
void NatsGuardQueue::enlist(const std::string& user, Sender& sender) {
    if (sender.inTurn || sender.waiting.empty() || sender.working >= bounds_.workingPerSender)
        return;
    sender.inTurn = true;
    turn_.push_back(user);
}

std::optional<NatsGuardQueue::Request> NatsGuardQueue::take() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return stopped_ || !turn_.empty(); });
    if (stopped_)
        return std::nullopt;
    const std::string user = std::move(turn_.front());
    turn_.pop_front();
    // A listed sender has an entry and a waiting request, so neither `at` nor `front` can fail
    // here.
    Sender& sender = senders_.at(user);
    sender.inTurn = false;
    Request request = std::move(sender.waiting.front());
    sender.waiting.pop_front();
    --waitingTotal_;
    ++sender.working;
    enlist(user, sender);
    return request;
}

void NatsGuardQueue::done(const std::string& user) {
    {
        std::lock_guard lock(mutex_);
        const auto found = senders_.find(user);
        if (found == senders_.end())
            return;
        --found->second.working;
        enlist(user, found->second);
    }
    ready_.notify_one();
}

void NatsGuardQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    ready_.notify_all();
}

std::size_t NatsGuardQueue::waiting() const {
    std::lock_guard lock(mutex_);
    return waitingTotal_;
}

void NatsGuardQueue::forgetIdle(double now) {
    lastForget_ = now;
    // Forgetting loses nothing, since a new entry starts with a full burst too.
    std::erase_if(senders_, [&](const auto& entry) {
        const Sender& sender = entry.second;
        return sender.waiting.empty() && sender.working == 0 && !sender.inTurn &&
               sender.tokens + (now - sender.lastRefill) * bounds_.perSecond >= bounds_.burst;
    });
}

} // namespace host
