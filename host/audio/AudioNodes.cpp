/*
 * Turns calls on mixer and player nodes into changes of the shared graph. Volumes and rates are
 * stored straight into atomics that the mix reads, while scheduling, playing and stopping go
 * through the graph by player id. The player calls that change what is heard also send a node
 * event to the output.
 */
#include "host/audio/AudioGraph.hpp"
#include "host/audio/AudioMixerNode.hpp"
#include "host/audio/AudioPlayerNode.hpp"

#include <algorithm>
#include <cmath>

namespace host {

void AudioMixerNode::setOutputVolume(float volume) {
    // Checked apart from the range, since std::clamp hands a NaN back unchanged.
    if (!std::isfinite(volume))
        return;
    volume_->store(std::clamp(volume, 0.0f, 1.0f));
    if (auto graph = graph_.lock())
        graph->volumeChanged();
}

AudioPlayerNode::~AudioPlayerNode() {
    detach();
}

void AudioPlayerNode::setVolume(float volume) {
    if (!std::isfinite(volume))
        return;
    gains_->volume.store(std::clamp(volume, 0.0f, 1.0f));
    // Reports the value kept, not the one asked for: 1.5 is told as 1.
    graph_->notify({id_, AudioNodeEvent::Kind::volume, gains_->volume.load()});
    graph_->volumeChanged();
}

void AudioPlayerNode::setRate(float rate) {
    if (!std::isfinite(rate))
        return;
    // An output that keeps time in steps plays what went before at the old rate.
    graph_->willChangeRate();
    // The lower bound keeps the step through a buffer above zero; the graph divides by that step
    // to find how many frames are left.
    gains_->rate.store(std::clamp(rate, 1.0f / 32.0f, 32.0f));
    graph_->rateChanged();
    graph_->notify({id_, AudioNodeEvent::Kind::rate, gains_->rate.load()});
}

void AudioPlayerNode::setPosition(const std::array<float, 3>& position) {
    for (float coordinate : position)
        if (!std::isfinite(coordinate))
            return;
    std::lock_guard lock(positionLock_);
    position_ = position;
}

std::array<float, 3> AudioPlayerNode::position() const {
    std::lock_guard lock(positionLock_);
    return position_;
}

void AudioPlayerNode::scheduleBuffer(std::shared_ptr<const AudioBuffer> buffer,
                                     std::function<void()> completion) {
    if (!buffer || buffer->frameCount() == 0 || buffer->sampleRate <= 0) {
        // Player ids start at 1, so -1 matches none and the graph just posts the completion.
        graph_->schedule(-1, nullptr, std::move(completion)); // completes at once
        return;
    }
    // Taken now because the buffer is moved away on the next line.
    const float duration = static_cast<float>(buffer->duration());
    graph_->schedule(id_, std::move(buffer), std::move(completion));
    graph_->notify({id_, AudioNodeEvent::Kind::scheduled, duration});
}

void AudioPlayerNode::play() {
    graph_->play(id_);
    graph_->notify({id_, AudioNodeEvent::Kind::played, 0.0f});
}

void AudioPlayerNode::stop() {
    graph_->stop(id_);
    graph_->notify({id_, AudioNodeEvent::Kind::stopped, 0.0f});
}

bool AudioPlayerNode::isPlaying() const {
    return graph_->isPlaying(id_);
}

void AudioPlayerNode::detach() {
    if (id_ == 0)
        return;
    graph_->detach(id_);
    graph_->notify({id_, AudioNodeEvent::Kind::detached, 0.0f});
    // No player has id 0, so a second detach, such as the destructor's, returns early, and buffers
    // scheduled from now on complete at once.
    id_ = 0;
}

} // namespace host
