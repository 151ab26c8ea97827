#include "host/audio/AudioEngine.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/SdlAudioOutput.hpp"
#include "host/log/Log.hpp"

#include <atomic>

namespace host {

AudioEngine::AudioEngine(std::shared_ptr<AudioOutput> output, MainLoop& completionLoop)
    : output_(std::move(output)), graph_(std::make_shared<detail::AudioGraph>(&completionLoop, output_)),
      mainMixer_(0, graph_->mainVolume()) {
    std::weak_ptr<detail::AudioGraph> weak = graph_;
    AudioSource source;
    source.render = [weak](float* out, std::size_t frames) {
        if (auto graph = weak.lock()) graph->render(out, frames);
    };
    source.skip = [weak](std::size_t frames) {
        if (auto graph = weak.lock()) graph->skip(frames);
    };
    source.framesUntilNextEnd = [weak]() -> std::optional<std::size_t> {
        auto graph = weak.lock();
        return graph ? graph->framesUntilNextEnd() : std::nullopt;
    };
    output_->connect(std::move(source));
}

AudioEngine::~AudioEngine() {
    shutDown();
}

void AudioEngine::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    running_ = false;
    output_->close();
    graph_->shutDown();
}

std::unique_ptr<AudioEngine> AudioEngine::makeDefault(MainLoop& completionLoop) {
    std::string error;
    std::shared_ptr<AudioOutput> output = SdlAudioOutput::open(&error);
    if (!output) {
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true)) {
            Logger("com.playden.app", "music").info("no sound device (" + error + "): playing silently");
        }
        // Nobody hears it, so it mixes nothing and wakes only when a buffer ends: a still screen
        // playing music stays asleep, and completions still come when the sound would have ended.
        output = std::make_shared<ClockAudioOutput>(completionLoop, false);
    }
    return std::make_unique<AudioEngine>(std::move(output), completionLoop);
}

std::shared_ptr<AudioMixerNode> AudioEngine::makeMixer() {
    auto [id, volume] = graph_->addMixer();
    return std::make_shared<AudioMixerNode>(id, std::move(volume));
}

std::shared_ptr<AudioPlayerNode> AudioEngine::attachPlayer(const AudioMixerNode& mixer) {
    auto [id, gains] = graph_->addPlayer(mixer.id());
    return std::make_shared<AudioPlayerNode>(graph_, id, std::move(gains));
}

bool AudioEngine::start() {
    if (shutDown_) return false;
    running_ = output_->start();
    return running_;
}

void AudioEngine::pause() {
    output_->pause();
    running_ = false;
}

} // namespace host
