#pragma once

#include "host/audio/AudioBuffer.hpp"
#include "host/audio/AudioNodeEvent.hpp"
#include "host/audio/AudioOutput.hpp"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace host {

class MainLoop;

namespace detail {

// The state shared by an engine, its nodes and its output's render thread, behind one mutex.
// Completions are never called under the lock: they are posted to the engine's main loop.
class AudioGraph {
public:
    struct Scheduled {
        std::shared_ptr<const AudioBuffer> buffer;
        std::function<void()> completion;
        double position = 0.0; // in the buffer's frames
    };
    // Volume and rate live in atomics so that any thread reads them without the lock.
    struct Gains {
        std::atomic<float> volume{1.0f};
        std::atomic<float> rate{1.0f};
    };
    struct Player {
        int mixer = 0;
        std::shared_ptr<Gains> gains;
        bool playing = false;
        std::deque<Scheduled> queue;
    };

    AudioGraph(MainLoop* completionLoop, std::shared_ptr<AudioOutput> output);

    // A mixer's output volume and a player's gains, shared with the node objects.
    std::pair<int, std::shared_ptr<std::atomic<float>>> addMixer();
    std::shared_ptr<std::atomic<float>> mainVolume() const { return mixers_.front(); }
    std::pair<int, std::shared_ptr<Gains>> addPlayer(int mixer);

    void schedule(int player, std::shared_ptr<const AudioBuffer> buffer, std::function<void()> completion);
    void play(int player);
    void stop(int player);
    void detach(int player);
    bool isPlaying(int player);
    void notify(const AudioNodeEvent& event);

    // Mixes `frames` stereo frames at the output rate into `out`.
    void render(float* out, std::size_t frames);
    // Plays `frames` frames as render does, mixing nothing.
    void skip(std::size_t frames);
    // Output frames until the first playing buffer ends at the current rates; none while
    // nothing plays.
    std::optional<std::size_t> framesUntilNextEnd();
    // Whether a buffer plays at a gain above zero (see AudioSource::audible).
    bool isAudible();
    // A player's or a mixer's volume was set (an output resting while nothing is heard looks again).
    void volumeChanged();
    // A player's rate is about to change, and has changed (the output plans anew).
    void willChangeRate();
    void rateChanged();
    // Completes everything still queued; later calls on nodes do nothing.
    void shutDown();

private:
    // Plays `frames` output frames of the player's queue, mixed into `out` with `gain` unless
    // `out` is null; the buffers that end are dropped and their completions collected. Answers
    // how many ended.
    std::size_t advance(Player& player, float* out, float gain, std::size_t frames,
                        std::vector<std::function<void()>>& completions);
    // Mixes (or, with a null `out`, skips) under the lock, then reports what ended.
    void pull(float* out, std::size_t frames);
    int outputRate() const;
    void post(std::vector<std::function<void()>> completions);
    static std::vector<std::function<void()>> drain(Player& player);
    // Each mixer's gain: its own volume times its parents', down to the main mixer. Under the lock.
    std::vector<float> mixerGains() const;

    MainLoop* completionLoop_;
    std::shared_ptr<AudioOutput> output_;
    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::shared_ptr<std::atomic<float>>> mixers_; // index 0 is the main mixer
    std::vector<int> mixerParents_;
    std::map<int, Player> players_;
    // The players that play, in the same order: the mix looks at these only (an application
    // keeps a node for each sound it loaded, most of them idle).
    std::map<int, Player*> playing_;
    int nextPlayer_ = 1;
    std::vector<float> scratch_;
};

} // namespace detail
} // namespace host
