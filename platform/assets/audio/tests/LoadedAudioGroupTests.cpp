/*
 * Draws repeatedly from in-memory audio groups and checks which sound comes back each time. The
 * playlist helper builds a group over n distinct sounds and turns each drawn pointer back into its
 * index, so the tests compare plain numbers. Nothing is played: the URLs serve only as keys and as
 * the source of the group's id.
 */
#include "platform/assets/audio/QFLoadedAudioGroups.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

struct Playlist {
    std::vector<std::shared_ptr<AudioEngineAudio>> sounds;
    std::shared_ptr<QFAudioGroupPlaylistRandom> group;

    explicit Playlist(std::size_t n) {
        QFAudioGroupDefinitionPlaylistRandom d;
        std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loaded;
        for (std::size_t i = 0; i < n; ++i) {
            d.audioFiles.push_back({"file:///a/" + std::to_string(i) + ".m4a"});
            sounds.push_back(std::make_shared<platform::testing::RecordingAudio>(1.0));
            loaded[d.audioFiles.back()] = sounds.back();
        }
        group = std::make_shared<QFAudioGroupPlaylistRandom>(d, loaded);
    }
    std::size_t next() {
        const auto audio = group->nextAudio();
        // A pointer that is not among the sounds gives sounds.size(), one past the last index,
        // which the caller's ASSERT_LT catches.
        return static_cast<std::size_t>(std::find(sounds.begin(), sounds.end(), audio) - sounds.begin());
    }
};

} // namespace

TEST(LoadedAudioGroups, EveryCycleOfAPlaylistPlaysEachFileOnceAndNeverRepeatsAcrossCycles) {
    for (std::size_t n : {2u, 3u, 5u}) {
        Playlist playlist(n);
        // No draw can equal n, so the first comparison passes whatever comes first.
        std::size_t previous = n;
        for (int cycle = 0; cycle < 40; ++cycle) {
            std::set<std::size_t> seen;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t drawn = playlist.next();
                ASSERT_LT(drawn, n);
                EXPECT_NE(drawn, previous) << "n=" << n << " cycle " << cycle;
                seen.insert(drawn);
                // Kept outside the cycle loop, so the first draw of a cycle is compared with the
                // last of the one before: a cycle 0, 2, 1 must not be followed by 1.
                previous = drawn;
            }
            EXPECT_EQ(seen.size(), n);
        }
    }
}

TEST(LoadedAudioGroups, TwoFilesAlternateStrictly) {
    Playlist playlist(2);
    std::size_t previous = playlist.next();
    for (int i = 0; i < 30; ++i) {
        const std::size_t drawn = playlist.next();
        EXPECT_NE(drawn, previous);
        previous = drawn;
    }
}

TEST(LoadedAudioGroups, ASingleFileGroupAlwaysAnswersItsOneSound) {
    QFAudioGroupDefinitionSingleFile d;
    d.audioFile = {"file:///a/win.m4a"};
    d.gainInternal = -15.0;
    auto sound = std::make_shared<platform::testing::RecordingAudio>(1.0);
    QFAudioGroupSingleFile group(d, sound);
    EXPECT_EQ(group.nextAudio(), sound);
    EXPECT_EQ(group.nextAudio(), sound);
    EXPECT_EQ(group.gain(), -15.0);
    EXPECT_EQ(group.id(), std::hash<std::string>{}("file:///a/win.m4a"));
}

TEST(LoadedAudioGroupsDeathTest, APlaylistOfOneFileIsRefused) {
    QFAudioGroupDefinitionPlaylistRandom d;
    d.audioFiles = {{"file:///a/0.m4a"}};
    // The constructor has to end the process, so EXPECT_DEATH runs it in a child process and
    // matches the message there.
    EXPECT_DEATH(QFAudioGroupPlaylistRandom(d, {}),
                 "Tried to initialize audio group with less than two assets");
}
