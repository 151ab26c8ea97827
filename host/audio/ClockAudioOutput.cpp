#include "host/audio/ClockAudioOutput.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <cmath>

namespace host {

struct ClockAudioOutput::State {
    MainLoop* loop = nullptr;
    bool recording = false;
    int rate = 48000;
    double step = 0.01;
    AudioSource source;
    bool running = false;
    bool ticking = false;
    double renderedUntil = 0.0;
    double firstFrame = -1.0;
    TimerHandle timer;
    std::vector<float> samples;
    std::vector<Event> events;
    std::vector<float> scratch;

    // Plays the frames between the last step and now: mixed (and kept) when recording,
    // skipped when silent.
    void catchUp() {
        const double now = loop->now();
        const auto frames = static_cast<std::size_t>(std::llround(std::max(0.0, now - renderedUntil) * rate));
        if (firstFrame < 0.0)
            firstFrame = renderedUntil;
        if (recording) {
            scratch.assign(frames * 2, 0.0f);
            if (frames > 0)
                source.render(scratch.data(), frames);
            samples.insert(samples.end(), scratch.begin(), scratch.end());
        } else {
            source.skip(frames);
        }
        renderedUntil += static_cast<double>(frames) / rate;
    }

    // The next step: a fixed one when recording, the next buffer's end when silent; none
    // while nothing plays.
    void scheduleNext(const std::shared_ptr<State>& self) {
        timer.cancel();
        ticking = false;
        const auto framesLeft = source.framesUntilNextEnd ? source.framesUntilNextEnd() : std::nullopt;
        if (!framesLeft)
            return;
        const double delay =
            recording ? step
                      : std::max(0.0, renderedUntil + static_cast<double>(*framesLeft) / rate - loop->now());
        ticking = true;
        timer = loop->postAfter(delay, [weak = std::weak_ptr<State>(self)] {
            if (auto state = weak.lock())
                state->tick(state);
        });
    }

    void tick(const std::shared_ptr<State>& self) {
        ticking = false;
        if (!running || !source.render)
            return;
        catchUp();
        scheduleNext(self);
    }

    void wake(const std::shared_ptr<State>& self) {
        if (!running || !source.render)
            return;
        if (ticking) {
            // A recording keeps its steps; a silent output plans for the new end.
            if (!recording)
                scheduleNext(self);
            return;
        }
        const double now = loop->now();
        if (recording && firstFrame >= 0.0) {
            // Keep the recording continuous: the rest counts as silence.
            const auto gap =
                static_cast<std::size_t>(std::llround(std::max(0.0, now - renderedUntil) * rate));
            samples.insert(samples.end(), gap * 2, 0.0f);
        }
        renderedUntil = now;
        scheduleNext(self);
    }
};

ClockAudioOutput::ClockAudioOutput(MainLoop& loop, bool recording, int sampleRate, double step)
    : state_(std::make_shared<State>()), sampleRate_(sampleRate) {
    state_->loop = &loop;
    state_->recording = recording;
    state_->rate = sampleRate;
    state_->step = step;
}

ClockAudioOutput::~ClockAudioOutput() {
    close();
}

void ClockAudioOutput::connect(AudioSource source) {
    state_->source = std::move(source);
}

bool ClockAudioOutput::start() {
    state_->running = true;
    state_->wake(state_);
    return true;
}

void ClockAudioOutput::pause() {
    willChange(); // what played until now has played
    state_->running = false;
    state_->ticking = false;
    state_->timer.cancel();
}

void ClockAudioOutput::close() {
    pause();
    state_->source = {};
}

void ClockAudioOutput::willChange() {
    // A silent output resting between two ends has not played the time since its last step.
    // Off the loop's thread the clock is not ours to read: the change then counts from that
    // last step (nothing here changes what plays from another thread).
    auto& state = *state_;
    if (!state.recording && state.running && state.ticking && state.source.render &&
        state.loop->isLoopThread()) {
        state.catchUp();
    }
}

void ClockAudioOutput::wake() {
    // Nodes may be driven from other threads; the clock belongs to the loop.
    if (state_->loop->isLoopThread()) {
        state_->wake(state_);
    } else {
        state_->loop->post([weak = std::weak_ptr<State>(state_)] {
            if (auto state = weak.lock())
                state->wake(state);
        });
    }
}

void ClockAudioOutput::observe(const AudioNodeEvent& event) {
    if (state_->recording)
        state_->events.push_back({state_->loop->now(), event});
}

const std::vector<float>& ClockAudioOutput::samples() const {
    return state_->samples;
}

const std::vector<ClockAudioOutput::Event>& ClockAudioOutput::events() const {
    return state_->events;
}

double ClockAudioOutput::recordingStart() const {
    return std::max(0.0, state_->firstFrame);
}

float ClockAudioOutput::peakBetween(double from, double to) const {
    const auto& samples = state_->samples;
    const auto index = [&](double time) {
        const auto frame = std::llround(std::max(0.0, time - recordingStart()) * sampleRate_);
        return std::min(samples.size(), static_cast<std::size_t>(frame) * 2);
    };
    float peak = 0.0f;
    for (std::size_t i = index(from); i < index(to); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

} // namespace host
