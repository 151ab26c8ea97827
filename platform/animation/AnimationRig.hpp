#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The outcome of one evaluation of a transform runner: a delta relative to the transform the
// runner was started from, and, once finished, the exact time at which the motion ended.
struct AnimationResult {
    struct Running {
        glm::vec3 translation;
        glm::quat orientation;
    };
    struct Finished {
        glm::vec3 translation;
        glm::quat orientation;
        double atTime;
    };
    std::variant<Running, Finished> value;

    static AnimationResult running(glm::vec3 t, glm::quat q) { return {Running{t, q}}; }
    static AnimationResult finished(glm::vec3 t, glm::quat q, double atTime) {
        return {Finished{t, q, atTime}};
    }
    // A step that moves nothing.
    static AnimationResult still(bool finished, double atTime);

    bool isFinished() const { return std::holds_alternative<Finished>(value); }
    const glm::vec3& translation() const;
    const glm::quat& orientation() const;
    double atTime() const { return std::get<Finished>(value).atTime; } // finished results only
};

// The running state of one motion. Run with non-decreasing times, also after it finished.
class AnimationRunner {
public:
    virtual ~AnimationRunner() = default;
    virtual AnimationResult run(double time) = 0;
    virtual std::string description() const = 0;
};

// An immutable description of one motion of one entity; starting it makes a runner.
class AnimationRig {
public:
    virtual ~AnimationRig() = default;
    virtual std::unique_ptr<AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                        const glm::quat& startOrientation) const = 0;
    virtual const char* file() const = 0;
    virtual std::uint32_t line() const = 0;
    virtual std::string description() const = 0;
};

// Rigs are immutable, so sharing one between lists is as good as copying it.
using RigPtr = std::shared_ptr<const AnimationRig>;
using RigList = std::vector<RigPtr>;
// A list of rigs written at the call site as a lambda returning the list.
using RigBuilder = std::function<RigList()>;

// Where a rig value was made; used only by descriptions.
struct SourceLocation {
    const char* file;
    std::uint32_t line;
    static SourceLocation from(std::source_location loc) {
        return {loc.file_name(), static_cast<std::uint32_t>(loc.line())};
    }
};

// A rig that knows its source location.
class LocatedRig : public AnimationRig {
public:
    explicit LocatedRig(SourceLocation where) : where_(where) {}
    const char* file() const override { return where_.file; }
    std::uint32_t line() const override { return where_.line; }

protected:
    // "<name>(at: <file>:<line>)"
    std::string located(const char* name) const;
    SourceLocation where_;
};

// The result of one step of an orchestration.
struct MetaAnimationResult {
    bool finished = false;
    double atTime = 0.0; // meaningful when finished

    static MetaAnimationResult running() { return {false, 0.0}; }
    static MetaAnimationResult finishedAt(double time) { return {true, time}; }
    bool operator==(const MetaAnimationResult&) const = default;
};

class MetaAnimationRunner {
public:
    virtual ~MetaAnimationRunner() = default;
    virtual MetaAnimationResult run(double time) = 0;
    virtual std::string description() const = 0;
};

// A step of an orchestration. Most are descriptions that can be started many times; a few
// (MetaCall, MetaGroupsInParallel) are their own runner and so are started only once in effect.
class MetaAnimationRig {
public:
    virtual ~MetaAnimationRig() = default;
    virtual std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) = 0;
    virtual std::string description() const = 0;
};

using MetaRigPtr = std::shared_ptr<MetaAnimationRig>;
using MetaRigList = std::vector<MetaRigPtr>;
using MetaRigBuilder = std::function<MetaRigList()>;

// The shortest decimal that reads back as the same double, with ".0" for whole numbers.
std::string formatSeconds(double value);

// Adapters for steps that work in both kinds of timeline: Core has runTransform and runMeta.
template <class Core> class TransformRunnerOf final : public AnimationRunner {
public:
    explicit TransformRunnerOf(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    AnimationResult run(double time) override { return core_->runTransform(time); }
    std::string description() const override { return core_->description(); }
    const std::shared_ptr<Core>& core() const { return core_; }

private:
    std::shared_ptr<Core> core_;
};

template <class Core> class MetaRunnerOf final : public MetaAnimationRunner {
public:
    explicit MetaRunnerOf(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    MetaAnimationResult run(double time) override { return core_->runMeta(time); }
    std::string description() const override { return core_->description(); }
    const std::shared_ptr<Core>& core() const { return core_; }

private:
    std::shared_ptr<Core> core_;
};

// The transform form of an orchestration result: a step that moves nothing.
inline AnimationResult asTransformResult(const MetaAnimationResult& r) {
    return AnimationResult::still(r.finished, r.atTime);
}

} // namespace platform
