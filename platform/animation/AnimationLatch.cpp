#include "platform/animation/AnimationLatch.hpp"

#include "platform/foundation/FatalError.hpp"

#include <random>

namespace platform {

namespace {

// A random identifier in the 36-character hyphenated upper-case form.
std::string makeIdentifier() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static const char* hex = "0123456789ABCDEF";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            id += '-';
        int v = nibble(generator);
        if (i == 12)
            v = 4; // version 4
        if (i == 16)
            v = (v & 0x3) | 0x8; // variant 10xx
        id += hex[v];
    }
    return id;
}

std::string latchBody(const SourceLocation& where, const AnimationLatch& latch, const char* name) {
    return std::string(name) + "(at: " + where.file + ":" + std::to_string(where.line) + "){\n   " +
           latch.description() + "\n}";
}

} // namespace

AnimationLatch::AnimationLatch(std::int64_t openAtCount) : id_(makeIdentifier()), openAtCount_(openAtCount) {}

void AnimationLatch::open(double atTime) {
    ++count_;
    if (count_ == openAtCount_)
        openTime_ = atTime;
    if (count_ > openAtCount_)
        fatalError("opening too many times");
}

std::string AnimationLatch::description() const {
    return std::string("AnimationLatch.") + (isOpen() ? "open" : "closed") +
           "(count: " + std::to_string(count_) + ", openAtCount: " + std::to_string(openAtCount_) +
           ", id: " + id_ + ")";
}

MetaAnimationResult OpenLatch::Core::runMeta(double time) {
    if (openTime)
        return MetaAnimationResult::finishedAt(*openTime);
    latch->open(time);
    openTime = time;
    return MetaAnimationResult::finishedAt(time);
}

std::unique_ptr<AnimationRunner> OpenLatch::makeRunner(double, const glm::vec3&, const glm::quat&) const {
    return std::make_unique<TransformRunnerOf<Core>>(std::make_shared<Core>(Core{latch_, std::nullopt}));
}

std::shared_ptr<MetaAnimationRunner> OpenLatch::makeRunner(double) {
    return std::make_shared<MetaRunnerOf<Core>>(std::make_shared<Core>(Core{latch_, std::nullopt}));
}

std::string WaitForLatch::Core::description() const {
    return latchBody(where, *latch, "WaitForLatchRunner");
}

std::string WaitForLatch::description() const {
    return latchBody(where_, *latch_, "WaitForLatch");
}

std::unique_ptr<AnimationRunner> WaitForLatch::makeRunner(double, const glm::vec3&, const glm::quat&) const {
    return std::make_unique<TransformRunnerOf<Core>>(std::make_shared<Core>(Core{where_, latch_}));
}

std::shared_ptr<MetaAnimationRunner> WaitForLatch::makeRunner(double) {
    return std::make_shared<MetaRunnerOf<Core>>(std::make_shared<Core>(Core{where_, latch_}));
}

} // namespace platform
