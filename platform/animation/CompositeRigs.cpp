/*
 * Builds larger animations out of smaller ones: a callback, a wait, and lists of rigs played
 * together or in turn. Rigs are descriptions that can be reused; makeRunner creates the object
 * holding the progress of one playback. Runners report movement as a delta from their start, and
 * the composite runners combine their children's deltas into one. A finish time travels with the
 * result, and the sequence uses it as the start time of its next child.
 */
#include "platform/animation/CompositeRigs.hpp"

#include "platform/animation/QuaternionMath.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/TextHelpers.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

using quatmath::identity;
using quatmath::product;

namespace {

bool hasNaN(const glm::vec3& t, const glm::quat& q) {
    return std::isnan(t.x) || std::isnan(t.y) || std::isnan(t.z) || std::isnan(q.x) || std::isnan(q.y) ||
           std::isnan(q.z) || std::isnan(q.w);
}

// Only logs; the transform is passed on unchanged.
void warnIfNaN(const glm::vec3& t, const glm::quat& q) {
    if (hasNaN(t, q))
        logMessage("Warning. transform contains NaN", LogCategory::spam);
}

class CallRunner final : public AnimationRunner {
public:
    explicit CallRunner(std::function<void()> callback) : callback_(std::move(callback)) {}
    AnimationResult run(double time) override {
        if (callback_) {
            // The callback is taken out before it is called, so a run triggered from inside it
            // finds nothing left to call. The explicit reset is needed because a moved-from
            // std::function may still hold something.
            auto callback = std::move(callback_);
            callback_ = nullptr;
            callback();
        }
        // Later runs also report finished, each with its own time.
        return AnimationResult::still(true, time);
    }
    std::string description() const override { return "CallRunner()"; }

private:
    std::function<void()> callback_;
};

class DelayRunner final : public AnimationRunner {
public:
    // Only the end matters: a delay is over once the time has reached it.
    DelayRunner(SourceLocation where, double /*start*/, double end) : where_(where), endTime_(end) {}
    // Reports the time of the run, not endTime_: a delay ending at 2.0 and first run at 2.03
    // finishes at 2.03, and a following step in a sequence starts there.
    AnimationResult run(double time) override { return AnimationResult::still(endTime_ <= time, time); }
    std::string description() const override {
        return std::string("DelayRunner(at: ") + where_.file + ":" + std::to_string(where_.line) +
               ", endTime: " + formatSeconds(endTime_) + ")";
    }

private:
    SourceLocation where_;
    double endTime_;
};

class InParallelRunner final : public AnimationRunner {
public:
    InParallelRunner(SourceLocation where, std::vector<std::unique_ptr<AnimationRunner>> runners)
        : where_(where), runners_(std::move(runners)) {}

    AnimationResult run(double time) override {
        // Without children there would be no finish time to report, so an empty group ends at once
        // with no movement.
        if (runners_.empty())
            return AnimationResult::still(true, time);
        glm::vec3 translation(0.0f);
        glm::quat orientation = identity();
        bool anyRunning = false;
        std::optional<double> latest;
        // Finished children are run as well, because the total needs their final delta for as long
        // as others are moving.
        for (auto& runner : runners_) {
            AnimationResult r = runner->run(time);
            translation += r.translation();
            // Each rotation is put in as the left factor. Rotations do not commute, so changing
            // the list order can change the result.
            orientation = product(r.orientation(), orientation);
            if (r.isFinished())
                latest = latest ? std::max(*latest, r.atTime()) : r.atTime();
            else
                anyRunning = true;
        }
        warnIfNaN(translation, orientation);
        // While one child is running, the finish times gathered so far are not used. Once all are
        // done the latest counts: ends at 3.0 and 4.5 give 4.5.
        if (anyRunning)
            return AnimationResult::running(translation, orientation);
        if (!latest)
            fatalError("there should be a maximum finish time");
        return AnimationResult::finished(translation, orientation, *latest);
    }

    std::string description() const override {
        std::vector<std::string> parts;
        for (const auto& r : runners_)
            parts.push_back(r->description());
        return std::string("InParallelRunner(at: ") + where_.file + ":" + std::to_string(where_.line) +
               "){\n" + indentEach(parts) + "\n}";
    }

private:
    SourceLocation where_;
    std::vector<std::unique_ptr<AnimationRunner>> runners_;
};

// Keeps the waiting children as rigs and makes each runner only when its turn comes, since it
// needs the time and transform at which the one before ended.
class InSequenceRunner final : public AnimationRunner {
public:
    InSequenceRunner(SourceLocation where, RigList rigs, const glm::vec3& t, const glm::quat& q)
        : where_(where), pendingRigs_(std::move(rigs)), startTranslation_(t), startOrientation_(q),
          lastCompletedTranslation_(t), lastCompletedOrientation_(q) {}

    AnimationResult run(double time) override {
        // There is no runner before the first run, so the first child starts at the time of that
        // run. After the end there is none either, and startNext then reports the finish again.
        if (!runner_)
            return startNext(time, time);
        return runCurrent(time);
    }

