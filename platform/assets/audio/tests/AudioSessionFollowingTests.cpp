/*
 * Checks how the sound player treats its session: what it asks for when the engine starts or
 * resumes, and how it reacts to interruptions. A scripted session records the requests as strings
 * and can be told to refuse them, while the tests send the notices themselves. Effects are read
 * from the engine's running state, the recorded steps and the music mixer's volume, which is set
 * to a wrong value first to reveal whether the player wrote it again.
 */
#include "platform/assets/audio/tests/AudioFixture.hpp"

#include "host/audio/AudioSession.hpp"

using namespace platform;
using platform::testing::AudioFixture;
using Notice = host::AudioInterruption;

namespace {

// A sound player whose sound session the test scripts: what it asks of the session is
// recorded, and interruptions come when the test sends them.
class AudioSessionFollowing : public AudioFixture {
protected:
    // Declared before the player, whose initializer passes it on; members are initialized in
    // declaration order.
    std::shared_ptr<host::ScriptedAudioSession> session = std::make_shared<host::ScriptedAudioSession>();
    std::shared_ptr<AudioEnginePlayer> player = AudioEnginePlayer::make(
        std::make_unique<host::AudioEngine>(output, loop.loop()), settings, loop.loop(), session);

    // The notice takes effect on the main loop, so the loop is run dry before a test looks at the
    // result.
    void send(Notice notice) {
        session->interrupt(notice);
        loop.runUntilIdle();
    }
    bool running() { return player->engine().isRunning(); }
    // Something other than the volume rule put on the music mixer, to see whether it is applied again.
    void disturbMusicMixer() { player->mixer(QFAudioGroupCategory::music).setOutputVolume(0.25f); }
    float musicMixer() { return player->mixer(QFAudioGroupCategory::music).outputVolume(); }
};

} // namespace

TEST_F(AudioSessionFollowing,
       TheFirstStartMakesTheSessionAmbientAndActiveAndARefusalDoesNotKeepTheEngineOff) {
    ASSERT_TRUE(player->ensureEngineRunning());
    EXPECT_EQ(session->steps, (std::vector<std::string>{"ambient mixing", "activate"}));
    session->steps.clear();
    ASSERT_TRUE(player->ensureEngineRunning());
    EXPECT_TRUE(session->steps.empty()); // a running engine asks nothing of the session

    // A running engine would skip the session altogether, so it is paused to make the next call go
    // through the start again.
    player->pauseEngine();
    session->categoryRefusal = "category refused";
    ASSERT_TRUE(player->ensureEngineRunning());
    // The refused category is still recorded, but no activation follows it, and the engine starts
    // all the same.
    EXPECT_EQ(session->steps, (std::vector<std::string>{"ambient mixing"}));
    EXPECT_TRUE(running());
}

// The cases run in order on one player, each starting from the state the last one left. A mixer
// still at 0.25 afterwards means the volumes were not re-applied; 0.6 means they were. The last
// case's options, 6 (binary 110), lack the bit 1 that the resuming case carries, so the engine
// stays paused.
TEST_F(AudioSessionFollowing, InterruptionsPauseTheEngineAndResumeItOnlyWhenTheirEndSaysSo) {
    player->setMusicVolume(0.6f);
    const struct {
        const char* what;
        Notice notice;
        bool runningAfter;
        std::vector<std::string> steps;
        float musicMixerAfter;
    } cases[] = {
        {"began", {Notice::began, std::nullopt}, false, {"ambient mixing", "deactivate"}, 0.25f},
        {"ended, resume", {Notice::ended, 1}, true, {"activate"}, 0.6f},
        {"began again", {Notice::began, std::nullopt}, false, {"ambient mixing", "deactivate"}, 0.25f},
        {"ended, other options only", {Notice::ended, 6}, false, {}, 0.25f},
    };
    ASSERT_TRUE(player->ensureEngineRunning());
    for (const auto& c : cases) {
        session->steps.clear();
        disturbMusicMixer();
        send(c.notice);
        EXPECT_EQ(running(), c.runningAfter) << c.what;
        EXPECT_EQ(session->steps, c.steps) << c.what;
        EXPECT_FLOAT_EQ(musicMixer(), c.musicMixerAfter) << c.what;
    }
}

TEST_F(AudioSessionFollowing, ANoticeThatCannotBeReadEndsTheFollowingOfInterruptions) {
    const struct {
        const char* what;
        Notice unreadable;
    } cases[] = {
        {"no type", {std::nullopt, std::nullopt}},
        {"unknown type", {7, std::nullopt}},
        {"ended without options", {Notice::ended, std::nullopt}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh player, because an unreadable notice ends the following for
        // good.
        auto follower = AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop.loop()),
                                                settings, loop.loop(), session);
        ASSERT_TRUE(follower->ensureEngineRunning()) << c.what;
        send(c.unreadable);
        EXPECT_TRUE(follower->engine().isRunning()) << c.what;
        // A readable beginning is the probe: a player still following would pause its engine here.
        send({Notice::began, std::nullopt});
        EXPECT_TRUE(follower->engine().isRunning()) << c.what << ": a later interruption is not followed";
    }
}

TEST_F(AudioSessionFollowing, AResumeTheSessionRefusesLeavesTheEngineAndTheMixersAsTheyWere) {
    session->activationRefusal = "activation refused";
    // The engine has not been started yet, so a refused activation must leave it off.
    player->resumeIfAppropriate();
    EXPECT_FALSE(running());
    session->activationRefusal.reset();
    disturbMusicMixer();
    player->resumeIfAppropriate();
    EXPECT_TRUE(running());
    // No volume was set in this test, so the default 1.0 replaces the disturbing 0.25.
    EXPECT_FLOAT_EQ(musicMixer(), 1.0f);
    // One entry is the refused attempt and the other the successful one; resuming does not ask for
    // the ambient category as a first start does.
    EXPECT_EQ(session->steps, (std::vector<std::string>{"activate", "activate"})); // the category is left
}

TEST_F(AudioSessionFollowing, APlayerThatIsGoneFollowsNoInterruption) {
    std::weak_ptr<AudioEnginePlayer> weak = player;
    // Sent while the player lives but handled only after it is gone, since the loop runs after the
    // reset. The waiting notice must neither keep the player alive nor reach the session.
    session->interrupt({Notice::began, std::nullopt});
    player.reset();
    loop.runUntilIdle();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(session->steps.empty());
}
