/*
 * Drives Debouncer with a manual clock, then checks how AudioVolumes and PersistedVolumes use the
 * same delay to store volumes through AppSettings. A volume change reaches the mixer at once,
 * while the record is written a second after the last change. The last tests leave the loop aside
 * and check the JSON form of that record: an array that alternates category objects with numbers
 * and is read completely or not at all.
 */
#include "platform/foundation/Debouncer.hpp"
#include "platform/foundation/PersistedVolumes.hpp"

#include "host/json/Json.hpp"

#include "TemporaryDefaults.hpp"

#include <gtest/gtest.h>

namespace {

// The clock is shared with the loop, so a test can read the very time at which queued work runs.
// It must be declared first because the loop is built from it.
class ManualLoopTest : public ::testing::Test {
protected:
    std::shared_ptr<host::ManualClock> clock_ = std::make_shared<host::ManualClock>();
    host::MainLoop loop_{clock_};
};

using DebouncerTest = ManualLoopTest;

TEST_F(DebouncerTest, ABurstRunsOnlyTheLastWorkOneIntervalAfterIt) {
    auto debouncer = platform::Debouncer::create(loop_, 1.0);
    std::vector<std::pair<int, double>> runs;
    for (int n = 1; n <= 3; ++n) {
        // The number is copied into the work, which runs long after its loop iteration has ended.
        debouncer->debounce([&, n] { runs.emplace_back(n, clock_->now()); });
        loop_.advance(0.2);
    }
    // The calls came at 0, 0.2 and 0.4, and the time is now 0.6. This step reaches 1.3, just short
    // of the 1.4 at which the last work is due; the next one reaches 1.5 and passes it.
    loop_.advance(0.7);
    EXPECT_TRUE(runs.empty());
    loop_.advance(0.2);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 3);
    EXPECT_NEAR(runs[0].second, 1.4, 1e-9);
}

TEST_F(DebouncerTest, CallsFurtherApartThanTheIntervalBothRunInOrder) {
    auto debouncer = platform::Debouncer::create(loop_, 1.0);
    std::vector<int> runs;
    debouncer->debounce([&] { runs.push_back(1); });
    // The first work runs at 1.0, before the second call at 1.5, so there is nothing left to
    // replace.
    loop_.advance(1.5);
    debouncer->debounce([&] { runs.push_back(2); });
    loop_.advance(1.5);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
}

TEST_F(DebouncerTest, AZeroIntervalStillRunsLaterOnTheQueue) {
    auto debouncer = platform::Debouncer::create(loop_, 0.0);
    bool ran = false;
    debouncer->debounce([&] { ran = true; });
    // Even with no delay the work must not run inside debounce, so callers can rely on it coming
    // later.
    EXPECT_FALSE(ran);
    loop_.runUntilIdle();
    EXPECT_TRUE(ran);
}

TEST_F(DebouncerTest, AReleasedDebouncerRunsNothing) {
    auto debouncer = platform::Debouncer::create(loop_, 1.0);
    bool ran = false;
    debouncer->debounce([&] { ran = true; });
    // Releasing the last handle drops the pending work: the loop's timer does not keep it going.
    debouncer.reset();
    loop_.advance(2.0);
    EXPECT_FALSE(ran);
}

// Records the output volumes set on a mixer.
class RecordingMixer final : public platform::AudioMixer {
public:
    void setOutputVolume(float volume) override { outputs.push_back(volume); }
    std::vector<float> outputs;
};

class PersistedVolumesTest : public ManualLoopTest {
protected:
    // Returns the stored record as text, which is empty until something has been written.
    std::string stored() const {
        const auto bytes = settings_->value(platform::AppSettings::volumes());
        return std::string(bytes.begin(), bytes.end());
    }
    // No stored table is passed in, so the volumes start at their default of 1.
    platform::AudioVolumes makeVolumes() {
        return platform::AudioVolumes(music_, sound_, platform::PersistedVolumes(settings_, loop_));
    }

    TemporaryDefaults defaults_;
    std::shared_ptr<platform::AppSettings> settings_ =
        std::make_shared<platform::AppSettings>(defaults_.store, &loop_);
    std::shared_ptr<RecordingMixer> music_ = std::make_shared<RecordingMixer>();
    std::shared_ptr<RecordingMixer> sound_ = std::make_shared<RecordingMixer>();
};

