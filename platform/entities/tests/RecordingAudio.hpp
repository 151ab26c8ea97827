/*
 * Replaces real playback with a list of events. RecordingAudio notes each gain, speed, play and
 * stop in the order they happen, and FakeAudioGroup hands out such sounds with whatever tuning the
 * test has put in its public fields. A test keeps its own pointer to the sounds, passes the group
 * to the code under test and then reads the events.
 */
#pragma once

// A recording stand-in for the audio engine, for tests of everything that plays sounds.

#include "platform/entities/QFAudioGroup.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

class RecordingAudio final : public AudioEngineAudio {
public:
    struct Event {
        enum class Kind { gain, speed, play, stop };
        Kind kind;
        double value = 0.0; // the gain or speed applied, or the fade of a stop
    };

    // `duration` is inherited, so it is assigned in the body; a constructor's initializer list
    // cannot name a base class's member.
    explicit RecordingAudio(double fileDuration) { duration = fileDuration; }

    // The event copies the gain, so later changes to the field do not alter what was recorded.
    void applyGain() override { events.push_back({Event::Kind::gain, gain}); }
    void applySpeed() override { events.push_back({Event::Kind::speed, speed}); }
    void applyPosition() override {}
    // The event is added by the coroutine's body, so it marks when the task ran, and the task ends
    // at once whatever the duration.
    host::Task<void> play() override {
        events.push_back({Event::Kind::play, 0.0});
        co_return;
    }
    host::Task<void> stop(double fade) override {
        events.push_back({Event::Kind::stop, fade});
        co_return;
    }

    int count(Event::Kind kind) const {
        int n = 0;
        for (const auto& e : events)
            n += e.kind == kind ? 1 : 0;
        return n;
    }
    // The last gain applied, or nothing.
    std::vector<double> gains() const {
        // Collects the value of each gain event, oldest first; the list is empty when no gain was
        // applied.
        std::vector<double> out;
        for (const auto& e : events) {
            if (e.kind == Event::Kind::gain)
                out.push_back(e.value);
        }
        return out;
    }
    std::vector<Event> events;
};

// A group over fixed sounds handed out in turn, with settable tuning.
class FakeAudioGroup final : public QFAudioGroup {
public:
    explicit FakeAudioGroup(std::vector<std::shared_ptr<RecordingAudio>> sounds)
        : sounds_(std::move(sounds)) {}
    std::size_t id() const override { return 0; }
    float reverbTailInSec() const override { return 0.0f; }
    // The counter goes up with each call and wraps over the list: two sounds come as 0, 1, 0, 1.
    // The list must not be empty, since the remainder by zero is undefined.
    std::shared_ptr<AudioEngineAudio> nextAudio() override { return sounds_[next_++ % sounds_.size()]; }
    bool shouldLoop() const override { return loop; }
    double gain() const override { return baseGain; }
    double randomGainRange() const override { return gainRange; }
    double speed() const override { return baseSpeed; }
    double randomSpeedRange() const override { return speedRange; }
    double randomSpeedMidPercent() const override { return speedMid; }
    QFAudioGroupCategory category() const override { return QFAudioGroupCategory::sfx; }

    bool loop = false;
    // The defaults mean no gain change, normal speed and no variation, so a test sets just the
    // fields it is about.
    double baseGain = 0.0, gainRange = 0.0, baseSpeed = 1.0, speedRange = 0.0, speedMid = 0.5;

private:
    std::vector<std::shared_ptr<RecordingAudio>> sounds_;
    std::size_t next_ = 0;
};

} // namespace platform::testing
