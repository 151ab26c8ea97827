#pragma once

#include "games/wordgame/screens/WordGameScreens.hpp"
#include "games/wordgame/session/WordGame.hpp"

#include "host/reactive/Cancellable.hpp"
#include "platform/ingame/InGameUI.hpp"

#include <memory>
#include <optional>

namespace wordgame {

// Puts the page of the newest puzzle state over the typewriter: the hint panel, the statistics
// or the end-of-day screen, or, while the puzzle runs, the page that shows nothing. While the options menu or
// a connection notice covers the table, the newest state is kept and shown once the cover goes, so a puzzle
// that ended meanwhile still shows its end. A change of what the interface shows (its page coming, a cover
// going) builds the page once more. Main loop only.
class WordGameUIController : public std::enable_shared_from_this<WordGameUIController> {
public:
    static std::shared_ptr<WordGameUIController>
    create(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI);

    void show(const wordgamecore::AllLanguageState& state);

private:
    explicit WordGameUIController(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI)
        : inGameUI_(std::move(inGameUI)) {}
    // Shows the newest state's page unless a cover is up, or the page already shows that state
    // and what the interface shows is of the kind it was at the last look.
    void apply(const platform::InGameUI<WordGame>::Showing& showing);

    std::weak_ptr<platform::InGameUI<WordGame>> inGameUI_;
    std::optional<wordgamecore::AllLanguageState> latest_;
    std::optional<wordgamecore::AllLanguageState> shown_;
    // The kind of what the interface showed at the last look (nothing, to begin with).
    std::size_t lastShowingKind_ = platform::InGameUI<WordGame>::Showing{}.value.index();
    host::AnyCancellable subscription_;
};

} // namespace wordgame
