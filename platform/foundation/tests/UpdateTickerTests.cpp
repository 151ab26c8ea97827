/*
 * Pins how a ticker walks its registrations in one frame: first the children it holds weakly, then
 * a copy of the temporaries it holds strongly until their ticket is removed. Fake tickables write
 * to a shared journal, so a test reads order and repetition from one list, and can run an action
 * in mid-tick to change the registrations during a pass. Children that have died are dropped with
 * a log line, which a capture catches. The same registrations decide when the next tick is due.
 */
#include "platform/foundation/UpdateTicker.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using platform::Tickable;
using platform::UpdateTicker;

// Writes its name into a shared journal on every tick, then runs an optional action.
class JournalTickable final : public Tickable {
public:
    // The journal is kept by reference and has to outlive the tickable.
    JournalTickable(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void tick(double deltaTime) override {
        // Four characters of to_string's output are enough for these tests: 0.5 gives 0.500000,
        // written as 0.50.
        journal_.push_back(name_ + "@" + std::to_string(deltaTime).substr(0, 4));
        if (onTick) {
            onTick();
        }
    }
    host::FrameDue secondsUntilDue() const override { return due; }
    std::function<void()> onTick;
    host::FrameDue due; // unknown unless a test says

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

const std::string lostMessage = "\xE2\x99\xBB\xEF\xB8\x8F tickable item is now lost";

std::size_t lostLines(host::ScopedLogCapture& capture) {
    std::size_t count = 0;
    for (const auto& record : capture.sink().records()) {
        // Both text and category must match, so other log lines don't count.
        count += record.message == lostMessage && record.category == "deinit" ? 1 : 0;
    }
    return count;
}

TEST(UpdateTicker, AnEmptyTickerDoesNothing) {
    UpdateTicker ticker;
    host::ScopedLogCapture capture;
    ticker.tick(0.016);
    EXPECT_TRUE(capture.sink().records().empty());
}

// A ticker over three children A, B and C, its log captured.
struct ThreeChildren : ::testing::Test {
    // Member order matters: the tickables refer to journal, and ticker is built from a, b and c,
    // so each has to be declared before its users.
    std::vector<std::string> journal;
    std::shared_ptr<JournalTickable> a = std::make_shared<JournalTickable>("A", journal);
    std::shared_ptr<JournalTickable> b = std::make_shared<JournalTickable>("B", journal);
    std::shared_ptr<JournalTickable> c = std::make_shared<JournalTickable>("C", journal);
    UpdateTicker ticker{{a, b, c}};
    host::ScopedLogCapture capture;
};

TEST_F(ThreeChildren, TicksChildrenInOrderAndDropsLostOnesWithOneLogLine) {
    ticker.tick(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@0.50", "B@0.50", "C@0.50"}));

    journal.clear();
    // The fixture holds the only strong reference, so this ends B's life and the ticker's weak one
    // expires.
    b.reset();
    ticker.tick(0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@0.25", "C@0.25"}));
    EXPECT_EQ(lostLines(capture), 1u);

    // B left the list in the tick before, so a second tick adds no line.
    ticker.tick(0.25);
    EXPECT_EQ(lostLines(capture), 1u);
}

TEST_F(ThreeChildren, TwoLostChildrenInOneFrameGiveTwoLines) {
    a.reset();
    c.reset();
    ticker.tick(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"B@1.00"}));
    EXPECT_EQ(lostLines(capture), 2u);
    ticker.tick(1);
    EXPECT_EQ(lostLines(capture), 2u);
}

TEST(UpdateTicker, HoldsWeakChildrenWeaklyAndTemporariesStrongly) {
    std::vector<std::string> journal;
    auto weakOne = std::make_shared<JournalTickable>("W", journal);
    std::weak_ptr<JournalTickable> watchWeak = weakOne;
    UpdateTicker ticker({weakOne});
    weakOne.reset();
    // Had the ticker kept a strong reference, W would still be alive.
    EXPECT_TRUE(watchWeak.expired());

    auto temporary = std::make_shared<JournalTickable>("T", journal);
    std::weak_ptr<JournalTickable> watchTemporary = temporary;
    const auto ticket = ticker.addTemporary(temporary);
    temporary.reset();
    EXPECT_FALSE(watchTemporary.expired());
    ticker.tick(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"T@1.00"}));
    ticker.remove(ticket);
    EXPECT_TRUE(watchTemporary.expired());
}

