/*
 * Exercises the JSON file stores from outside: a test writes through one store, or straight to the
 * file, then looks at the result through a second store, the raw text or the folder's listing.
 * Each test declares its TemporaryHome first, so the folder outlives the stores declared after it.
 * Loading happens in a store's constructor, so a log capture that is to see load messages has to
 * exist before the store does.
 */
#include "host/storage/CloudKeyValueStore.hpp"
#include "host/storage/UserDefaults.hpp"

#include "TemporaryHome.hpp"
#include "host/log/Log.hpp"
#include "host/storage/AtomicFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace {

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// the same to the caller.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream stream(path);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

TEST(UserDefaults, TypedValuesSurviveAReopen) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    {
        // The inner scope ends this store before the file is reopened, so the values read below
        // can only come from the disk.
        host::UserDefaults defaults(file);
        defaults.setBool("firstSessionEver", false);
        defaults.setInteger("telemetryLastBatchNumber", -1);
        // The fraction .25, like .5 below, is exact in binary, so plain equality can be asked of
        // the value after its trip through text.
        defaults.setDouble("latestAskForAppReview", 1700000000.25);
        defaults.setString("debugErrorLog", "note");
        // Bytes 0 and 255 catch data being handled as text: a zero ends a C string and 255 never
        // occurs in UTF-8.
        defaults.setData("volumes", host::Bytes{0, 1, 255});
        defaults.setDate("passthrough", host::Date{12.5});
        defaults.setObject("shownNews", nlohmann::json::array({"a", "b"}));
    }
    host::UserDefaults reopened(file);
    EXPECT_EQ(reopened.boolValue("firstSessionEver"), false);
    EXPECT_EQ(reopened.integerValue("telemetryLastBatchNumber"), -1);
    EXPECT_EQ(reopened.doubleValue("latestAskForAppReview"), 1700000000.25);
    EXPECT_EQ(reopened.stringValue("debugErrorLog"), "note");
    EXPECT_EQ(reopened.dataValue("volumes"), (host::Bytes{0, 1, 255}));
    EXPECT_EQ(reopened.dateValue("passthrough"), host::Date{12.5});
    EXPECT_EQ(reopened.object("shownNews"), nlohmann::json::array({"a", "b"}));
    // An absent key is nullopt, which differs from a stored JSON null or an empty value.
    EXPECT_EQ(reopened.object("missing"), std::nullopt);
}

TEST(UserDefaults, ReadsConvertNumbersButNeverOtherKinds) {
    TemporaryHome home;
    host::UserDefaults defaults(home.path() / "defaults.json");
    defaults.setString("menuStateCount", "seven");
    EXPECT_EQ(defaults.integerValue("menuStateCount"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("menuStateCount"), std::nullopt);

    // A number reads as any numeric kind or as a bool, with 3 counting as true, but not as a
    // string or as data.
    defaults.setInteger("count", 3);
    EXPECT_EQ(defaults.boolValue("count"), true);
    EXPECT_EQ(defaults.doubleValue("count"), 3.0);
    EXPECT_EQ(defaults.stringValue("count"), std::nullopt);
    EXPECT_EQ(defaults.dataValue("count"), std::nullopt);

    // A double reads as an integer only when nothing is lost: 4.0 gives 4, 4.5 would lose its
    // half, and 1e300 is far beyond the 64-bit limit of about 9.2e18.
    defaults.setDouble("whole", 4.0);
    defaults.setDouble("fraction", 4.5);
    defaults.setDouble("huge", 1e300);
    EXPECT_EQ(defaults.integerValue("whole"), 4);
    EXPECT_EQ(defaults.integerValue("fraction"), std::nullopt);
    EXPECT_EQ(defaults.integerValue("huge"), std::nullopt);
    defaults.setBool("flag", true);
    EXPECT_EQ(defaults.integerValue("flag"), 1);

    host::ScopedLogCapture capture;
    // JSON has no form for NaN, so the setter logs the value and leaves the earlier 4.0 in place.
    defaults.setDouble("whole", std::nan(""));
    EXPECT_EQ(defaults.doubleValue("whole"), 4.0);
    EXPECT_TRUE(capture.contains("non-finite"));
}

TEST(UserDefaults, RemovingAKeyPersists) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    host::UserDefaults defaults(file);
    defaults.setBool("hasConsentedToAnalytics", true);
    defaults.removeObject("hasConsentedToAnalytics");
    EXPECT_FALSE(defaults.contains("hasConsentedToAnalytics"));
    // A second store is opened while the first is still alive, so the removal must have reached
    // the file at once and not only when the first store ends.
    EXPECT_FALSE(host::UserDefaults(file).contains("hasConsentedToAnalytics"));
}

