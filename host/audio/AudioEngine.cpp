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
    output_->connect(
        [weak](float* out, std::size_t frames) {
            if (auto graph = weak.lock()) graph->render(out, frames);
        },
        [weak] {
            auto graph = weak.lock();
            return graph && graph->hasActivity();
        });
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

namespace {
constexpr double silentStepSeconds = 0.05;
} // namespace

std::unique_ptr<AudioEngine> AudioEngine::makeDefault(MainLoop& completionLoop) {
    std::string error;
    std::shared_ptr<AudioOutput> output = SdlAudioOutput::open(&error);
    if (!output) {
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true)) {
            Logger("com.playden.app", "music").info("no sound device (" + error + "): playing silently");
        }
        // Nobody hears it, so it renders in steps of 50 ms: a still screen playing music should
        // not wake the program a hundred times a second. Completions come at most that late.
        output = std::make_shared<ClockAudioOutput>(completionLoop, false, 48000, silentStepSeconds);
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
