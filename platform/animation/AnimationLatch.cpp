/*
 * Counts the openings of a latch and lets timeline steps open it or wait for it. The opening and
 * waiting steps share one latch object, and its stored open time becomes the finish time of the
 * waiting step, however late that step is run.
 */
#include "platform/animation/AnimationLatch.hpp"

#include "platform/foundation/FatalError.hpp"

#include "host/json/UUID.hpp"

namespace platform {

namespace {

std::string latchBody(const SourceLocation& where, const AnimationLatch& latch, const char* name) {
    return std::string(name) + "(at: " + where.file + ":" + std::to_string(where.line) + "){\n   " +
           latch.description() + "\n}";
}

} // namespace

AnimationLatch::AnimationLatch(std::int64_t openAtCount)
    : id_(host::UUID::random().uuidString()), openAtCount_(openAtCount) {}

void AnimationLatch::open(double atTime) {
    ++count_;
    if (count_ == openAtCount_)
        openTime_ = atTime;
    // With openAtCount 2 the first call leaves the latch closed, the second stores its time and a
    // third is fatal.
    if (count_ > openAtCount_)
        fatalError("opening too many times");
}

std::string AnimationLatch::description() const {
    return std::string("AnimationLatch.") + (isOpen() ? "open" : "closed") +
           "(count: " + std::to_string(count_) + ", openAtCount: " + std::to_string(openAtCount_) +
           ", id: " + id_ + ")";
}

MetaAnimationResult OpenLatchCore::runMeta(double time) {
    // Runners are run again after finishing, so later runs repeat the stored time and do not count
    // as another opening.
    if (openTime)
        return MetaAnimationResult::finishedAt(*openTime);
    latch->open(time);
    openTime = time;
    return MetaAnimationResult::finishedAt(time);
}

std::string WaitForLatchCore::description() const {
    return latchBody(where, *latch, "WaitForLatchRunner");
}

std::string WaitForLatch::description() const {
    return latchBody(where_, *latch_, "WaitForLatch");
}

} // namespace platform
