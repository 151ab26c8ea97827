/*
 * Tests the activity that invites others into a game, and the share sheet that offers it. The
 * activity part covers its coding, its version check and its localized metadata. The sheet part
 * builds controllers from a shared fixture, drives them on a test main loop and then reads back
 * the showing flag, the log and the number of preparations. One set of tests finishes a fake
 * controller by hand; the last uses the clipboard sharing, which runs to its result by itself.
 */
#include "platform/network/GenericGroupActivity.hpp"
#include "platform/network/GroupActivityShareSheet.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/json/Json.hpp"
#include "host/session/ClipboardActivitySharing.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

using nettest::NetTestGame;
using Activity = GenericGroupActivity<NetTestGame>;

TEST(GenericGroupActivity, CodesItsVersionUnderTheOneKeyVersion) {
    Activity activity;
    activity.version = NetworkVersionType::release(1, 4, 2);
    EXPECT_EQ(host::encodeJson(activity), R"({"version":{"release":{"major":1,"minor":4,"patch":2}}})");
    EXPECT_EQ(host::decodeJson<Activity>(R"({"other":1,"version":{"debug":{}}})").version,
              NetworkVersionType::debug());
    // Unknown keys are ignored, but the version itself is required, and a release without its
    // numbers is refused rather than filled with zeros.
    EXPECT_THROW(host::decodeJson<Activity>(R"({"other":1})"), host::DecodingError);
    EXPECT_THROW(host::decodeJson<Activity>(R"({"version":{"release":{}}})"), host::DecodingError);
}

TEST(GenericGroupActivity, JoinsOnlyCompatibleVersions) {
    NetworkVersion::setApplicationShortVersion("2.3.0");
    Activity activity;
    // Major and minor must match while the patch may differ: 2.3.9 fits a running 2.3.0, and 2.4.0
    // does not. A debug activity fits only a running debug version, which is what clearing the
    // setting below brings back.
    activity.version = NetworkVersionType::release(2, 3, 9);
    EXPECT_TRUE(activity.isCompatibleWithRunningVersion());
    activity.version = NetworkVersionType::release(2, 4, 0);
    EXPECT_FALSE(activity.isCompatibleWithRunningVersion());
    activity.version = NetworkVersionType::debug();
    EXPECT_FALSE(activity.isCompatibleWithRunningVersion());
    NetworkVersion::setApplicationShortVersion(std::nullopt);
    EXPECT_TRUE(activity.isCompatibleWithRunningVersion());
}

TEST(GenericGroupActivity, MetadataTitleNamesTheGameInTheRunningLanguage) {
    ScopedQFStringLocalizer scoped(
        std::make_shared<QFStringTable>(std::vector<std::pair<std::string, std::string>>{
            {"Game.Test.Title", "Tiles"}, {"Multiplayer.SharePlay.ActivityName", "Play %@ together"}}));
    const auto metadata = Activity::metadata();
    EXPECT_EQ(metadata.title, "Play Tiles together");
    EXPECT_EQ(metadata.type, host::GroupActivityType::generic);
    // The identifier depends on the game type, so activities of two games are told apart.
    EXPECT_NE(Activity::activityIdentifier(), GenericGroupActivity<testgame::TestGame>::activityIdentifier());
}

// The sheet's callbacks hold a pointer to this fixture, so it has to stay in place and outlive the
// sheets and controllers made from it.
struct ShareSheetFixture {
    host::TestMainLoop loop;
    host::FakeGroupActivitySharing sharing;
    host::ScopedLogCapture logs;
    bool showing = true;
    int preparations = 0;

    GroupActivityShareSheet<Activity> sheet() {
        GroupActivityShareSheet<Activity> result;
        result.showingShareSheet = {[this] { return showing; },
                                    [this](bool value) {
                                        showing = value;
                                    }};
        // This lambda is a coroutine: its captured pointer lives in the lambda object, not in the
        // coroutine's frame, so the stored handler must stay alive until the task it returned has
        // finished.
        result.preparationHandler = [this]() -> host::Task<Activity> {
            ++preparations;
            Activity activity;
            activity.version = NetworkVersionType::release(3, 1, 0);
            co_return activity;
        };
        return result;
    }

    bool logged(const std::string& text) const { return logs.contains(text); }
};

