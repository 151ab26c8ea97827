/*
 * Loads sounds and sound groups through the asset loader from files written for each test. A test
 * asks for its loads, lets the loop settle and then reads the slots or lists that the completions
 * filled. Together the tests pin down when a sound is shared, how a file's failure reaches its
 * group, in what order files are answered and what a request gets when its loader goes away.
 */
#include "host/log/Log.hpp"
#include "platform/assets/audio/QFLoadedAudioGroups.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

using namespace platform;
using platform::testing::LoaderFixture;
using Group = std::shared_ptr<QFAudioGroup>;
using Sound = std::shared_ptr<AudioEngineAudio>;

namespace {

class AudioLoading : public LoaderFixture {
protected:
    QFAudioGroupAsset playlist(std::vector<QFAudioAsset> files) {
        QFAudioGroupDefinitionPlaylistRandom d;
        d.audioFiles = std::move(files);
        return QFAudioGroupAsset(d);
    }
    // Runs until decoding outside the loop has finished too, so every answer still due has arrived
    // when it returns.
    void settle() { loop.runUntilSettled(); }
};

} // namespace

TEST_F(AudioLoading, GroupsSharingAFileShareItsOneSound) {
    const auto a = wavFile("Audio/a");
    const auto b = wavFile("Audio/b");
    const auto c = wavFile("Audio/c");
    auto first = slot<Group>();
    auto second = slot<Group>();
    loader->loadAudioGroup(playlist({a, b}), into(first));
    loader->loadAudioGroup(playlist({b, c}), into(second));
    settle();
    // An empty slot means the request was never answered; this has to be ruled out before the
    // double dereference below.
    ASSERT_TRUE(first->has_value() && second->has_value());
    auto& one = static_cast<QFAudioGroupPlaylistRandom&>(*std::get<Group>(**first));
    auto& two = static_cast<QFAudioGroupPlaylistRandom&>(*std::get<Group>(**second));
    std::set<AudioEngineAudio*> fromOne, fromTwo;
    // Two draws from a two-file playlist are expected to give both files, whichever comes first,
    // so each set ends up with two sounds.
    for (int i = 0; i < 2; ++i) {
        fromOne.insert(one.nextAudio().get());
        fromTwo.insert(two.nextAudio().get());
    }
    std::vector<AudioEngineAudio*> shared;
    // Needs both ranges sorted alike, which two sets of the same pointer type are. With {a, b} and
    // {b, c} only b remains, and comparing addresses proves it is one object rather than two equal
    // ones.
    std::set_intersection(fromOne.begin(), fromOne.end(), fromTwo.begin(), fromTwo.end(),
                          std::back_inserter(shared));
    EXPECT_EQ(shared.size(), 1u); // b, decoded once
}

TEST_F(AudioLoading, ASingleFileGroupHandsOutItsSoundAndAFailingFileFailsTheGroup) {
    QFAudioGroupDefinitionSingleFile single;
    single.audioFile = wavFile("Audio/win");
    auto won = slot<Group>();
    loader->loadAudioGroup(QFAudioGroupAsset(single), into(won));
    auto broken = slot<Group>();
    // The second file is never written, and the good one beside it does not save the group.
    loader->loadAudioGroup(playlist({wavFile("Audio/ok"), {"file://" + (dir / "Audio/none.m4a").string()}}),
                           into(broken));
    settle();
    ASSERT_TRUE(won->has_value() && broken->has_value());
    auto group = std::get<Group>(**won);
    // With one file there is nothing to choose from, so both calls return the same object.
    EXPECT_EQ(group->nextAudio(), group->nextAudio());
    // The group's error wraps the sound's error, so the text nests one internalError in another.
    // The comparison stops where the reason for the failed read begins.
    const auto description = std::get<QFAssetLoadError>(**broken).description();
    // The sound's error names the file's URL as the catalogue gave it.
    EXPECT_TRUE(
        description.starts_with("internalError(Failed to loadAudioGroup, internalError(Failed to loadAudio "
                                "'file://" +
                                (dir / "Audio/none.m4a").string() + "', "))
        << description;
}