    std::string description() const override {
        std::vector<std::string> pending;
        for (std::size_t i = next_; i < pendingRigs_.size(); ++i)
            pending.push_back(pendingRigs_[i]->description());
        return std::string("InSequenceRunner(at: ") + where_.file + ":" + std::to_string(where_.line) +
               "){\n" + "runner:\n" + indented(3, runner_ ? runner_->description() : "nil") + "\npending:\n" +
               indentEach(pending) + "\n}";
    }

private:
    AnimationResult runCurrent(double time) {
        // Each pass either finishes a child and starts the next, or returns.
        while (true) {
            if (!runner_)
                fatalError("trying to run a sequence with no runner");
            AnimationResult r = runner_->run(time);
            if (!r.isFinished()) {
                const glm::vec3& dT = r.translation();
                const glm::quat& dQ = r.orientation();
                warnIfNaN(dT, dQ);
                // The child's delta counts from its own start, the result from the sequence's
                // start. On one axis, with a start at 10, 3 already completed and a child delta of
                // 1, this is 1 + 13 - 10 = 4.
                return AnimationResult::running(
                    dT + lastCompletedTranslation_ - startTranslation_,
                    product(product(dQ, lastCompletedOrientation_), quatmath::inverse(startOrientation_)));
            }
            // The finished child is added before looking for another, so that finish and the next
            // child's start both include it.
            lastCompletedTranslation_ = lastCompletedTranslation_ + r.translation();
            lastCompletedOrientation_ = product(r.orientation(), lastCompletedOrientation_);
            const double at = r.atTime();
            if (next_ >= pendingRigs_.size())
                return finish(at);
            makeNext(at);
            // The new child is first run at its own start time, not at the time of the outer run.
            // If a child ended at 2.0 in a run at 2.3, the next one sees 2.0 now and catches up on
            // the following run.
            time = at;
        }
    }

    AnimationResult startNext(double runTime, double startTime) {
        // Handles an empty list, and also runs after the end: these repeat the same delta but
        // carry the time of the current run.
        if (next_ >= pendingRigs_.size())
            return finish(runTime);
        makeNext(startTime);
        return runCurrent(runTime);
    }

    void makeNext(double startTime) {
        // Leaves an empty pointer behind and moves next_ past it, so description must begin at
        // next_. The rig may be destroyed when this method returns, so its runner has to own what
        // it uses.
        RigPtr rig = std::move(pendingRigs_[next_++]);
        runner_ = rig->makeRunner(startTime, lastCompletedTranslation_, lastCompletedOrientation_);
    }

    AnimationResult finish(double at) {
        runner_.reset();
        return AnimationResult::finished(
            lastCompletedTranslation_ - startTranslation_,
            product(lastCompletedOrientation_, quatmath::inverse(startOrientation_)), at);
    }

    SourceLocation where_;
    std::unique_ptr<AnimationRunner> runner_;
    RigList pendingRigs_;
    std::size_t next_ = 0; // rigs before this index have been started
    // Fixed for the whole playback; subtracted to turn the reached transform into a delta.
    glm::vec3 startTranslation_;
    glm::quat startOrientation_;
    // The absolute transform after the last finished child, equal to the start until one has
    // finished.
    glm::vec3 lastCompletedTranslation_;
    glm::quat lastCompletedOrientation_;
};

} // namespace

std::string indentEach(const std::vector<std::string>& descriptions) {
    std::string out;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (i > 0)
            out += "\n";
        out += indented(3, descriptions[i]);
    }
    return out;
}

std::unique_ptr<AnimationRunner> Call::makeRunner(double, const glm::vec3&, const glm::quat&) const {
    // The runner gets its own copy of the callback, so each new runner can call it once.
    return std::make_unique<CallRunner>(callback_);
}

std::string Call::description() const {
    return std::string("Call(in: ") + where_.file + ":" + std::to_string(where_.line) + ")";
}

std::unique_ptr<AnimationRunner> Delay::makeRunner(double startTime, const glm::vec3&,
                                                   const glm::quat&) const {
    return std::make_unique<DelayRunner>(where_, startTime, startTime + duration_);
}

std::string Delay::description() const {
    return std::string("Delay(at: ") + where_.file + ":" + std::to_string(where_.line) +
           ", duration: " + formatSeconds(duration_) + ")";
}

// Wraps the list in a builder so that both constructors lead to the same code. Each call returns a
// copy of the list, but the copies share the rigs themselves.
InParallel::InParallel(RigList rigs, std::source_location loc)
    : LocatedRig(SourceLocation::from(loc)), rigs_([list = std::move(rigs)] { return list; }) {}

std::unique_ptr<AnimationRunner> InParallel::makeRunner(double startTime, const glm::vec3& t,
                                                        const glm::quat& q) const {
    std::vector<std::unique_ptr<AnimationRunner>> runners;
    // The builder is asked again for each runner. All children get the same start time and
    // transform, so their deltas share one origin and can be added.
    for (const auto& rig : rigs_())
        runners.push_back(rig->makeRunner(startTime, t, q));
    return std::make_unique<InParallelRunner>(where_, std::move(runners));
}

std::string InParallel::description() const {
    std::vector<std::string> parts;
    for (const auto& rig : rigs_())
        parts.push_back(rig->description());
    return located("InParallel") + "{\n" + indentEach(parts) + "\n}";
}

InSequence::InSequence(RigList rigs, std::source_location loc)
    : LocatedRig(SourceLocation::from(loc)), rigs_([list = std::move(rigs)] { return list; }) {}

InSequence::InSequence(RigList rigs, SourceLocation where)
    : LocatedRig(where), rigs_([list = std::move(rigs)] { return list; }) {}

// The start time is unused, as the runner takes it from its first run. It gets its own list from
// the builder and can empty it while playing.
std::unique_ptr<AnimationRunner> InSequence::makeRunner(double, const glm::vec3& t,
                                                        const glm::quat& q) const {
    return std::make_unique<InSequenceRunner>(where_, rigs_(), t, q);
}

std::string InSequence::description() const {
    std::vector<std::string> parts;
    // Describing also calls the builder, so a builder should not rely on being called only for
    // playback.
    for (const auto& rig : rigs_())
        parts.push_back(rig->description());
    return located("InSequence") + "{\n" + indentEach(parts) + "\n}";
}

} // namespace platform
