#pragma once

#include "app/GameList.hpp"
#include "host/ui/Component.hpp"

#include <functional>
#include <optional>
#include <string>

namespace app {

// The cards the main menu can show over the game list, one at a time.
enum class AppPath {
    options,
    klondikeMenu,
    chessMenu,
    wordGameMenu,
    heartsGameMenu,
    reversiGameMenu,
    checkersGameMenu,
    backgammonGameMenu,
    seaBattleGameMenu,
    yachtGameMenu,
    dailyMenu,
    analyticsConsent,
    news,
    cannotOpen, // a game could not start: the notice says why
};

AppPath gameMenuNode(GameId game);
std::optional<GameId> gameOfNode(AppPath node);

// Which card the main menu shows: none, or one node. Main loop only.
class MainMenuNavigation final : public host::ui::ObservableObject {
public:
    const std::optional<AppPath>& current() const { return current_; }

    // Shows the node's card, replacing any other.
    void navigate(AppPath node);
    // Shows the card that says a game cannot open because the file named cannot be read.
    void showCannotOpen(const std::string& file);
    // Shows the card that says a saved game could not be read, so it cannot be resumed.
    void showUnreadableSave();
    // Shows the card that tells what the stores could not keep (a damaged file set aside, a
    // write at start that did not land), once a run: what is noted and untold, when no other
    // card is up. Main loop only.
    void tellStoreNotices();
    // Shows the card that says a session could not be joined, and why.
    void showConnectionFailed(const std::string& error);
    // What the cannotOpen card says: its title and the line below it.
    const std::string& noticeTitle() const { return noticeTitle_; }
    const std::string& noticeText() const { return noticeText_; }
    // Closes the card with the navigation's spring; `completion` runs when the closing is
    // logically complete (a session starts only then, so the card is gone first). Without a
    // completion, what the stores noted while the card was up is told next (tellStoreNotices).
    void reset(std::function<void()> completion = nullptr);
    // Closes the card at once, without its spring (a table the player chose takes the screen).
    void close();

private:
    std::optional<AppPath> current_;
    void showNotice(std::string title, std::string text);

    std::string noticeTitle_;
    std::string noticeText_;
};

} // namespace app
