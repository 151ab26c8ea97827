/*
 * Checks that an output which mixes nothing ends buffers at the same times as one that records the
 * mix. Each list of timed actions runs on two separate engines, one recording and one silent, each
 * with its own manual clock, and the completion times are then compared by name. A second test
 * reads the loop's next timer to show that the silent output waits for buffer ends and not for
 * mixing steps.
 */
#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const host::AudioBuffer> buffer(double seconds, int rate = 48000) {
    auto made = std::make_shared<host::AudioBuffer>();
    made->sampleRate = rate;
    made->channels = 1;
    made->pcm.assign(static_cast<std::size_t>(std::llround(seconds * rate)), host::AudioBuffer::toPcm(0.5f));
    return made;
}

// Two nodes on an engine over a silent or a recording output; each completion is kept by name
// with the clock time it ran at.
struct Engine {
    // Members are initialised in the order they are declared, so loop is ready before the output,
    // and the engine before the mixer and nodes made from it.
    explicit Engine(bool recording)
        : output(std::make_shared<host::ClockAudioOutput>(loop.loop(), recording)),
          engine(std::make_unique<host::AudioEngine>(output, loop.loop())), mixer(engine->makeMixer()),
          a(engine->attachPlayer(*mixer)), b(engine->attachPlayer(*mixer)) {
        engine->start();
    }

    void play(const std::shared_ptr<host::AudioPlayerNode>& node, const std::string& name, double seconds) {
        // A name used twice within a case would overwrite the earlier time, so each buffer needs
        // its own.
        node->scheduleBuffer(buffer(seconds), [this, name] { endedAt[name] = loop.now(); });
        node->play();
    }

    host::TestMainLoop loop;
    std::shared_ptr<host::ClockAudioOutput> output;
    std::unique_ptr<host::AudioEngine> engine;
    std::shared_ptr<host::AudioMixerNode> mixer;
    std::shared_ptr<host::AudioPlayerNode> a;
    std::shared_ptr<host::AudioPlayerNode> b;
    std::map<std::string, double> endedAt;
};

struct Action {
    // Seconds on the clock from the start; a list must be in ascending order, because run only
    // moves forward.
    double at;
    std::function<void(Engine&)> act;
};

// Runs the actions at their clock times, then the clock on to `until`.
void run(Engine& engine, const std::vector<Action>& actions, double until) {
    for (const auto& action : actions) {
        // Advances by the difference: actions at 0 and 1.25 with an end at 8 give steps of 0, 1.25
        // and 6.75.
        engine.loop.advance(action.at - engine.loop.now());
        action.act(engine);
    }
    engine.loop.advance(until - engine.loop.now());
}

} // namespace

// The recording output mixes every frame in 10 ms steps: the silent one, which mixes nothing
// and wakes only at ends, must end every buffer when the recording does.
TEST(SilentOutput, EndsEveryBufferWhenAMixingOutputWould) {
    const struct {
        const char* name;
        std::vector<Action> actions;
    } cases[] = {
        {"one buffer",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "long", 5.0);
           }}}},
        {"two buffers queued on one node",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "first", 1.0);
               // Waits for the first buffer, so it ends near 1 + 2 = 3.
               e.play(e.a, "second", 2.0);
           }}}},
        {"a short sound starts while a long one plays",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "long", 5.0);
           }},
          {1.25,
           [](Engine& e) {
               e.play(e.b, "short", 0.5);
           }}}},
        {"the rate changes halfway",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "long", 5.0);
           }},
          {1.0,
           [](Engine& e) {
               // One second has played; the 4 s left take 2 s at double rate, so the end is near
               // 3.
               e.a->setRate(2.0f);
           }}}},
        {"paused for a second",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "long", 3.0);
           }},
          {1.0,
           [](Engine& e) {
               e.engine->pause();
           }},
          {2.0,
           [](Engine& e) {
               // One second played before the pause, so the 2 s left end near 4.
               e.engine->start();
           }}}},
        {"a node stops while another plays",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "stopped", 4.0);
               e.play(e.b, "kept", 3.0);
           }},
          {0.5,
           [](Engine& e) {
               // Completes "stopped" at 0.5, while "kept" runs on to 3.
               e.a->stop();
           }}}},
        {"a buffer scheduled long after the node started",
         {{0.0,
           [](Engine& e) {
               e.play(e.a, "first", 0.5);
           }},
          {2.0,
           [](Engine& e) {
               // The node ran dry at 0.5, and that idle time must not count: the end is near 2.75.
               e.play(e.a, "later", 0.75);
           }}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine recording(true);
        Engine silent(false);
        // Later than the last end in any case, which is near 5.
        run(recording, c.actions, 8.0);
        run(silent, c.actions, 8.0);
        // Two empty maps would agree, so at least one completion is required.
        ASSERT_FALSE(recording.endedAt.empty());
        ASSERT_EQ(silent.endedAt.size(), recording.endedAt.size());
        for (const auto& [name, at] : recording.endedAt) {
            // One 10 ms mixing step and a little more.
            EXPECT_NEAR(silent.endedAt[name], at, 0.0105) << name;
        }
        // Nothing plays any more: no step is left waiting.
        EXPECT_FALSE(silent.loop.loop().nextTimerDue());
    }
}

TEST(SilentOutput, WakesTheLoopOnlyWhenABufferEnds) {
    Engine silent(false);
    silent.play(silent.a, "music", 14.0);
    ASSERT_TRUE(silent.loop.loop().nextTimerDue());
    // So tight a tolerance means that the timer is aimed at the end itself.
    EXPECT_NEAR(*silent.loop.loop().nextTimerDue(), 14.0, 1e-3);
    // A sound effect in between brings the next step forward to its own end, and no nearer.
    silent.loop.advance(3.0);
    silent.play(silent.b, "effect", 0.4);
    EXPECT_NEAR(*silent.loop.loop().nextTimerDue(), 3.4, 1e-3);
    silent.loop.advance(0.5);
    EXPECT_NEAR(silent.endedAt["effect"], 3.4, 1e-3);
    EXPECT_NEAR(*silent.loop.loop().nextTimerDue(), 14.0, 1e-3);
    // The clock goes from 3.5 to 14.5, past the end of the music.
    silent.loop.advance(11.0);
    EXPECT_NEAR(silent.endedAt["music"], 14.0, 1e-3);
}
