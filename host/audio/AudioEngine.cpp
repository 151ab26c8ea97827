/*
 * Wires an output to the graph that mixes for it, and hands out nodes that work on that same
 * graph. The output pulls the mix through the callbacks connected in the constructor; the other
 * calls forward to the output or the graph. Once shutDown has run, prepare and start no longer
 * reach the output.
 */
#include "host/audio/AudioEngine.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/OnDemandAudioOutput.hpp"

namespace host {

AudioEngine::AudioEngine(std::shared_ptr<AudioOutput> output, MainLoop& completionLoop)
    : output_(std::move(output)), graph_(std::make_shared<detail::AudioGraph>(&completionLoop, output_)),
      mainMixer_(0, graph_->mainVolume(), graph_) {
    // The graph owns the output, so an output holding callbacks that owned the graph would form a
    // cycle that is never freed.
    std::weak_ptr<detail::AudioGraph> weak = graph_;
    AudioSource source;
    source.render = [weak](float* out, std::size_t frames) {
        if (auto graph = weak.lock())
            graph->render(out, frames);
    };
    source.skip = [weak](std::size_t frames) {
        if (auto graph = weak.lock())
            graph->skip(frames);
    };
    source.framesUntilNextEnd = [weak]() -> std::optional<std::size_t> {
        auto graph = weak.lock();
        return graph ? graph->framesUntilNextEnd() : std::nullopt;
    };
    source.audible = [weak] {
        auto graph = weak.lock();
        return graph && graph->isAudible();
    };
    output_->connect(std::move(source));
}

AudioEngine::~AudioEngine() {
    shutDown();
}

void AudioEngine::shutDown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    running_ = false;
    // The output goes first: once closed it no longer calls the source, so the graph empties its
    // queues with no render still to come.
    output_->close();
    graph_->shutDown();
}

std::unique_ptr<AudioEngine> AudioEngine::makeDefault(MainLoop& completionLoop) {
    return std::make_unique<AudioEngine>(std::make_shared<OnDemandAudioOutput>(completionLoop),
                                         completionLoop);
}

std::shared_ptr<AudioMixerNode> AudioEngine::makeMixer() {
    auto [id, volume] = graph_->addMixer();
    return std::make_shared<AudioMixerNode>(id, std::move(volume), graph_);
}

std::shared_ptr<AudioPlayerNode> AudioEngine::attachPlayer(const AudioMixerNode& mixer) {
    auto [id, gains] = graph_->addPlayer(mixer.id());
    return std::make_shared<AudioPlayerNode>(graph_, id, std::move(gains));
}

void AudioEngine::prepare() {
    if (!shutDown_)
        output_->prepare();
}

bool AudioEngine::start() {
    if (shutDown_)
        return false;
    running_ = output_->start();
    return running_;
}

void AudioEngine::pause() {
    output_->pause();
    running_ = false;
}

} // namespace host
