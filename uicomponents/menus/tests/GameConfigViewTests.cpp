#include "uicomponents/menus/GameConfigView.hpp"

#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Game = platform::testgame::TestGame;
using Slots = std::vector<platform::PlayerSlotState<Game>>;

// A configuration screen that hands its callbacks to the test instead of drawing buttons.
struct RecordingConfigView {
    static inline std::function<void(const platform::testgame::TestConfigurationUpdate&)> update;
    static inline std::function<void(Slots)> setSeats;
    static inline platform::testgame::TestConfiguration shown;
    static host::ui::View body(const platform::testgame::TestConfiguration& config,
                               std::function<void(const platform::testgame::TestConfigurationUpdate&)> u,
                               const Slots&, std::function<void(Slots)> s) {
        shown = config;
        update = std::move(u);
        setSeats = std::move(s);
        return host::ui::EmptyView();
    }
};

static_assert(GameSpecificConfigurationUI<Game, RecordingConfigView>);
static_assert(!GameSpecificConfigurationUI<Game, Game::ConfigUIType>,
              "a view type without a body offers no screen");

TEST(GameConfigView, UpdatesApplyToTheConfigurationAsItIsNowAndSeatsAreStoredAsGiven) {
    auto config = std::make_shared<platform::testgame::TestConfiguration>();
    auto slots = std::make_shared<Slots>(platform::defaultPlayerSlots<Game>());
    int writes = 0;
    auto configBinding = host::ui::Binding<platform::testgame::TestConfiguration>::custom(
        [config] { return *config; },
        [config, &writes](const platform::testgame::TestConfiguration& c) {
            *config = c;
            ++writes;
        });
    auto slotsBinding =
        host::ui::Binding<Slots>::custom([slots] { return *slots; }, [slots](const Slots& s) { *slots = s; });

    GameConfigView<Game, RecordingConfigView>(configBinding, slotsBinding);
    EXPECT_EQ(RecordingConfigView::shown, *config);
    // Two updates before the view is built again: the second sees the first's result.
    RecordingConfigView::update({.seatCount = 4, .theme = std::nullopt});
    RecordingConfigView::update({.seatCount = std::nullopt, .theme = "marble"});
    EXPECT_EQ(config->seats, 4);
    EXPECT_EQ(config->theme, "marble");
    // An update that changes nothing is written back all the same; the seats stay as they were.
    RecordingConfigView::update({});
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(*slots, platform::defaultPlayerSlots<Game>());
    // A seating of any length is stored unchanged.
    const Slots five(5, platform::PlayerSlotState<Game>::localSingleplayer());
    RecordingConfigView::setSeats(five);
    EXPECT_EQ(*slots, five);
}

} // namespace
} // namespace ui
