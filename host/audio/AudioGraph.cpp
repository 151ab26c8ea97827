/*
 * Keeps the mixers, the players and their queues, and turns them into stereo frames or, for skip,
 * just moves the positions on. Both render and skip go through pull, which runs advance on each
 * playing player and gathers the completions of the buffers that ended. Changes from the nodes and
 * pulls from the output meet at one mutex. Events, wake-ups and completions go out with it
 * released, since any of them may come back into the graph.
 */
#include "host/audio/AudioGraph.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <cmath>

namespace host::detail {

AudioGraph::AudioGraph(MainLoop* completionLoop, std::shared_ptr<AudioOutput> output)
    : completionLoop_(completionLoop), output_(std::move(output)) {
    mixers_.push_back(std::make_shared<std::atomic<float>>(1.0f));
    // The main mixer has no parent; -1 is what ends the climb in mixerGains.
    mixerParents_.push_back(-1);
}

std::pair<int, std::shared_ptr<std::atomic<float>>> AudioGraph::addMixer() {
    const std::lock_guard lock(mutex_);
    mixers_.push_back(std::make_shared<std::atomic<float>>(1.0f));
    // Submixers feed the main mixer directly. Mixers are never removed, so an id, which is an
    // index into both vectors, stays valid: the first submixer gets 1.
    mixerParents_.push_back(0);
    return {static_cast<int>(mixers_.size()) - 1, mixers_.back()};
}

std::pair<int, std::shared_ptr<AudioGraph::Gains>> AudioGraph::addPlayer(int mixer) {
    const std::lock_guard lock(mutex_);
    const int id = nextPlayer_++;
    auto& player = players_[id];
    // An id outside the list lands on the nearest mixer, so that pull can index the gains with it
    // unchecked: with three mixers, 7 becomes 2.
    player.mixer = std::clamp(mixer, 0, static_cast<int>(mixers_.size()) - 1);
    player.gains = std::make_shared<Gains>();
    return {id, player.gains};
}

void AudioGraph::notify(const AudioNodeEvent& event) {
    if (output_)
        output_->observe(event);
}

void AudioGraph::schedule(int player, std::shared_ptr<const AudioBuffer> buffer,
                          std::function<void()> completion) {
    // Called before the lock is taken, because an output that catches up here may do so through
    // skip, which needs the same mutex.
    if (output_)
        output_->willChange();
    bool wake = false;
    {
        std::unique_lock lock(mutex_);
        const auto found = players_.find(player);
        if (closed_ || found == players_.end()) {
            // Without a completion loop, post runs the completion right here, and one that called
            // the graph again would deadlock on a held mutex.
            lock.unlock();
            // A node that is gone still answers: its completion runs as at teardown.
            if (completion)
                post({std::move(completion)});
            return;
        }
        found->second.queue.push_back({std::move(buffer), std::move(completion), 0.0});
        // A buffer queued on a node that is not playing changes nothing in the mix yet; play wakes
        // the output later.
        wake = found->second.playing;
    }
    if (wake && output_)
        output_->wake();
}

void AudioGraph::play(int player) {
    if (output_)
        output_->willChange();
    {
        const std::lock_guard lock(mutex_);
        const auto found = players_.find(player);
        if (closed_ || found == players_.end())
            return;
        found->second.playing = true;
        // The pointer stays good while other players come and go, as a std::map never moves its
        // elements. The queue may still be empty; the node then sounds once a buffer is scheduled.
        playing_[player] = &found->second;
    }
    if (output_)
        output_->wake();
}

void AudioGraph::stop(int player) {
    std::vector<std::function<void()>> completions;
    {
        const std::lock_guard lock(mutex_);
        const auto found = players_.find(player);
        if (found == players_.end())
            return;
        found->second.playing = false;
        playing_.erase(player);
        completions = drain(found->second);
    }
    post(std::move(completions));
}

void AudioGraph::detach(int player) {
    std::vector<std::function<void()>> completions;
    {
        const std::lock_guard lock(mutex_);
        const auto found = players_.find(player);
        if (found == players_.end())
            return;
        completions = drain(found->second);
        // Must go before the erase below, which frees the element this entry points to.
        playing_.erase(player);
        players_.erase(found);
    }
    post(std::move(completions));
}

bool AudioGraph::isPlaying(int player) {
    const std::lock_guard lock(mutex_);
    const auto found = players_.find(player);
    return found != players_.end() && found->second.playing;
}

std::vector<std::function<void()>> AudioGraph::drain(Player& player) {
    std::vector<std::function<void()>> completions;
    for (auto& scheduled : player.queue) {
        if (scheduled.completion)
            completions.push_back(std::move(scheduled.completion));
    }
    player.queue.clear();
    return completions;
}

void AudioGraph::post(std::vector<std::function<void()>> completions) {
    for (auto& completion : completions) {
        if (completionLoop_)
            completionLoop_->post(std::move(completion));
        else
            completion();
    }
}

int AudioGraph::outputRate() const {
    return output_ ? output_->sampleRate() : 48000;
}

namespace {

// How far one output frame moves through a buffer.
double framesPerOutputFrame(const AudioBuffer& buffer, double rate, int outputRate) {
    // A 44100 Hz buffer at rate 2 on a 48000 Hz output moves 1.8375 frames per step.
    return rate * buffer.sampleRate / outputRate;
}

// The output frames a buffer still plays from `position` on: render reads a frame at every
// step until the position passes the end.
std::size_t outputFramesLeft(const AudioBuffer& buffer, double position, double step) {
    const auto length = static_cast<double>(buffer.frameCount());
    if (position >= length)
        return 0;
    // Rounded up, since the read at position 0 counts too: 10 frames at a step of 1.5 give 7
    // reads, at 0, 1.5, 3 and so on to 9; the next position, 10.5, is past the end.
    return static_cast<std::size_t>(std::ceil((length - position) / step));
}

} // namespace

std::optional<std::size_t> AudioGraph::framesUntilNextEnd() {
    const int rate = outputRate();
    const std::lock_guard lock(mutex_);
    std::optional<std::size_t> soonest;
    for (const auto& [id, player] : playing_) {
        if (player->queue.empty())
            continue;
        // Only the front buffer counts, as those queued behind it cannot end sooner.
        const auto& current = player->queue.front();
        const std::size_t left =
            outputFramesLeft(*current.buffer, current.position,
                             framesPerOutputFrame(*current.buffer, player->gains->rate.load(), rate));
        if (!soonest || left < *soonest)
            soonest = left;
    }
    return soonest;
}

bool AudioGraph::isAudible() {
    const std::lock_guard lock(mutex_);
    const std::vector<float> gains = mixerGains();
    return std::any_of(playing_.begin(), playing_.end(), [&gains](const auto& entry) {
        const Player& player = *entry.second;
        return !player.queue.empty() &&
               player.gains->volume.load() * gains[static_cast<std::size_t>(player.mixer)] > 0.0f;
    });
}

void AudioGraph::volumeChanged() {
    if (output_)
        output_->wake();
}

std::vector<float> AudioGraph::mixerGains() const {
    std::vector<float> gains(mixers_.size(), 1.0f);
    for (std::size_t m = 0; m < mixers_.size(); ++m) {
        float gain = 1.0f;
        // A submixer at 0.5 under a main mixer at 0.8 comes out at 0.4.
        for (int at = static_cast<int>(m); at >= 0; at = mixerParents_[static_cast<std::size_t>(at)])
            gain *= mixers_[static_cast<std::size_t>(at)]->load();
        gains[m] = gain;
    }
    return gains;
}

void AudioGraph::willChangeRate() {
    if (output_)
        output_->willChange();
}

void AudioGraph::rateChanged() {
    if (output_)
        output_->wake();
}

std::size_t AudioGraph::advance(Player& player, float* out, float gain, std::size_t frames,
                                std::vector<std::function<void()>>& completions) {
    const int rate = outputRate();
    // Read once, so a rate set during this call counts from the next pull.
    const double speed = player.gains->rate.load();
    std::size_t ended = 0;
    std::size_t frame = 0;
    // One call can run through several short buffers: `frame` carries on from one to the next, so
    // they follow each other without a gap.
    while (!player.queue.empty()) {
        auto& current = player.queue.front();
        const auto& buffer = *current.buffer;
        const std::size_t length = buffer.frameCount();
        const double step = framesPerOutputFrame(buffer, speed, rate);
        if (out == nullptr) {
            // Nothing to mix: jump to where the frames end, or to the buffer's end.
            const std::size_t left = outputFramesLeft(buffer, current.position, step);
            // With 7 frames left and 10 asked for, 7 are taken and the next buffer gets the other
            // 3; with 4 asked for, the position moves 4 steps and the buffer stays in front.
            const std::size_t taken = std::min(left, frames - frame);
            current.position += static_cast<double>(taken) * step;
            frame += taken;
            if (taken < left)
                break;
            // Set outright, because the sum of steps may round to just below the length, and the
            // check after the loop would then keep a buffer that has ended.
            current.position = static_cast<double>(length);
        } else {
            const std::size_t channels = static_cast<std::size_t>(buffer.channels);
            for (; frame < frames; ++frame) {
                const auto index = static_cast<std::size_t>(current.position);
                if (index >= length)
                    break;
                // Linear interpolation between neighbouring frames resamples for rate and format.
                const float t = static_cast<float>(current.position - static_cast<double>(index));
                // The last frame has no neighbour, so it blends with itself instead of reading
                // past the samples.
                const std::size_t next = index + 1 < length ? index + 1 : index;
                for (std::size_t c = 0; c < 2; ++c) {
                    // Mono feeds both sides: with one channel, `source` is 0 for left and right.
                    const std::size_t source = std::min(c, channels - 1);
                    const float a = buffer.sample(index * channels + source);
                    const float b = buffer.sample(next * channels + source);
                    // Added, not stored, as the players share `out`. At position 2.25, samples of
                    // 0.4 and 0.8 give 0.5 before the gain.
                    out[frame * 2 + c] += gain * (a + (b - a) * t);
                }
                current.position += step;
            }
        }
        if (static_cast<std::size_t>(current.position) < length)
            break;
        if (current.completion)
            completions.push_back(std::move(current.completion));
        player.queue.pop_front();
        ++ended;
    }
    return ended;
}

void AudioGraph::render(float* out, std::size_t frames) {
    // Cleared first because advance only adds; it also leaves silence when nothing plays or the
    // graph is closed.
    std::fill(out, out + frames * 2, 0.0f);
    pull(out, frames);
    // Limited after the whole sum: two players at 0.7 each reach 1.4 and come out as 1.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioGraph::skip(std::size_t frames) {
    pull(nullptr, frames);
}

void AudioGraph::pull(float* out, std::size_t frames) {
    std::vector<std::function<void()>> completions;
    std::vector<int> finished;
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            return;
        const std::vector<float> mixerGain = mixerGains();
        for (auto& [id, player] : playing_) {
            const float gain =
                player->gains->volume.load() * mixerGain[static_cast<std::size_t>(player->mixer)];
            // The id goes in once for each buffer that ended, so two short buffers ending in one
            // pull give two finished events.
            finished.insert(finished.end(), advance(*player, out, gain, frames, completions), id);
        }
    }
    for (int id : finished)
        notify({id, AudioNodeEvent::Kind::finished, 0.0f});
    post(std::move(completions));
}

void AudioGraph::shutDown() {
    std::vector<std::function<void()>> completions;
    {
        const std::lock_guard lock(mutex_);
        // Set under the same lock as the draining, so a buffer scheduled at the same moment is
        // either drained here or completed by schedule itself.
        closed_ = true;
        for (auto& [id, player] : players_) {
            auto drained = drain(player);
            completions.insert(completions.end(), std::make_move_iterator(drained.begin()),
                               std::make_move_iterator(drained.end()));
        }
        playing_.clear();
        players_.clear();
    }
    post(std::move(completions));
}

} // namespace host::detail
