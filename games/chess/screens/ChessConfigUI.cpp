#include "games/chess/screens/ChessConfigUI.hpp"

#include "games/chess/assets/ChessCosmetics.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "platform/contract/SeatDifficulty.hpp"
#include "uicomponents/menus/GameMenu.hpp"

namespace chess {

using namespace host::ui;
using platform::QFString;

namespace {

// The bots' difficulty, offered whenever the seats may be changed here: the first bot's, or easy
// when no seat holds one. A choice hands the host the seats with every bot at that difficulty
// (the same seats when there is no bot).
std::optional<View> difficultyPicker(const ChessSeats& seats, std::function<void(ChessSeats)> setSeats) {
    if (!setSeats)
        return std::nullopt;
    const auto difficulty =
        platform::firstBotDifficulty(seats).value_or(platform::EmberwickAIConfiguration::easy());
    return ui::DifficultySelector<platform::EmberwickAIConfiguration>(
        difficulty, [seats, setSeats](const platform::EmberwickAIConfiguration& chosen) {
            setSeats(platform::withBotDifficulty(seats, chosen));
        });
}

} // namespace

View ChessConfigUI::body(const ChessGameConfiguration& config,
                         std::function<void(const ChessGameConfigurationUpdate&)> update,
                         const ChessSeats& seats, std::function<void(ChessSeats)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    if (auto difficulty = difficultyPicker(seats, setSeats))
        items.push_back(difficulty->accessibilityIdentifier("chess.config.difficulty"));
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle));
    // The sets in ascending id (the table is ordered by id), each shown by its preview picture.
    std::vector<std::int64_t> ids;
    for (const auto& [id, skin] : ChessCosmetics::skins())
        ids.push_back(id);
    auto theme = Binding<std::int64_t>::custom(
        [config] { return config.cosmeticID; },
        [update](const std::int64_t& id) {
            if (update)
                update(ChessGameConfigurationUpdate{ChessGameConfigurationUpdate::Theme{id}});
        });
    items.push_back(ui::ThemePicker<std::int64_t>(theme, ids, [](const std::int64_t& id) {
                        return View(
                            ChessCosmetics::skin(id).previewImage.image().resizable().accessibilityIdentifier(
                                "chess.config.theme." + std::to_string(id)));
                    }).accessibilityIdentifier("chess.config.theme"));
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace chess
