#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/assets/audio/tests/AudioFixture.hpp"
#include "platform/assets/tests/TemporaryResources.hpp"

#include "host/log/Log.hpp"
#include "host/storage/ResourceURL.hpp"

#include <set>

using namespace platform;
using Kind = host::AudioNodeEvent::Kind;

namespace {

// Music groups resolve into a temporary audio bundle filled with short WAV pieces.
class MusicPlayerTest : public platform::testing::AudioFixture {
protected:
    TemporaryResources resources{"Audio3DAssets_Audio3DAssetsSmall"};
    std::shared_ptr<AudioEnginePlayer> player = makePlayer();

    void writePieces(const QFAudioGroupAsset& group, double seconds) {
        const auto& d = group.groupDefinition;
        for (std::size_t i = 0; i < d.audioFileCount(); ++i) {
            auto path = host::resourceFilePath(d.audioFile(static_cast<std::ptrdiff_t>(i)).url);
            std::filesystem::create_directories(path.parent_path());
            host::testsounds::writeConstantWav(path, 48000, 1, static_cast<long>(seconds * 48000));
        }
    }
    // Clock times at which some node started playing.
    std::vector<double> starts() const {
        std::vector<double> times;
        for (const auto& e : output->events()) {
            if (e.event.kind == Kind::played)
                times.push_back(e.time);
        }
        return times;
    }
};

} // namespace

TEST_F(MusicPlayerTest, MenuMusicPlaysEveryPieceOncePerCycleAfterASecondOfSilence) {
    writePieces(QFAudioGroupAsset::menuMusic(), 2.0);
    MusicPlayer music(player);
    music.play(MusicType::menu);
    loop.runUntilSettled();
    const double loaded = loop.now();
    loop.advance(0.95);
    EXPECT_TRUE(starts().empty());
    loop.advance(0.1);
    ASSERT_EQ(starts().size(), 1u);
    loop.advance(2.0);
    EXPECT_NEAR(output->peakBetween(loaded + 1.2, loaded + 2.8), 0.5f * decibelsToLinear(-12.0), 1e-3);
    loop.advance(4 * 3.0);
    EXPECT_EQ(output->peakBetween(loaded + 3.05, loaded + 3.95), 0.0f); // the gap between pieces
    // Four pieces in the first cycle, each on its own node: four distinct nodes started.
    std::set<int> nodes;
    for (const auto& e : output->events()) {
        if (e.event.kind == Kind::played && e.time < loaded + 12.5)
            nodes.insert(e.event.node);
    }
    EXPECT_EQ(nodes.size(), 4u);
    music.stop();
    loop.advance(5.0);
}

TEST_F(MusicPlayerTest, StopDuringThePauseStillStartsThePieceAndFadesItOverASecond) {
    writePieces(QFAudioGroupAsset::seaBattleMainMusic(), 5.0);
    MusicPlayer music(player);
    music.play(MusicType::seabattleMain);
    loop.runUntilSettled();
    loop.advance(0.5);
    music.stop();
    loop.runUntilIdle();
    ASSERT_EQ(starts().size(), 1u); // the pause ended early and the piece started
    const double stoppedAt = loop.now();
    loop.advance(0.5);
    EXPECT_GT(output->peakBetween(stoppedAt + 0.4, stoppedAt + 0.5), 0.0f);
    loop.advance(0.6);
    EXPECT_EQ(output->peakBetween(stoppedAt + 1.05, stoppedAt + 1.1), 0.0f);
    loop.advance(5.0);
    EXPECT_EQ(starts().size(), 1u); // the loop has ended
}

TEST_F(MusicPlayerTest, AGroupWithoutFilesEndsItsTaskInsteadOfSpinning) {
    QFAudioGroupDefinitionPlaylistRandom empty;
    empty.category = QFAudioGroupCategory::music;
    MusicPlayer music(player);
    music.play(QFAudioGroupDefinition{empty});
    EXPECT_TRUE(music.isPlaying());
    loop.runUntilIdle();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(loop.loop().nextTimerDue());
}

// Music files that cannot be read are missing resources: each is told at error level and the
// music plays the pieces that could be read, or ends its task when none could.
TEST_F(MusicPlayerTest, PiecesThatCannotBeReadAreToldAndLeftOut) {
    const auto& d = QFAudioGroupAsset::menuMusic().groupDefinition;
    for (const std::size_t missing : {std::size_t{1}, d.audioFileCount()}) {
        SCOPED_TRACE(missing);
        writePieces(QFAudioGroupAsset::menuMusic(), 1.0);
        for (std::size_t i = 0; i < missing; ++i)
            std::filesystem::remove(host::resourceFilePath(d.audioFile(static_cast<std::ptrdiff_t>(i)).url));
        host::ScopedLogCapture log;
        const std::size_t startedBefore = starts().size();
        MusicPlayer music(player);
        music.play(MusicType::menu);
        loop.runUntilSettled();
        std::size_t told = 0;
        for (const auto& record : log.sink().records())
            told += record.level == host::LogLevel::error &&
                    record.message.find("failed to load music assets") != std::string::npos;
        EXPECT_EQ(told, missing);
        loop.advance(1.5);
        if (missing < d.audioFileCount()) {
            EXPECT_EQ(starts().size() - startedBefore, 1u) << "the pieces that could be read play";
            music.stop();
            loop.advance(3.0);
        } else {
            EXPECT_EQ(starts().size(), startedBefore);
            EXPECT_FALSE(music.isPlaying());
        }
    }
}

// The application ends while music plays: the sound stops at once and the music's task goes on
// to its end while the main loop still runs; nothing waiting for a sound is torn down mid-wait.
TEST_F(MusicPlayerTest, AnApplicationEndingDuringMusicLeavesNoPlaybackWaiting) {
    host::ScopedLogCapture log;
    writePieces(QFAudioGroupAsset::menuMusic(), 5.0);
    auto music = std::make_unique<MusicPlayer>(player);
    music->play(MusicType::menu);
    loop.runUntilSettled();
    loop.advance(1.5);
    ASSERT_EQ(starts().size(), 1u);

    player->shutDown();
    music.reset();
    loop.loop().runUntilSettled(1.0);
    loop.loop().shutDown();
    EXPECT_FALSE(log.contains("leaked its continuation"));
    EXPECT_FALSE(player->ensureEngineRunning());
}

// Another program's sound that ours should give way to mutes the music from the start and each
// time the session says so, and only while the music player lives; the music's own loop goes on.
TEST_F(MusicPlayerTest, TheMusicIsMutedWhileTheSessionHintsThatAnotherProgramsSoundShouldBeHeard) {
    auto session = std::make_shared<host::ScriptedAudioSession>();
    session->setHint(true);
    auto music = std::make_unique<MusicPlayer>(player, session);
    EXPECT_TRUE(player->musicMuted()) << "as the player is made";

    session->setHint(false);
    loop.runUntilSettled();
    EXPECT_FALSE(player->musicMuted());
    session->setHint(true);
    loop.runUntilSettled();
    EXPECT_TRUE(player->musicMuted());

    music.reset();
    session->setHint(false);
    loop.runUntilSettled();
    EXPECT_TRUE(player->musicMuted()) << "no one follows the hint once the music player is gone";
}

// On the desktop no program is told to give way: the music starts unmuted.
TEST_F(MusicPlayerTest, OnTheDesktopTheMusicStartsUnmuted) {
    player->setMusicMuted(true);
    MusicPlayer music(player, std::make_shared<host::DesktopAudioSession>());
    EXPECT_FALSE(player->musicMuted());
}
