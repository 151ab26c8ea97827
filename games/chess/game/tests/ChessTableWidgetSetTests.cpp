#include "games/chess/game/ChessTableWidgetSet.hpp"

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

// The hint box's plate is cream: chess's turn hints and notes must read as dark text like every
// hint box's own message, not as light grey with a blurred shadow.
TEST(ChessTableWidgetSet, hintMessagesReadDarkOnTheCreamPlate) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const auto widgets = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
    const auto reference = std::dynamic_pointer_cast<platform::QFHintBox>(
        widgets.makeHintBox(platform::QFString::verbatim("Hint"), platform::QFString::verbatim("Message")));
    ASSERT_TRUE(reference);
    const auto plain = reference->messageLabel()->styledStrings().front().style;
    auto root = host::Entity::make("game root");
    ChessTableWidgetSet set(widgets, root);
    const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(set.hintBox());
    ASSERT_TRUE(box);
    const std::function<void()> shows[] = {
        [&] { set.setHintMessage(platform::QFString::verbatim("Your turn"), platform::QFString::verbatim("Pick a piece")); },
        [&] { set.setHintNote(platform::QFString::verbatim("Castling"), false); },
    };
    for (const auto& show : shows) {
        show();
        loop.runUntilIdle();
        const auto& style = box->messageLabel()->styledStrings().front().style;
        EXPECT_EQ(style.colors, plain.colors);
        EXPECT_FALSE(style.shadow.has_value());
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace chess