TEST_F(AudioLoading, EveryFailingFileOfAGroupIsToldAndAGoodFileAfterThemCompletesNothing) {
    host::ScopedLogCapture log;
    const QFAudioAsset first{"file://" + (dir / "Audio/gone-1.m4a").string()};
    const QFAudioAsset second{"file://" + (dir / "Audio/gone-2.m4a").string()};
    // A list rather than a slot, so that a second completion would show up instead of replacing
    // the first.
    std::vector<QFAssetResult<Group>> answers;
    loader->loadAudioGroup(playlist({first, second, wavFile("Audio/fine")}),
                           [&](QFAssetResult<Group> result) { answers.push_back(std::move(result)); });
    settle();
    std::size_t told = 0;
    for (const auto& record : log.sink().records())
        told += record.message.find("Failed to load audio group ") != std::string::npos ? 1 : 0;
    // Both missing files are logged although the group is answered just once, with an error.
    EXPECT_EQ(told, 2u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<QFAssetLoadError>(answers[0]));
}

TEST_F(AudioLoading, OneFileLoadedForTwoChannelsIsTheSoundOfTheFirstRequest) {
    const auto file = wavFile("Audio/both");
    auto music = slot<Sound>();
    auto effect = slot<Sound>();
    loader->loadAudio(file, QFAudioGroupCategory::music, into(music));
    // The channel is not part of what tells sounds apart: this request gets the sound already
    // asked for as music.
    loader->loadAudio(file, QFAudioGroupCategory::sfx, into(effect));
    settle();
    ASSERT_TRUE(music->has_value() && effect->has_value());
    EXPECT_EQ(std::get<Sound>(**music), std::get<Sound>(**effect));
}

TEST_F(AudioLoading, AStaleGroupLoadNeverAnswersANewerRequest) {
    const auto good = wavFile("Audio/good");
    const QFAudioAsset missing{"file://" + (dir / "Audio/late.m4a").string()};
    // The missing file comes first, so the first request fails although the other file is good.
    const auto group = playlist({missing, good});
    auto first = slot<Group>();
    loader->loadAudioGroup(group, into(first));
    settle();
    ASSERT_TRUE(first->has_value());
    EXPECT_TRUE(std::holds_alternative<QFAssetLoadError>(**first));

    // The file appears; a new request loads again and succeeds, whatever the old load reports.
    host::testsounds::writeConstantWav(dir / "Audio/late.wav", 48000, 1, 4800);
    // The same group asset is requested again, so success shows that neither the group's failure
    // nor the sound's was kept. The asset names late.m4a while the file written is late.wav, so
    // the loader has to accept the one for the other.
    auto second = slot<Group>();
    loader->loadAudioGroup(group, into(second));
    settle();
    ASSERT_TRUE(second->has_value());
    EXPECT_TRUE(std::holds_alternative<Group>(**second));
}

TEST_F(AudioLoading, ASoundRequestThatOutlivesItsLoaderIsStillAnswered) {
    auto answer = slot<Sound>();
    loader->loadAudio(wavFile("Audio/orphan"), QFAudioGroupCategory::sfx, into(answer));
    // Dropped before the loop has had a turn, while the request is still open.
    loader.reset();
    loop.runUntilIdle();
    ASSERT_TRUE(answer->has_value());
    // The answer is an error rather than silence; a caller waiting on the completion would
    // otherwise wait for good.
    EXPECT_TRUE(std::holds_alternative<QFAssetLoadError>(**answer));
}

// Sound files are decoded one after another: a short file asked for after a long one is answered
// after it, however much sooner its own decoding would have finished.
TEST_F(AudioLoading, SoundFilesAreDecodedOneAfterAnotherInTheOrderAsked) {
    // The lengths differ by a factor of two thousand, so decoding both at once would almost surely
    // reverse the order checked below.
    const auto longFile = wavFile("Audio/long", 20.0);
    const auto shortFile = wavFile("Audio/short", 0.01);
    std::vector<std::string> answered;
    // The name is copied into each completion because that runs after this call has returned; the
    // list is taken by reference and outlives the loads, which finish in settle.
    const auto note = [&answered](std::string name) {
        return [&answered, name](QFAssetResult<Sound> result) {
            EXPECT_TRUE(std::holds_alternative<Sound>(result)) << name;
            answered.push_back(name);
        };
    };
    loader->loadAudio(longFile, QFAudioGroupCategory::sfx, note("long"));
    loader->loadAudio(shortFile, QFAudioGroupCategory::sfx, note("short"));
    settle();
    EXPECT_EQ(answered, (std::vector<std::string>{"long", "short"}));
}