TEST(GroupActivityShareSheet, ClearsTheFlagAndLogsEveryOutcome) {
    const std::vector<std::pair<host::GroupActivitySharingResult, std::string>> cases = {
        {host::GroupActivitySharingResult::success, "shareplay success"},
        {host::GroupActivitySharingResult::cancelled, "shareplay cancelled"},
        {host::GroupActivitySharingResult::failed, "shareplay unknown"},
    };
    for (const auto& [outcome, line] : cases) {
        // A fresh fixture for each outcome, because the flag has to start as true and the log must
        // not hold a line from the previous case.
        ShareSheetFixture f;
        // The sheet is a temporary and is gone after this statement, so the handling of the
        // outcome further down cannot rely on it still existing.
        auto controller = f.sheet().makeController(f.sharing);
        ASSERT_EQ(f.sharing.controllers.size(), 1u);
        EXPECT_EQ(f.sharing.controllers[0]->modalPresentationStyle(),
                  host::ModalPresentationStyle::currentContext);
        // Lets the pending work run before anything has finished, to show that presenting the
        // sheet does not clear the flag by itself.
        f.loop.runUntilIdle();
        EXPECT_TRUE(f.showing) << "the sheet stays until it ends";
        f.sharing.controllers[0]->finish(outcome);
        f.loop.runUntilIdle();
        EXPECT_FALSE(f.showing) << line;
        EXPECT_TRUE(f.logged(line)) << line;
    }
}

TEST(GroupActivityShareSheet, SharingPreparesTheActivityWithItsMetadata) {
    ShareSheetFixture f;
    f.sheet().makeController(f.sharing);
    // The returned controller was dropped above; the test reaches it through the list in the fake
    // sharing and runs the loop until the preparation delivers its offer.
    auto offer = f.loop.run([&] { return f.sharing.controllers[0]->prepare(); });
    EXPECT_EQ(f.preparations, 1);
    EXPECT_EQ(offer.activityIdentifier, Activity::activityIdentifier());
    EXPECT_EQ(host::decodeFromValue<Activity>(offer.activity).version, NetworkVersionType::release(3, 1, 0));
    EXPECT_EQ(offer.metadata.type, host::GroupActivityType::generic);
}

// On the desktop the sheet prepares the activity, then puts the invitation on the clipboard; a
// clipboard that refuses it, or a preparation that fails, is no success.
TEST(GroupActivityShareSheet, TheDesktopSheetCopiesTheInvitation) {
    struct Case {
        bool clipboardTakesIt;
        bool preparationFails;
        host::GroupActivitySharingResult outcome;
        const char* line;
    };
    const std::vector<Case> cases = {
        {true, false, host::GroupActivitySharingResult::success, "shareplay success"},
        {false, false, host::GroupActivitySharingResult::failed, "shareplay unknown"},
        {true, true, host::GroupActivitySharingResult::failed, "shareplay unknown"},
    };
    for (const Case& c : cases) {
        ShareSheetFixture f;
        std::vector<std::string> copied;
        // The text is recorded before the answer is given, so a refused copy still shows up in
        // copied; the returned flag alone decides between success and failure.
        host::ClipboardActivitySharing sharing("ABCD-EFGH", [&](const std::string& text) {
            copied.push_back(text);
            return c.clipboardTakesIt;
        });
        auto sheet = f.sheet();
        if (c.preparationFails)
            sheet.preparationHandler = []() -> host::Task<Activity> {
                // Without a co_return this lambda is an ordinary function, so the exception leaves
                // the call itself instead of being stored in a task. The sheet must report that as
                // failed too.
                throw std::runtime_error("no version");
            };
        auto controller = sheet.makeController(sharing);
        f.loop.runUntilIdle();
        EXPECT_FALSE(f.showing) << c.line;
        EXPECT_TRUE(f.logged(c.line)) << c.line;
        EXPECT_EQ(f.loop.run([&] { return controller->result(); }), c.outcome);
        // A failed preparation must leave the clipboard untouched. When only the clipboard
        // refuses, the invitation was still offered to it exactly once.
        EXPECT_EQ(copied,
                  c.preparationFails ? std::vector<std::string>{} : std::vector<std::string>{"ABCD-EFGH"});
        // The failing handler replaced the counting one, hence 0 in that case.
        EXPECT_EQ(f.preparations, c.preparationFails ? 0 : 1);
    }
}

} // namespace
} // namespace platform
