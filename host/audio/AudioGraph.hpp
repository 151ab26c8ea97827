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
    bool hasActivity();
    // Completes everything still queued; later calls on nodes do nothing.
    void shutDown();

private:
    void post(std::vector<std::function<void()>> completions);
    static std::vector<std::function<void()>> drain(Player& player);

    MainLoop* completionLoop_;
    std::shared_ptr<AudioOutput> output_;
    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::shared_ptr<std::atomic<float>>> mixers_; // index 0 is the main mixer
    std::vector<int> mixerParents_;
    std::map<int, Player> players_;
    int nextPlayer_ = 1;
    std::vector<float> scratch_;
};

} // namespace detail
} // namespace host
