/*
 * Checks which actions of a peer are accepted: the player's button presses are, a state reload is
 * not, and the end of the day depends on our own clock.
 */
#include "games/wordgame/rules/PeerActionPolicy.hpp"

#include <gtest/gtest.h>

using namespace wordgame;
using namespace wordgamecore;

TEST(PeerActionPolicy, AcceptsOnlyPlayerInputAndAnEndOfDayOurClockAgreesWith) {
    using A = Action<EnglishLetter>;
    const std::int64_t day = 20250;
    const host::Date midday = platform::DailyPeriods::dayStart(day).addingTimeInterval(43200);
    // The day ends where the next one starts, at 08:00 UTC.
    const host::Date midnight = platform::DailyPeriods::dayStart(day + 1);
    for (const A& press :
         {A{A::didPressLetter{EnglishLetter::a}}, A{A::didPressErase{}}, A{A::didPressSubmit{}},
          A{A::didPressShuffle{}}, A{A::didPressUseHint{}}, A{A::didPressConfirmUseHint{}},
          A{A::didPressShowStatistics{}}, A{A::didPressDismissPanel{}}})
        EXPECT_TRUE(PeerActionPolicy::accepts(press, day, midday)) << press.caseName();
    // Refused even at the end of the day, when timeOver would pass.
    EXPECT_FALSE(PeerActionPolicy::accepts(A{A::reloadState{}}, day, midnight));
    EXPECT_FALSE(PeerActionPolicy::accepts(A{A::timeOver{}}, day, midday));
    // Six seconds early is refused and four is accepted, so the tolerance for clocks that differ
    // lies between them. Being an hour late does no harm.
    EXPECT_FALSE(PeerActionPolicy::accepts(A{A::timeOver{}}, day, midnight.addingTimeInterval(-6)));
    EXPECT_TRUE(PeerActionPolicy::accepts(A{A::timeOver{}}, day, midnight.addingTimeInterval(-4)));
    EXPECT_TRUE(PeerActionPolicy::accepts(A{A::timeOver{}}, day, midnight.addingTimeInterval(3600)));
    // The overload for a whole message judges the action inside it by the same rule.
    const auto message = UpdateMessage::of<EnglishLetter>(A{A::reloadState{}}, State<EnglishLetter>{});
    EXPECT_FALSE(PeerActionPolicy::accepts(message, day, midnight));
    EXPECT_TRUE(
        PeerActionPolicy::accepts(UpdateMessage::of<EnglishLetter>(A{A::didPressSubmit{}}, {}), day, midday));
}
