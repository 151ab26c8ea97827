#pragma once

#include "host/audio/AudioGraph.hpp"
#include "host/audio/AudioMixerNode.hpp"
#include "host/audio/AudioOutput.hpp"
#include "host/audio/AudioPlayerNode.hpp"

#include <memory>

namespace host {

class MainLoop;

// The sound engine: a main mixer, submixers feeding it, and player nodes on the mixers, all
// pulled by one output. Completions of scheduled buffers are posted to the given main loop.
//
//     auto engine = host::AudioEngine::makeDefault(mainLoop);   // SDL device, or silent
//     auto music = engine->makeMixer();
//     auto node = engine->attachPlayer(*music);
//     node->scheduleBuffer(buffer, [] { /* ended, stopped or torn down */ });
//     node->play();
class AudioEngine {
public:
    AudioEngine(std::shared_ptr<AudioOutput> output, MainLoop& completionLoop);
    // Shuts the engine down (below).
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The SDL sound device (SDL_AUDIODRIVER picks the driver), opened at `prepare()` or the first
    // start. When none can be opened, one log line says so and the engine runs on a silent
    // output that keeps time on the main loop's clock, so sounds still end and their
    // completions still run (see OnDemandAudioOutput).
    static std::unique_ptr<AudioEngine> makeDefault(MainLoop& completionLoop);

    AudioMixerNode& mainMixer() { return mainMixer_; }
    // A new submixer feeding the main mixer.
    std::shared_ptr<AudioMixerNode> makeMixer();
    std::shared_ptr<AudioPlayerNode> attachPlayer(const AudioMixerNode& mixer);

    // Readies the output ahead of the first start (opens the device); nothing once shut down.
    void prepare();
    // Starting fails for good once the engine is shut down.
    bool start();
    void pause();
    bool isRunning() const { return running_; }
    // Closes the output, then completes every buffer still queued; a buffer scheduled later
    // completes at once. An application ends with it while its main loop still runs, so that
    // every task waiting for a sound goes on instead of being torn down mid-wait.
    void shutDown();
    bool isShutDown() const { return shutDown_; }
    int sampleRate() const { return output_->sampleRate(); }
    AudioOutput& output() { return *output_; }

private:
    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<detail::AudioGraph> graph_;
    AudioMixerNode mainMixer_;
    bool running_ = false;
    bool shutDown_ = false;
};

} // namespace host
