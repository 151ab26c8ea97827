/*
 * Routes the engine's calls to the sound device or to a silent clock and switches between them by
 * what can be heard. start() opens the device and begins a repeating look; a look that finds
 * silence calls rest(), which hands over to the clock; a later change posts wakeFromRest() to the
 * loop, which hands back if something is audible. opened_ points at the output in charge and takes
 * the forwarded calls.
 */
#include "host/audio/OnDemandAudioOutput.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/SdlAudioOutput.hpp"
#include "host/log/Log.hpp"

#include <atomic>

namespace host {

OnDemandAudioOutput::~OnDemandAudioOutput() {
    close();
}

bool OnDemandAudioOutput::open() {
    if (closed_)
        return false;
    if (actual_)
        return true;
    std::string error;
    device_ = SdlAudioOutput::open(&error);
    actual_ = device_;
    if (!actual_)
        playSilently(error);
    actual_->connect(source_);
    opened_.store(actual_.get());
    return true;
}

void OnDemandAudioOutput::playSilently(const std::string& why) {
    static std::atomic<bool> logged{false};
    // The flag is static, so one line is logged per process, however many outputs fall back.
    if (!logged.exchange(true)) {
        Logger("com.playden.app", "music").info("no sound device (" + why + "): playing silently");
    }
    // Nobody hears it, so it mixes nothing and wakes only when a buffer ends: a still screen
    // playing music stays asleep, and completions still come when the sound would have ended.
    actual_ = std::make_shared<ClockAudioOutput>(loop_, false);
}

int OnDemandAudioOutput::sampleRate() const {
    const auto* opened = opened_.load();
    return opened ? opened->sampleRate() : 48000;
}

bool OnDemandAudioOutput::start() {
    if (resting_.load()) {
        started_ = true;
        return clock_->start(); // the device opens again when something can be heard
    }
    if (!open() || !actual_->start())
        return false;
    started_ = true;
    watchForSilence();
    return true;
}

void OnDemandAudioOutput::pause() {
    started_ = false;
    if (auto* opened = opened_.load())
        opened->pause();
}

void OnDemandAudioOutput::close() {
    closed_ = true;
    started_ = false;
    alive_.reset();
    if (clock_)
        clock_->close();
    if (actual_)
        actual_->close();
}

void OnDemandAudioOutput::willChange() {
    changed_.store(true);
    // The exchange lets a burst of changes during a rest post a single wakeFromRest().
    if (resting_.load() && !wakePosted_.exchange(true)) {
        loop_.post([alive = std::weak_ptr<OnDemandAudioOutput*>(alive_)] {
            if (auto self = alive.lock())
                (*self)->wakeFromRest();
        });
    }
    if (auto* opened = opened_.load())
        opened->willChange();
}

void OnDemandAudioOutput::wake() {
    willChange();
    if (auto* opened = opened_.load())
        opened->wake();
}

bool OnDemandAudioOutput::audible() const {
    // Without an audible() callback, anything that still has an end ahead counts as heard.
    if (source_.audible)
        return source_.audible();
    return source_.framesUntilNextEnd && source_.framesUntilNextEnd().has_value();
}

void OnDemandAudioOutput::watchForSilence() {
    if (!device_ || actual_ != device_ || watching_)
        return;
    watching_ = true;
    // Cleared for each round, so a sound that starts and ends between two looks still keeps the
    // device open: with a watch begun at 0 s, a change at 1.5 s fails the look at 2 s, and the
    // earliest rest is at 4 s.
    changed_.store(false);
    loop_.postAfter(restAfterSeconds, [alive = std::weak_ptr<OnDemandAudioOutput*>(alive_)] {
        auto self = alive.lock();
        if (!self)
            return;
        OnDemandAudioOutput& output = **self;
        output.watching_ = false;
        if (!output.started_ || output.closed_ || output.resting_.load())
            return;
        if (!output.audible() && !output.changed_.load())
            output.rest();
        else
            output.watchForSilence();
    });
}

void OnDemandAudioOutput::rest() {
    device_->suspend(); // waits for the device's thread: it pulls no more
    if (!clock_) {
        // The clock turns frames into seconds, so it takes the device's rate: at 44100, 44100
        // frames last 1 s, where 48000 would give 0.92 s.
        clock_ = std::make_shared<ClockAudioOutput>(loop_, false, device_->sampleRate());
        clock_->connect(source_);
    }
    opened_.store(clock_.get());
    resting_.store(true);
    if (started_)
        clock_->start();
}

void OnDemandAudioOutput::wakeFromRest() {
    // Cleared before the checks, so a change arriving during this run can post another.
    wakePosted_.store(false);
    if (closed_ || !resting_.load())
        return;
    if (!audible()) {
        clock_->wake(); // muted sounds end on the clock as planned anew
        return;
    }
    clock_->pause(); // what played until now has played
    resting_.store(false);
    std::string error;
    if (!device_->resume(&error)) {
        playSilently(error);
        actual_->connect(source_);
    }
    opened_.store(actual_.get());
    // After a failed reopening actual_ is no longer device_, so watchForSilence() returns at once
    // and the output stays silent.
    if (started_ && actual_->start())
        watchForSilence();
}

void OnDemandAudioOutput::observe(const AudioNodeEvent& event) {
    if (auto* opened = opened_.load())
        opened->observe(event);
}

} // namespace host
