#include "games/chess/screens/ChessConfigUI.hpp"

#include "games/chess/screens/ChessAssets.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/BotSeatsDifficultySelector.hpp"
#include "uicomponents/menus/GameMenu.hpp"

namespace chess {

using namespace host::ui;
using platform::QFString;

namespace {

// A skin's preview over its name. A long name takes a second line rather than shrinking below
// what reads at a glance; the preview is small enough that both lines stay within the tile.
View themeTile(const ChessThemeChoice& choice) {
    return VStack(HorizontalAlignment::center, 2,
                  {choice.preview.image().resizable().scaledToFit().frame(46, 46).cornerRadius(5),
                   ui::textStyle(ui::QFText(choice.name), ui::TextStyle::caption)
                       .lineLimit(2)
                       .multilineTextAlignment(host::TextAlignment::center)
                       .minimumScaleFactor(0.8)
                       .frame(88, std::nullopt)
                       .accessibilityIdentifier("chess.config.theme.name." + std::to_string(choice.id))})
        .padding(3);
}

} // namespace

View ChessConfigUI::body(const ChessGameConfiguration& config,
                         std::function<void(const ChessGameConfigurationUpdate&)> update,
                         const ChessSeats& seats, std::function<void(ChessSeats)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    if (auto difficulty = ui::botSeatsDifficultySelector(seats, setSeats))
        items.push_back(difficulty->accessibilityIdentifier("chess.config.difficulty"));
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle));
    const auto choices = chessThemeChoices();
    std::vector<std::int64_t> ids;
    for (const auto& choice : choices)
        ids.push_back(choice.id);
    auto theme = Binding<std::int64_t>::custom(
        [config] { return config.cosmeticID; },
        [update](const std::int64_t& id) {
            if (update)
                update(ChessGameConfigurationUpdate{ChessGameConfigurationUpdate::Theme{id}});
        });
    items.push_back(ui::ThemePicker<std::int64_t>(theme, ids, [choices](const std::int64_t& id) {
                        for (const auto& choice : choices) {
                            if (choice.id == id)
                                return themeTile(choice);
                        }
                        return View(EmptyView());
                    }).accessibilityIdentifier("chess.config.theme"));
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace chess