// Setting a key to the value it holds writes nothing: a file changed since (here by hand) is
// left as it is; a new value is written as ever.
TEST(UserDefaults, SettingAKeyToTheValueItHoldsWritesNothing) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    host::UserDefaults defaults(file);
    defaults.setObject("shownNews", nlohmann::json::array({"a", "b"}));
    defaults.setBool("firstSessionEver", false);
    const std::string byHand = R"({"edited":true})";
    // The temporary stream closes at the end of this statement, so the edit is on the disk before
    // the next setter runs.
    std::ofstream(file) << byHand;
    // The store compares with the values it holds in memory, not with the file, and so does not
    // notice the edit.
    defaults.setObject("shownNews", nlohmann::json::array({"a", "b"}));
    defaults.setBool("firstSessionEver", false);
    EXPECT_EQ(readAll(file), byHand);
    defaults.setBool("firstSessionEver", true);
    EXPECT_EQ(host::UserDefaults(file).boolValue("firstSessionEver"), true);
    // A write carries the whole content held in memory: shownNews was not in the edited file and
    // is back, although only the bool was set.
    EXPECT_EQ(host::UserDefaults(file).object("shownNews"), nlohmann::json::array({"a", "b"}));
}

// The files kept aside beside `file`, by name.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const auto name = entry.path().filename().string();
        // The added dot leaves out the file itself, and the ".tmp-" test leaves out writes in
        // progress: "defaults.json.corrupt-1" is counted, "defaults.json" and
        // "defaults.json.tmp-12-0" are not.
        if (name.starts_with(file.filename().string() + ".") && name.find(".tmp-") == std::string::npos)
            found.push_back(entry.path());
    }
    // directory_iterator promises no order, so the names are sorted to give a stable result.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(UserDefaults, EveryDamagedFileIsKeptAsideWithItsReasonAndTheStoreStartsEmpty) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    // The first three are text cut short, valid JSON that is not an object, and an empty file. The
    // last is not valid JSON either, yet it must be reported as too deep: the depth has to be
    // noticed before the syntax error is.
    const struct {
        std::string contents;
        const char* reason;
    } cases[] = {
        {"{\"firstSessionEver\": fal", "corrupt"},
        {"[1, 2]", "corrupt"},
        {"", "corrupt"},
        // Nested far beyond the coding layer's limit: copying or writing it back would overflow
        // the stack, so it is refused at load.
        {"{\"k\":" + std::string(17000, '[') + std::string(17000, ']') + "}", "too-deep"},
        {"{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "too-deep"},
        {"{\"k\":" + std::string(100000, '{'), "too-deep"},
    };
    // Counts across the rounds, since the copies stay in the folder while the file itself is
    // removed after each case.
    std::size_t kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents.substr(0, 30));
        ASSERT_TRUE(host::writeFileAtomically(file, c.contents));
        // Made before the store, whose constructor loads the file and logs the name of the copy.
        host::ScopedLogCapture capture;
        host::UserDefaults defaults(file);
        EXPECT_TRUE(defaults.keys().empty());
        EXPECT_TRUE(capture.contains(std::string("defaults.json.") + c.reason + "-"));
        // Every damaged file is kept, none overwrites an earlier one.
        const auto aside = keptAside(file);
        // After the third case three copies must exist. The first three share the reason "corrupt"
        // and are made in quick succession, so the rest of the name has to tell them apart.
        ASSERT_EQ(aside.size(), ++kept);
        bool found = false;
        for (const auto& path : aside)
            found = found ||
                    (readAll(path) == c.contents &&
                     path.filename().string().starts_with(std::string("defaults.json.") + c.reason + "-"));
        // Some copy must match in both contents and reason; the order of the copies does not
        // matter.
        EXPECT_TRUE(found);
        // Setting the damaged file aside must not leave the store read-only: a new value is
        // written under the usual name and can be reopened.
        defaults.setBool("firstSessionEver", false);
        EXPECT_EQ(host::UserDefaults(file).boolValue("firstSessionEver"), false);
        std::filesystem::remove(file);
    }
    // Exactly at the limit is a valid file.
    ASSERT_TRUE(
        host::writeFileAtomically(file, "{\"k\":" + std::string(511, '[') + std::string(511, ']') + "}"));
    // 511 arrays inside the outer object make 512 levels, the deepest nesting accepted.
    EXPECT_TRUE(host::UserDefaults(file).contains("k"));
}

