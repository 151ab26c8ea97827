#pragma once

#include <atomic>
#include <memory>

namespace host {

namespace detail {
class AudioGraph;
}

// A mixer of the engine: the main mixer, or a submixer feeding it. Its output volume scales
// everything it mixes. Volumes are linear, kept in 0...1; a value that is not finite is refused.
class AudioMixerNode {
public:
    // `graph` (none: a mixer on its own) hears of each change of the volume.
    AudioMixerNode(int id, std::shared_ptr<std::atomic<float>> volume,
                   std::weak_ptr<detail::AudioGraph> graph = {})
        : id_(id), volume_(std::move(volume)), graph_(std::move(graph)) {}

    int id() const { return id_; }
    void setOutputVolume(float volume);
    float outputVolume() const { return volume_->load(); }

private:
    int id_;
    std::shared_ptr<std::atomic<float>> volume_;
    std::weak_ptr<detail::AudioGraph> graph_;
};

} // namespace host
