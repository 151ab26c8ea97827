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
    Renderer renderer;
    ActivityProbe activity;
    bool running = false;
    bool ticking = false;
    double renderedUntil = 0.0;
    double firstFrame = -1.0;
    TimerHandle timer;
    std::vector<float> samples;
    std::vector<Event> events;
    std::vector<float> scratch;

    void schedule(const std::shared_ptr<State>& self) {
        ticking = true;
        timer = loop->postAfter(step, [weak = std::weak_ptr<State>(self)] {
            if (auto state = weak.lock()) state->tick(state);
        });
    }

    // Renders the frames between the last step and now, then rests unless something plays.
    void tick(const std::shared_ptr<State>& self) {
        ticking = false;
        if (!running || !renderer) return;
        const double now = loop->now();
        const auto frames = static_cast<std::size_t>(std::llround(std::max(0.0, now - renderedUntil) * rate));
        if (firstFrame < 0.0) firstFrame = renderedUntil;
        scratch.assign(frames * 2, 0.0f);
        if (frames > 0) renderer(scratch.data(), frames);
        renderedUntil += static_cast<double>(frames) / rate;
        if (recording) samples.insert(samples.end(), scratch.begin(), scratch.end());
        if (activity && activity()) schedule(self);
    }

    void wake(const std::shared_ptr<State>& self) {
        if (!running || ticking) return;
        const double now = loop->now();
        if (recording && firstFrame >= 0.0) {
            // Keep the recording continuous: the rest counts as silence.
            const auto gap = static_cast<std::size_t>(std::llround(std::max(0.0, now - renderedUntil) * rate));
            samples.insert(samples.end(), gap * 2, 0.0f);
        }
        renderedUntil = now;
        schedule(self);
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

void ClockAudioOutput::connect(Renderer renderer, ActivityProbe activity) {
    state_->renderer = std::move(renderer);
    state_->activity = std::move(activity);
}

bool ClockAudioOutput::start() {
    state_->running = true;
    if (state_->activity && state_->activity()) state_->wake(state_);
    return true;
}

void ClockAudioOutput::pause() {
    state_->running = false;
    state_->ticking = false;
    state_->timer.cancel();
}

void ClockAudioOutput::close() {
    pause();
    state_->renderer = nullptr;
    state_->activity = nullptr;
}

void ClockAudioOutput::wake() {
    // Nodes may be driven from other threads; the clock belongs to the loop.
    if (state_->loop->isLoopThread()) {
        state_->wake(state_);
    } else {
        state_->loop->post([weak = std::weak_ptr<State>(state_)] {
            if (auto state = weak.lock()) state->wake(state);
        });
    }
}

void ClockAudioOutput::observe(const AudioNodeEvent& event) {
    if (state_->recording) state_->events.push_back({state_->loop->now(), event});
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
    for (std::size_t i = index(from); i < index(to); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

} // namespace host