TEST(UserDefaults, AnUnreadableFileIsLeftAloneAndTheStoreRunsOnDefaultsInMemory) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    // A folder in the file's place cannot be read as a file even by the superuser. The child
    // folder shows later whether its contents were touched.
    std::filesystem::create_directories(file / "inside");
    host::ScopedLogCapture capture;
    {
        host::UserDefaults defaults(file);
        EXPECT_TRUE(capture.contains("cannot read"));
        defaults.setBool("firstSessionEver", false);
        EXPECT_EQ(defaults.boolValue("firstSessionEver"), false);
    }
    // Checked after the store has ended, so a write made by its destructor would be noticed as
    // well.
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_TRUE(keptAside(file).empty());

    if (::geteuid() != 0) { // permissions do not bind the superuser
        std::filesystem::remove_all(file);
        ASSERT_TRUE(host::writeFileAtomically(file, "{\"volume\": 3}"));
        // Replacing a file by rename needs permission on the folder only, so these permissions
        // would not stop such a write. The old text surviving shows that the store itself holds
        // back after a failed read.
        std::filesystem::permissions(file, std::filesystem::perms::none);
        {
            host::UserDefaults defaults(file);
            defaults.setInteger("volume", 4);
        }
        // Without the right to read, readAll below would give an empty string and the comparison
        // would fail.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        EXPECT_EQ(readAll(file), "{\"volume\": 3}");
    }
}

TEST(UserDefaults, UnfinishedWritesOfEndedProcessesAreRemovedAtStart) {
    TemporaryHome home;
    const auto file = home.path() / "defaults.json";
    ASSERT_TRUE(host::writeFileAtomically(file, "{\"a\": 1}"));
    // A process id that cannot be running, and this process's own (a write in flight).
    const auto stale = home.path() / "defaults.json.tmp-2147483646-0";
    // The process id in the name decides: a file with this process's id may belong to another
    // store still writing, so it must stay.
    const auto mine = home.path() / ("defaults.json.tmp-" + std::to_string(::getpid()) + "-999");
    const auto other = home.path() / "cloud.json.tmp-2147483646-0";
    for (const auto& path : {stale, mine, other})
        std::ofstream(path) << "{\"half";
    host::UserDefaults defaults(file);
    EXPECT_EQ(defaults.integerValue("a"), 1);
    // Only the first goes. The second carries a live process id, and the third belongs to
    // cloud.json, which this store does not clean up after.
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(UserDefaults, WritesLeaveNoTemporaryFilesBehind) {
    TemporaryHome home;
    host::UserDefaults defaults(home.path() / "defaults.json");
    for (int n = 0; n < 5; ++n) {
        defaults.setInteger("n", n);
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
    // The last round sets n to 4. The text is compact, without spaces or a final line break.
    EXPECT_EQ(readAll(home.path() / "defaults.json"), "{\"n\":4}");
}

TEST(UserDefaults, TheStandardStoreLivesInPlaydenHome) {
    TemporaryHome home;
    auto defaults = host::UserDefaults::standard();
    // Only the file names are compared: the standard store is made once per process and may still
    // point into the home of an earlier test.
    EXPECT_EQ(defaults->file().filename(), "defaults.json");
    EXPECT_EQ(host::CloudKeyValueStore::standard()->file().filename(), "cloud.json");
}

TEST(CloudKeyValueStore, AnnouncesOnlyChangesThatArriveFromElsewhere) {
    TemporaryHome home;
    const auto file = home.path() / "cloud.json";
    host::CloudKeyValueStore store(file);
    std::vector<std::vector<std::string>> announcements;
    const auto id =
        store.addChangeObserver([&](const std::vector<std::string>& keys) { announcements.push_back(keys); });

    store.setObject("klondike", nlohmann::json{{"wins", 1}});
    store.setObject("chess", nlohmann::json{{"wins", 2}});
    // The store's own writes already match the file, so synchronizing finds no difference to
    // announce.
    store.synchronize();
    EXPECT_TRUE(announcements.empty());

    // Against the store's content klondike is changed, yacht is new and chess is gone; all three
    // count as changes and arrive in one announcement.
    ASSERT_TRUE(host::writeFileAtomically(file, std::string(R"({"klondike":{"wins":5},"yacht":{}})")));
    store.synchronize();
    ASSERT_EQ(announcements.size(), 1u);
    auto keys = announcements.front();
    // Sorted so that the test does not depend on the order in which keys are reported.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"chess", "klondike", "yacht"}));
    EXPECT_EQ(store.object("klondike"), (nlohmann::json{{"wins", 5}}));

    store.removeChangeObserver(id);
    // Emptying the file drops klondike and yacht, which would be announced if the observer were
    // still registered; the count stays at 1.
    ASSERT_TRUE(host::writeFileAtomically(file, std::string("{}")));
    store.synchronize();
    EXPECT_EQ(announcements.size(), 1u);
}

} // namespace
