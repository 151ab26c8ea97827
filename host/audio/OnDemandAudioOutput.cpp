#include "host/audio/OnDemandAudioOutput.hpp"

#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/SdlAudioOutput.hpp"
#include "host/log/Log.hpp"

#include <atomic>

namespace host {

OnDemandAudioOutput::~OnDemandAudioOutput() {
    close();
}

bool OnDemandAudioOutput::open() {
    if (closed_) return false;
    if (actual_) return true;
    std::string error;
    actual_ = SdlAudioOutput::open(&error);
    if (!actual_) {
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true)) {
            Logger("com.playden.app", "music").info("no sound device (" + error + "): playing silently");
        }
        // Nobody hears it, so it mixes nothing and wakes only when a buffer ends: a still screen
        // playing music stays asleep, and completions still come when the sound would have ended.
        actual_ = std::make_shared<ClockAudioOutput>(loop_, false);
    }
    actual_->connect(source_);
    opened_.store(actual_.get());
    return true;
}

int OnDemandAudioOutput::sampleRate() const {
    const auto* opened = opened_.load();
    return opened ? opened->sampleRate() : 48000;
}

bool OnDemandAudioOutput::start() {
    return open() && actual_->start();
}

void OnDemandAudioOutput::pause() {
    if (actual_) actual_->pause();
}

void OnDemandAudioOutput::close() {
    closed_ = true;
    if (actual_) actual_->close();
}

void OnDemandAudioOutput::willChange() {
    if (auto* opened = opened_.load()) opened->willChange();
}

void OnDemandAudioOutput::wake() {
    if (auto* opened = opened_.load()) opened->wake();
}

void OnDemandAudioOutput::observe(const AudioNodeEvent& event) {
    if (auto* opened = opened_.load()) opened->observe(event);
}

} // namespace host
