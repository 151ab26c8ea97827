#include "uicomponents/menus/MatchEndLook.hpp"

#include "host/ui/UI.hpp"
#include "platform/assets/audio/tests/AudioFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ui {
namespace {

using Kind = host::AudioNodeEvent::Kind;

struct WinJingleTest : platform::testing::AudioFixture {
    std::shared_ptr<platform::AudioEnginePlayer> player = makePlayer();
    platform::QFAudioAsset jingle = wavFile("Jingle", 3.0);

    // The clock time of the last event of that kind.
    std::optional<double> timeOf(Kind kind) const {
        std::optional<double> time;
        for (const auto& e : output->events()) {
            if (e.event.kind == kind)
                time = e.time;
        }
        return time;
    }

    // A win page playing the jingle with the given lifetime.
    host::ui::View page(WinJingleLifetime lifetime) const {
        return host::ui::EmptyView().task([audio = std::weak_ptr(player), jingle = jingle, lifetime] {
            return winJingle(audio, platform::SessionType::klondike, jingle, lifetime);
        });
    }
};

// Solitaire's jingle belongs to its page: a page that goes while it still sounds silences it at
// once, and one that stays lets it play to its end.
TEST_F(WinJingleTest, APageThatGoesBeforeTheJingleEndsStopsItAtOnceWhereItEndsWithThePage) {
    {
        auto view = std::make_unique<host::ui::ViewHost>(page(WinJingleLifetime::endsWithThePage),
                                                         host::ui::Size{200, 200}, 1);
        view->render();
        loop.runUntil([&] { return timeOf(Kind::played).has_value(); }, 5.0);
        ASSERT_TRUE(timeOf(Kind::played));
        loop.advance(0.5);
        EXPECT_GT(output->peakBetween(*timeOf(Kind::played) + 0.1, *timeOf(Kind::played) + 0.4), 0.0f);
        view.reset();
        const double left = loop.now();
        loop.advance(0.5);
        const auto stopped = timeOf(Kind::stopped);
        ASSERT_TRUE(stopped);
        EXPECT_LT(*stopped - left, 0.05);
        EXPECT_EQ(output->peakBetween(left + 0.1, left + 0.5), 0.0f);
    }
    {
        auto view = std::make_unique<host::ui::ViewHost>(page(WinJingleLifetime::endsWithThePage),
                                                         host::ui::Size{200, 200}, 1);
        view->render();
        loop.runUntil([&] { return timeOf(Kind::played) > timeOf(Kind::stopped); }, 5.0);
        const auto stoppedBefore = timeOf(Kind::stopped);
        loop.advance(1.0);
        EXPECT_EQ(timeOf(Kind::stopped), stoppedBefore);
    }
}

// The other games' jingle plays to its end after its page has gone.
TEST_F(WinJingleTest, APageThatGoesLeavesTheJinglePlayingWhereItPlaysToItsEnd) {
    auto view = std::make_unique<host::ui::ViewHost>(page(WinJingleLifetime::playsToItsEnd),
                                                     host::ui::Size{200, 200}, 1);
    view->render();
    loop.runUntil([&] { return timeOf(Kind::played).has_value(); }, 5.0);
    ASSERT_TRUE(timeOf(Kind::played));
    const double started = *timeOf(Kind::played);
    loop.advance(0.5);
    view.reset();
    const double left = loop.now();
    loop.advance(1.0);
    EXPECT_GT(output->peakBetween(left + 0.1, left + 0.9), 0.0f);
    loop.advance(2.0);
    // Nothing stops it between its start and the end of the 3 s sound.
    for (const auto& e : output->events()) {
        if (e.event.kind == Kind::stopped) {
            EXPECT_FALSE(e.time > started && e.time < started + 2.5) << "stopped at " << e.time - started;
        }
    }
}

} // namespace
} // namespace ui
