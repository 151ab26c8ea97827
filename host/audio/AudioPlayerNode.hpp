#pragma once

#include "host/audio/AudioBuffer.hpp"
#include "host/audio/AudioGraph.hpp"

#include <array>
#include <functional>
#include <memory>
#include <mutex>

namespace host {

// One sound source on a mixer. Buffers play one after another while the node plays. Every
// scheduled buffer's completion runs exactly once, posted to the engine's main loop: when the
// buffer has played to its end, when stop() drops it, when the node is detached, or when the
// engine is torn down. Safe from any thread; the volume and rate read without locking.
class AudioPlayerNode {
public:
    AudioPlayerNode(std::shared_ptr<detail::AudioGraph> graph, int id,
                    std::shared_ptr<detail::AudioGraph::Gains> gains)
        : graph_(std::move(graph)), id_(id), gains_(std::move(gains)) {}
    ~AudioPlayerNode();
    AudioPlayerNode(const AudioPlayerNode&) = delete;
    AudioPlayerNode& operator=(const AudioPlayerNode&) = delete;

    int id() const { return id_; }

    // Linear volume, kept in 0...1; a value that is not finite is refused (the old one stays).
    void setVolume(float volume);
    float volume() const { return gains_->volume.load(); }
    // Playback rate: 2 plays twice as fast and an octave higher. Kept in 1/32...32; a value
    // that is not finite is refused.
    void setRate(float rate);
    float rate() const { return gains_->rate.load(); }
    // Where the source sits in 3D. Kept for whoever asks; the mixers here place nothing, so it
    // does not change what is heard. A value that is not finite is refused.
    void setPosition(const std::array<float, 3>& position);
    std::array<float, 3> position() const;

    // Queues the whole buffer; a null buffer is completed at once.
    void scheduleBuffer(std::shared_ptr<const AudioBuffer> buffer, std::function<void()> completion);
    void play();
    // Stops and drops every queued buffer, completing each.
    void stop();
    bool isPlaying() const;
    // Leaves the engine for good (also done by the destructor); queued buffers are completed.
    void detach();

private:
    std::shared_ptr<detail::AudioGraph> graph_;
    int id_;
    std::shared_ptr<detail::AudioGraph::Gains> gains_;
    mutable std::mutex positionLock_;
    std::array<float, 3> position_{0.0f, 0.0f, 0.0f};
};

} // namespace host
