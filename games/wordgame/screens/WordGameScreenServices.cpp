/*
 * Gives the word game's screens the reminders and clock they work with, along with shared colours,
 * pictures and the error line for the puzzle database. A screen calls `of` with its context:
 * services placed in the view environment win, and otherwise it gets the single object that
 * `standard` makes for the process.
 */
#include "games/wordgame/screens/WordGameScreenServices.hpp"

#include "games/wordgame/screens/WordGameAssets.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/GameBox.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "platform/foundation/Logging.hpp"

namespace wordgame {

std::shared_ptr<WordGameScreenServices> WordGameScreenServices::standard() {
    // A static local is initialised once, even when several threads arrive together, so callers
    // share one reminders object. `now` is left at its default, the system clock.
    static const auto services = [] {
        auto made = std::make_shared<WordGameScreenServices>();
        made->reminders = LocalNotificationCenter::standard();
        return made;
    }();
    return services;
}

std::shared_ptr<WordGameScreenServices> WordGameScreenServices::of(const host::ui::Context& context) {
    if (auto own = host::ui::optionalEnvironmentObject<WordGameScreenServices>(context))
        return own;
    return standard();
}

host::Rgba mustUseColor() {
    return host::Rgba{0.192f, 0.737f, 0.663f, 1.0f};
}
host::Rgba missedWordColor() {
    return host::Rgba{1.0f, 0.537f, 0.537f, 1.0f};
}
host::Rgba answerPlateColor() {
    return host::Rgba{0.07f, 0.09f, 0.10f, 1.0f};
}

// `what` opens the sentence: "yesterday's puzzle" gives "yesterday's puzzle cannot open:
// word_game_data.db cannot be read (...)", with the reason in the brackets.
void logCannotOpen(const std::string& what, const std::string& reason) {
    platform::makeLogger("wordgame")
        .error(what + " cannot open: " + puzzleDatabaseFile + " cannot be read (" + reason + ")");
}

host::ui::View WordGameIcon(double size) {
    return WordGameAssets::icon.image().resizable().frame(size, size);
}

host::ui::View WordGameGameBox() {
    return ui::GameBox(loc::QFString::Games::WordGameTitle(), loc::QFString::Games::WordGameSubtitle(),
                       WordGameAssets::icon.image().resizable(), WordGameAssets::gameBox.image().resizable(),
                       ui::GameBoxSize::wide);
}

} // namespace wordgame
