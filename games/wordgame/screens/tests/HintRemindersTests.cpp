/*
 * Checks the reminder logic behind the hint button against a notification centre that stores its
 * requests in a temporary file. The tests pass the time in as a plain value, so none of them waits
 * on a real clock. They cover the button's state, scheduling and cancelling per language,
 * refusals, and what survives when the file is reopened or holds malformed entries.
 */
#include "games/wordgame/screens/HintReminders.hpp"

#include "host/storage/AtomicFile.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace wordgame {
namespace {

struct HintRemindersTest : ::testing::Test {
    host::testing::TemporaryFolder folder{"wordgame-reminders"};
    // Members are initialised in the order they are declared, so `folder` must stay before `file`,
    // and `now` before `hint`. The hint lies one hour after `now`.
    std::filesystem::path file = folder / "reminders.json";
    host::Date now{800000000};
    host::Date hint = now.addingTimeInterval(3600);
};

// The face follows the clock first, then the permission, then what is pending for the language.
TEST_F(HintRemindersTest, TheButtonsFaceFollowsTheClockThePermissionAndThePendingReminder) {
    struct Case {
        const char* name;
        double secondsFromHint;
        NotificationAuthorization authorization;
        bool reminderPending;
        HintButtonState expected;
    };
    // The first case pairs a denied permission with a pending reminder and still expects useHint,
    // which shows that the clock outranks both. The second pins the boundary: at zero seconds from
    // the hint it is not yet unlocked.
    const Case cases[] = {
        {"unlocked a moment ago", 0.5, NotificationAuthorization::denied, true, HintButtonState::useHint},
        {"at the unlock time itself it is still locked", 0, NotificationAuthorization::authorized, false,
         HintButtonState::notifyMe},
        {"locked, nothing pending", -60, NotificationAuthorization::notDetermined, false,
         HintButtonState::notifyMe},
        {"locked, a reminder pending", -60, NotificationAuthorization::authorized, true,
         HintButtonState::cancelNotification},
        {"locked, reminders turned off", -60, NotificationAuthorization::denied, false,
         HintButtonState::enableNotifications},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a reminder left by the case before would otherwise be
        // loaded by the next centre.
        std::filesystem::remove(file);
        LocalNotificationCenter center(file, c.authorization);
        if (c.reminderPending) {
            // The identifier is an arbitrary "id"; the link is what ties this request to German.
            ASSERT_TRUE(center.add({"id", "t", "b", HintReminders::resumeLink(Language::german), hint}));
        }
        EXPECT_EQ(
            HintReminders::state(center, hint.addingTimeInterval(c.secondsFromHint), hint, Language::german),
            c.expected);
    }
}

TEST_F(HintRemindersTest, AReminderIsSetForTheHintsTimeAndTakenBackPerLanguage) {
    LocalNotificationCenter center(file);
    ASSERT_TRUE(HintReminders::schedule(center, now, hint, Language::americanEnglish));
    ASSERT_TRUE(HintReminders::schedule(center, now, hint, Language::swedish));
    const auto pending = center.pendingRequests();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].url, "playden://launch?target=resumewordgame&language=en");
    EXPECT_EQ(pending[0].fireDate, hint);
    EXPECT_TRUE(pending[0].title.starts_with("Playden | "));
    // Identifiers have to differ by language, because a centre refuses a second request with an
    // identifier it already holds.
    EXPECT_NE(pending[0].identifier, pending[1].identifier);

    HintReminders::cancel(center, Language::americanEnglish);
    // Cancelling English must leave Swedish pending, so both languages are asked after the one
    // cancel.
    EXPECT_EQ(HintReminders::state(center, now, hint, Language::americanEnglish), HintButtonState::notifyMe);
    EXPECT_EQ(HintReminders::state(center, now, hint, Language::swedish),
              HintButtonState::cancelNotification);
}

// Asking for a reminder once the hint has unlocked, or without permission, adds nothing.
TEST_F(HintRemindersTest, NoReminderIsSetForAHintAlreadyUnlockedOrWhenRemindersAreOff) {
    LocalNotificationCenter center(file);
    // Equal times are refused as well as later ones: a reminder needs a hint that is still ahead.
    EXPECT_FALSE(HintReminders::schedule(center, hint, hint, Language::german));
    EXPECT_FALSE(HintReminders::schedule(center, hint.addingTimeInterval(5), hint, Language::german));
    // Here the time is valid, `now` being an hour before the hint, so the permission alone causes
    // the refusal.
    LocalNotificationCenter denied(file, NotificationAuthorization::denied);
    EXPECT_FALSE(HintReminders::schedule(denied, now, hint, Language::german));
    EXPECT_TRUE(center.pendingRequests().empty());
}

// Reminders outlive the application; a due one is handed out once, and an entry that is not a
// reminder (an edited file) is skipped without losing the others.
TEST_F(HintRemindersTest, RemindersAreKeptInTheirFileAndHandedOutOnceWhenDue) {
    {
        // The block ends this centre's life before the next one opens the file, so what the second
        // one knows has to come from disk.
        LocalNotificationCenter center(file);
        ASSERT_TRUE(center.add({"late", "t", "later", std::nullopt, hint.addingTimeInterval(60)}));
        ASSERT_TRUE(center.add({"soon", "t", "sooner", std::nullopt, hint}));
        // A duplicate identifier is rejected and the first request stays, which is why two are due
        // below and not three.
        EXPECT_FALSE(center.add({"soon", "t", "again", std::nullopt, hint}));
    }
    LocalNotificationCenter reopened(file);
    EXPECT_TRUE(reopened.takeDue(now).empty());
    // This is exactly the fire date of "late", so a request is due at its own time and not just
    // after it. "soon" was added second but comes out first: the result is ordered by date.
    const auto due = reopened.takeDue(hint.addingTimeInterval(60));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].identifier, "soon");
    EXPECT_EQ(due[1].identifier, "late");
    EXPECT_TRUE(reopened.takeDue(hint.addingTimeInterval(3600)).empty());

    // Of the four entries only the first is well formed. The others have a number as identifier,
    // are a bare string, or carry text as the fire date.
    host::writeFileAtomically(
        file, std::string(R"({"pending":[{"identifier":"ok","fireDate":1.0},)"
                          R"({"identifier":7},"text",{"identifier":"x","fireDate":"soon"}]})"));
    LocalNotificationCenter edited(file);
    const auto pending = edited.pendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier, "ok");
}

} // namespace
} // namespace wordgame