TEST_F(PersistedVolumesTest, ABurstOfChangesIsStoredOnceASecondAfterTheLast) {
    auto volumes = makeVolumes();
    EXPECT_EQ(music_->outputs, (std::vector<float>{1.0f}));
    int writes = 0;
    // The observer counts announced writes, which arrive through the loop, so the loop has to run
    // before the count is checked.
    settings_->addChangeObserver([&] { ++writes; });
    for (int n = 1; n <= 10; ++n) {
        volumes.setMusicVolume(0.05f * static_cast<float>(n));
        loop_.advance(0.09);
    }
    // The loop's last step already set 0.5 at 0.81, and this call repeats it at 0.9. The repeat
    // restarts the wait: otherwise the record would appear at 1.81, before the check at 1.89. It
    // is written at 1.9 instead.
    volumes.setMusicVolume(0.5f);
    loop_.advance(0.99);
    EXPECT_EQ(stored(), "");
    loop_.advance(0.02);
    EXPECT_EQ(stored(), R"([{"music":{}},0.5])");
    loop_.runUntilIdle();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(music_->outputs.back(), 0.5f);

    // Each write holds the whole table, so the music volume set earlier appears again beside the
    // new one. A category that was never set is left out, as in the record before.
    volumes.setSoundEffectsVolume(0.25f);
    loop_.advance(1.0);
    EXPECT_EQ(stored(), R"([{"music":{}},0.5,{"sfx":{}},0.25])");
}

TEST_F(PersistedVolumesTest, MutingSilencesTheMixerButNeverTheStoredVolume) {
    auto volumes = makeVolumes();
    volumes.setMusicMuted(true);
    // While muted, the mixer keeps receiving 0, but the chosen volume is remembered and stored, so
    // unmuting can bring back 0.3.
    volumes.setMusicVolume(0.3f);
    EXPECT_EQ(music_->outputs.back(), 0.0f);
    loop_.advance(1.0);
    EXPECT_EQ(platform::PersistedVolumes::decode(settings_->value(platform::AppSettings::volumes()))
                  .at(platform::QFAudioGroupCategory::music),
              0.3f);
    const std::string before = stored();
    volumes.setMusicMuted(false);
    EXPECT_EQ(music_->outputs.back(), 0.3f);
    loop_.advance(2.0);
    // Muting is not part of the record, so unmuting leaves the stored text unchanged.
    EXPECT_EQ(stored(), before);
}

TEST_F(PersistedVolumesTest, AStoredVolumeOutsideTheRangeIsKeptAndTheVolumesStartClamped) {
    const std::string record = R"([{"music":{}},1.7,{"sfx":{}},-1])";
    settings_->set(host::Bytes(record.begin(), record.end()), platform::AppSettings::volumes());
    const auto stored =
        platform::PersistedVolumes::decode(settings_->value(platform::AppSettings::volumes()));
    EXPECT_EQ(stored.at(platform::QFAudioGroupCategory::music), 1.7f);
    // The limits 0 and 1 are applied to the volumes in use, not to the table: 1.7 plays as 1 and
    // -1 as 0, while the table still holds 1.7.
    const platform::AudioVolumes volumes(music_, sound_,
                                         platform::PersistedVolumes(settings_, loop_, stored));
    EXPECT_EQ(volumes.musicVolume(), 1.0f);
    EXPECT_EQ(volumes.soundEffectsVolume(), 0.0f);
    EXPECT_EQ(music_->outputs.back(), 1.0f);
    EXPECT_EQ(volumes.persistedVolumes().volume(platform::QFAudioGroupCategory::music), 1.7f);
}

TEST_F(PersistedVolumesTest, ANonFiniteVolumeIsNeverStored) {
    auto volumes = makeVolumes();
    volumes.setMusicVolume(0.5f);
    // The NaN does not displace the pending write of 0.5, which still takes place.
    volumes.setMusicVolume(std::nanf(""));
    loop_.advance(1.0);
    EXPECT_EQ(stored(), R"([{"music":{}},0.5])");
    // As long as the music volume is NaN, no record is written at all, so this finite volume has
    // to wait. Once music is 0.75, both are stored together.
    volumes.setSoundEffectsVolume(0.2f);
    loop_.advance(1.0);
    EXPECT_EQ(stored(), R"([{"music":{}},0.5])");
    volumes.setMusicVolume(0.75f);
    loop_.advance(1.0);
    // The long number is the float nearest to 0.2 written with double precision; 0.75 is exact in
    // binary and stays short.
    EXPECT_EQ(stored(), R"([{"music":{}},0.75,{"sfx":{}},0.20000000298023224])");
}

