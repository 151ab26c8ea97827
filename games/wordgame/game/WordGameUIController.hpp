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
// that ended meanwhile still shows its end. Main loop only.
class WordGameUIController : public std::enable_shared_from_this<WordGameUIController> {
public:
    static std::shared_ptr<WordGameUIController>
    create(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI);

    void show(const wordgamecore::AllLanguageState& state);

private:
    explicit WordGameUIController(std::shared_ptr<platform::InGameUI<WordGame>> inGameUI)
        : inGameUI_(std::move(inGameUI)) {}
    void apply();

    std::weak_ptr<platform::InGameUI<WordGame>> inGameUI_;
    std::optional<wordgamecore::AllLanguageState> latest_;
    host::AnyCancellable subscription_;
};

} // namespace wordgame