TEST(UpdateTicker, TemporariesTickAfterChildrenOncePerRegistration) {
    std::vector<std::string> journal;
    auto engine = std::make_shared<JournalTickable>("E", journal);
    auto game = std::make_shared<JournalTickable>("G", journal);
    UpdateTicker ticker({engine});
    const auto first = ticker.addTemporary(game);
    const auto second = ticker.addTemporary(game);
    // One object may be child and temporary at once; each registration ticks it, so E opens and
    // closes the journal.
    ticker.addTemporary(engine);
    EXPECT_FALSE(first == second);

    ticker.tick(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"E@1.00", "G@1.00", "G@1.00", "E@1.00"}));

    journal.clear();
    ticker.remove(first);
    // A used ticket removes nothing more: the second G registration stays.
    ticker.remove(first);
    UpdateTicker other;
    // A ticket from another ticker must not match here, even for the same object.
    ticker.remove(other.addTemporary(game));
    ticker.tick(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"E@1.00", "G@1.00", "E@1.00"}));
}

TEST(UpdateTicker, ReentrantRegistrationFollowsThePassOrder) {
    std::vector<std::string> journal;
    auto child = std::make_shared<JournalTickable>("C", journal);
    auto fromChild = std::make_shared<JournalTickable>("X", journal);
    auto temporary = std::make_shared<JournalTickable>("T", journal);
    auto fromTemporary = std::make_shared<JournalTickable>("Y", journal);
    auto later = std::make_shared<JournalTickable>("L", journal);
    UpdateTicker ticker({child});

    // A child's addition joins this frame; a temporary's addition waits for the next one.
    child->onTick = [&] {
        ticker.addTemporary(fromChild);
        // Limits the action to the first tick. This has to come last, since it destroys the
        // closure that is running.
        child->onTick = nullptr;
    };
    // Declared ahead of the closure that captures it by reference; it gets its value when L is
    // registered, before the first tick.
    platform::TickerTicket laterTicket;
    temporary->onTick = [&] {
        ticker.addTemporary(fromTemporary);
        ticker.remove(laterTicket);
        temporary->onTick = nullptr;
    };
    ticker.addTemporary(temporary);
    laterTicket = ticker.addTemporary(later);

    ticker.tick(1);
    // L was removed during the temporary pass but still ticks from this frame's copy.
    EXPECT_EQ(journal, (std::vector<std::string>{"C@1.00", "T@1.00", "L@1.00", "X@1.00"}));
    journal.clear();
    ticker.tick(1);
    // L is gone, X keeps its place before Y, and neither action runs again, so nothing more is
    // added.
    EXPECT_EQ(journal, (std::vector<std::string>{"C@1.00", "T@1.00", "X@1.00", "Y@1.00"}));
}

TEST(UpdateTicker, ATemporaryRemovedDuringTheChildPassIsNotTicked) {
    std::vector<std::string> journal;
    auto child = std::make_shared<JournalTickable>("C", journal);
    auto game = std::make_shared<JournalTickable>("G", journal);
    UpdateTicker ticker({child});
    const auto ticket = ticker.addTemporary(game);
    // The copy of the temporaries is taken after the child pass, so this removal still counts in
    // the same frame.
    child->onTick = [&] {
        ticker.remove(ticket);
    };
    ticker.tick(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"C@1.00"}));
}

// The ticker is due as soon as its soonest registration, children and temporaries alike, and
// cannot tell as soon as one of them cannot; a lost child asks for nothing.
TEST(UpdateTicker, IsDueWhenItsSoonestRegistrationIsAndUnknownWhenAnyCannotTell) {
    // A default-built FrameDue means unknown, which is distinct from notDue.
    const host::FrameDue unknown;
    struct Case {
        host::FrameDue child, temporary;
        host::FrameDue expected;
    };
    const Case cases[] = {
        {host::notDue, host::notDue, host::notDue},
        {2.0, host::notDue, 2.0},
        {host::notDue, 0.5, 0.5},
        {0.0, 3.0, 0.0},
        {unknown, host::notDue, unknown},
        {1.0, unknown, unknown},
    };
    std::vector<std::string> journal;
    for (const Case& c : cases) {
        auto child = std::make_shared<JournalTickable>("C", journal);
        auto temporary = std::make_shared<JournalTickable>("T", journal);
        child->due = c.child;
        temporary->due = c.temporary;
        UpdateTicker ticker({child});
        ticker.addTemporary(temporary);
        EXPECT_EQ(ticker.secondsUntilDue(), c.expected);
    }
    auto lost = std::make_shared<JournalTickable>("L", journal);
    UpdateTicker ticker({lost});
    EXPECT_EQ(ticker.secondsUntilDue(), host::FrameDue(unknown));
    // No tick runs in between: secondsUntilDue itself passes over the expired child.
    lost.reset();
    EXPECT_EQ(ticker.secondsUntilDue(), host::FrameDue(host::notDue));
}

} // namespace