TEST(PersistedVolumesCoding, DecodingAcceptsAnyOrderAndIgnoresARecordItCannotWhollyRead) {
    using platform::QFAudioGroupCategory;
    const auto decode = [](const std::string& text) {
        return platform::PersistedVolumes::decode(host::Bytes(text.begin(), text.end()));
    };
    EXPECT_EQ(decode(R"([{"sfx":{}},0.25,{"music":{}},0.5])"),
              (std::map<QFAudioGroupCategory, float>{{QFAudioGroupCategory::music, 0.5f},
                                                     {QFAudioGroupCategory::sfx, 0.25f}}));
    EXPECT_EQ(decode(R"([{"music":{}},0.25])"),
              (std::map<QFAudioGroupCategory, float>{{QFAudioGroupCategory::music, 0.25f}}));
    EXPECT_EQ(decode(R"([{"music":{}},1.7])").at(QFAudioGroupCategory::music), 1.7f);
    // One bad entry empties the whole result, even when another pair is readable, as with the sfx
    // volume beside the unknown "drums".
    for (const char* unreadable :
         {"", "{", R"([{"drums":{}},0.5,{"sfx":{}},0.25])", R"([{"sfx":{}},"loud",{"music":{}},0.1])",
          R"([{"music":{},"sfx":{}},0.1])"})
        EXPECT_TRUE(decode(unreadable).empty()) << unreadable;
}

// A category is one case key with an object under it; only "music" and "sfx" count as keys.
TEST(PersistedVolumesCoding, ACategoryIsOneCaseKeyOverAnObject) {
    using platform::QFAudioGroupCategory;
    struct Case {
        const char* json;
        std::optional<QFAudioGroupCategory> decoded; // nothing: decoding fails
        // Tells the two kinds of failure apart: not exactly one known key, or a known key whose
        // value is no object. An unknown key beside a known one is ignored, but alone it counts as
        // no key.
        bool wrongKeyCount = false;
    };
    const Case cases[] = {
        {R"({"music": {}})", QFAudioGroupCategory::music},
        {R"({"sfx": {"volume": 3}})", QFAudioGroupCategory::sfx},
        {R"({"sfx": {}, "other": 1})", QFAudioGroupCategory::sfx},
        {R"({})", std::nullopt, true},
        {R"({"music": {}, "sfx": {}})", std::nullopt, true},
        {R"({"effects": {}})", std::nullopt, true},
        {R"({"music": 1})", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            const auto category = host::decodeJson<QFAudioGroupCategory>(c.json);
            // This also catches a case that should have failed: a category compared with an empty
            // optional is unequal.
            EXPECT_EQ(std::optional(category), c.decoded);
        } catch (const host::DecodingError& e) {
            EXPECT_FALSE(c.decoded);
            // Both sides are booleans, so a case with wrongKeyCount false must fail with some
            // other error than this one.
            EXPECT_EQ(e.kind() == host::DecodingError::Kind::typeMismatch &&
                          e.debugDescription() == "Invalid number of keys found, expected one.",
                      c.wrongKeyCount);
        }
    }
    // Encoding and decoding must agree, or stored volumes would be lost at the next start.
    for (const auto category : {QFAudioGroupCategory::music, QFAudioGroupCategory::sfx})
        EXPECT_EQ(host::decodeJson<QFAudioGroupCategory>(host::encodeJson(category)), category);
}

TEST(PersistedVolumesCoding, AnArrayOfOddLengthIsNoTableAtAll) {
    const auto decode = [](const std::string& text) {
        return platform::PersistedVolumes::decode(host::Bytes(text.begin(), text.end()));
    };
    // A category without its number makes the array unreadable as pairs, so even the complete
    // music pair in the second text is dropped.
    for (const char* stored :
         {R"([{"music":{}}])", R"([{"music":{}},0.25,{"sfx":{}}])", R"({"music":0.25})"}) {
        EXPECT_TRUE(decode(stored).empty()) << stored;
    }
    // An empty array is a valid table without entries, and gives the same empty result as an
    // unreadable one.
    EXPECT_TRUE(decode("[]").empty());
}

} // namespace
