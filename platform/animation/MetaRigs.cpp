/*
 * Implements the orchestration steps: calls, delays, sequences, parallel sets and staggered
 * starts. A step makes a runner, which is run with the current time until it reports that it
 * finished, and when. A sequence starts its next step at that finish time, not at the frame time,
 * so frame spacing adds no drift to a chain of delays. The staggered step is built from delays,
 * sequences and a parallel set.
 */
#include "platform/animation/MetaRigs.hpp"

#include "platform/animation/CompositeRigs.hpp"
#include "platform/foundation/TextHelpers.hpp"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

std::string joinIndented(const std::vector<std::string>& parts, int by) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += "\n";
        out += indented(by, parts[i]);
    }
    return out;
}

class MetaDelayRunner final : public MetaAnimationRunner {
public:
    explicit MetaDelayRunner(double endTime) : endTime_(endTime) {}
    MetaAnimationResult run(double time) override {
        // An end equal to the current time counts as finished. With an end of 1.0 and a frame at
        // 1.25 the result is 1.0, so the next step can catch up the 0.25.
        if (endTime_ > time)
            return MetaAnimationResult::running();
        return MetaAnimationResult::finishedAt(endTime_);
    }
    std::string description() const override {
        return "MetaDelayRunner(endTime: " + formatSeconds(endTime_) + ")";
    }

private:
    double endTime_;
};

class MetaInParallelRunner final : public MetaAnimationRunner {
public:
    explicit MetaInParallelRunner(std::vector<std::shared_ptr<MetaAnimationRunner>> runners)
        : runners_(std::move(runners)) {}
    MetaAnimationResult run(double time) override {
        if (runners_.empty())
            return MetaAnimationResult::finishedAt(time);
        std::vector<std::shared_ptr<MetaAnimationRunner>> stillRunning;
        // Covers this call only: finish times from earlier calls are dropped with their runners.
        // If the last two runners end here at 1.0 and 1.2, the set ends at 1.2.
        std::optional<double> latest;
        auto current = runners_; // a step may enqueue elsewhere while it runs
        for (auto& runner : current) {
            MetaAnimationResult r = runner->run(time);
            if (r.finished)
                latest = latest ? std::max(*latest, r.atTime) : r.atTime;
            else
                stillRunning.push_back(runner);
        }
        runners_ = std::move(stillRunning);
        if (!runners_.empty() || !latest)
            return MetaAnimationResult::running();
        return MetaAnimationResult::finishedAt(*latest);
    }
    std::string description() const override {
        std::vector<std::string> parts;
        for (const auto& r : runners_)
            parts.push_back(r->description());
        return "MetaInParallelRunner {\n" + joinIndented(parts, 3) + "\n}";
    }

private:
    std::vector<std::shared_ptr<MetaAnimationRunner>> runners_;
};

} // namespace

MetaAnimationResult MetaCall::run(double time) {
    if (callback_) {
        // Emptied before the call, so a callback that leads back into run finds nothing to call a
        // second time. The assignment is needed because a moved-from std::function has an
        // unspecified value.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback();
    }
    return MetaAnimationResult::finishedAt(time);
}

std::shared_ptr<MetaAnimationRunner> MetaDelay::makeRunner(double startTime) {
    return std::make_shared<MetaDelayRunner>(startTime + duration_);
}

std::shared_ptr<MetaAnimationRunner> MetaInSequence::makeRunner(double) {
    // The start time is not passed on: the sequence starts its first step at the time of its first
    // run.
    return makeSequenceRunner();
}

std::shared_ptr<MetaInSequenceRunner> MetaInSequence::makeSequenceRunner() {
    return std::make_shared<MetaInSequenceRunner>(rigs_());
}

std::string MetaInSequence::description() const {
    std::vector<std::string> parts;
    for (const auto& rig : rigs_())
        parts.push_back(rig->description());
    return "MetaInSequence {\n" + joinIndented(parts, 3) + "\n}";
}

MetaAnimationResult MetaInSequenceRunner::run(double time) {
    if (!runner_)
        return startNext(time);
    auto runner = runner_; // kept alive while it runs
    MetaAnimationResult r = runner->run(time);
    if (!r.finished)
        return MetaAnimationResult::running();
    return startNext(r.atTime);
}

MetaAnimationResult MetaInSequenceRunner::startNext(double time) {
    // A loop in place of the recursion: each pass starts one step at the previous finish time.
    while (true) {
        // Also the way an empty sequence ends, at the time it was started.
        if (next_ >= pendingRigs_.size())
            return MetaAnimationResult::finishedAt(time);
        // next_ moves past the slot before the rig runs, so description never reaches the emptied
        // pointer.
        MetaRigPtr rig = std::move(pendingRigs_[next_++]);
        auto runner = rig->makeRunner(time);
        // Stored before the run so that the next call resumes it; the local copy keeps it alive
        // should runner_ change meanwhile.
        runner_ = runner;
        MetaAnimationResult r = runner->run(time);
        if (!r.finished)
            return MetaAnimationResult::running();
        // Delays of 1.0 and 0.5 started at 0 and next run at 1.6 end at 1.0 and 1.5 within that
        // one call.
        time = r.atTime;
    }
}

std::string MetaInSequenceRunner::description() const {
    std::vector<std::string> pending;
    for (std::size_t i = next_; i < pendingRigs_.size(); ++i)
        pending.push_back(pendingRigs_[i]->description());
    return "MetaInSequenceRunner {\nrunner:\n" + indented(3, runner_ ? runner_->description() : "nil") +
           "\npendingRigs:\n" + joinIndented(pending, 3) + "\n}";
}

std::shared_ptr<MetaAnimationRunner> MetaInParallel::makeRunner(double startTime) {
    std::vector<std::shared_ptr<MetaAnimationRunner>> runners;
    for (const auto& rig : rigs_())
        runners.push_back(rig->makeRunner(startTime));
    return std::make_shared<MetaInParallelRunner>(std::move(runners));
}

std::string MetaInParallel::description() const {
    std::vector<std::string> parts;
    for (const auto& rig : rigs_())
        parts.push_back(rig->description());
    return "MetaInParallel {\n" + joinIndented(parts, 3) + "\n}";
}

std::shared_ptr<MetaAnimationRunner> MetaInStaggeredSequence::makeRunner(double startTime) {
    MetaRigList sequences;
    // Each offset counts from the common start, not from the previous step: with a delay of 0.2,
    // step 2 waits 0.4 whether or not step 1 has ended.
    for (std::size_t i = 0; i < rigs_.size(); ++i) {
        if (i == 0)
            sequences.push_back(metaInSequence({rigs_[i]}));
        else
            sequences.push_back(metaInSequence({metaDelay(static_cast<double>(i) * delay_), rigs_[i]}));
    }
    return MetaInParallel(std::move(sequences)).makeRunner(startTime);
}

std::string MetaInStaggeredSequence::description() const {
    std::string joined;
    for (std::size_t i = 0; i < rigs_.size(); ++i) {
        if (i > 0)
            joined += "\n";
        joined += rigs_[i]->description();
    }
    return "MetaInStaggeredSequence(:" + formatSeconds(delay_) + ") {\n" + indented(3, joined) + "\n}";
}

} // namespace platform
