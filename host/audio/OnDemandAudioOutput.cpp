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
        return true; // opens again when something is to play
    }
    if (!open() || !actual_->start())
        return false;
    started_ = true;
    watchForSilence();
    return true;
}

void OnDemandAudioOutput::pause() {
    started_ = false;
    if (actual_)
        actual_->pause();
}

void OnDemandAudioOutput::close() {
    closed_ = true;
    started_ = false;
    alive_.reset();
    if (actual_)
        actual_->close();
}

void OnDemandAudioOutput::willChange() {
    changed_.store(true);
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

void OnDemandAudioOutput::watchForSilence() {
    if (!device_ || actual_ != device_ || watching_)
        return;
    watching_ = true;
    changed_.store(false);
    loop_.postAfter(restAfterSeconds, [alive = std::weak_ptr<OnDemandAudioOutput*>(alive_)] {
        auto self = alive.lock();
        if (!self)
            return;
        OnDemandAudioOutput& output = **self;
        output.watching_ = false;
        if (!output.started_ || output.closed_ || output.resting_.load())
            return;
        const bool silent = !output.source_.framesUntilNextEnd || !output.source_.framesUntilNextEnd();
        if (silent && !output.changed_.load()) {
            output.resting_.store(true);
            output.device_->suspend();
        } else {
            output.watchForSilence();
        }
    });
}

void OnDemandAudioOutput::wakeFromRest() {
    wakePosted_.store(false);
    if (closed_ || !resting_.exchange(false))
        return;
    std::string error;
    if (!device_->resume(&error)) {
        playSilently(error);
        actual_->connect(source_);
        opened_.store(actual_.get());
    }
    if (started_ && actual_->start())
        watchForSilence();
}

void OnDemandAudioOutput::observe(const AudioNodeEvent& event) {
    if (auto* opened = opened_.load())
        opened->observe(event);
}

} // namespace host
