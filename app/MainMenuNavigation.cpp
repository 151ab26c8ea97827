/*
 * Keeps which card lies over the game list and the words of the notice card. Notices of different
 * kinds pass through showNotice, which stores the words and then navigates to the one cannotOpen
 * card. Each change of card is announced to observers before it is made; navigate and reset do
 * this inside the spring animation, close without it.
 */
#include "app/MainMenuNavigation.hpp"

#include "host/ui/Animation.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/StoreNotices.hpp"

namespace app {
namespace {

// Read in both directions, so a game and a node may each stand in one row only.
constexpr std::pair<GameId, AppPath> gameNodes[] = {
    {GameId::klondike, AppPath::klondikeMenu},         {GameId::chess, AppPath::chessMenu},
    {GameId::wordGame, AppPath::wordGameMenu},         {GameId::hearts, AppPath::heartsGameMenu},
    {GameId::reversi, AppPath::reversiGameMenu},       {GameId::checkers, AppPath::checkersGameMenu},
    {GameId::backgammon, AppPath::backgammonGameMenu}, {GameId::seaBattle, AppPath::seaBattleGameMenu},
    {GameId::yacht, AppPath::yachtGameMenu},
};

const host::ui::Animation& navigationSpring() {
    static const auto spring = host::ui::Animation::spring(0.5, 1.0);
    return spring;
}

} // namespace

AppPath gameMenuNode(GameId game) {
    for (const auto& [id, node] : gameNodes) {
        if (id == game)
            return node;
    }
    // A game without a row gets the reversi menu.
    return AppPath::reversiGameMenu;
}

std::optional<GameId> gameOfNode(AppPath node) {
    for (const auto& [id, gameNode] : gameNodes) {
        if (gameNode == node)
            return id;
    }
    // Cards that belong to no game, such as options or dailyMenu, end here.
    return std::nullopt;
}

void MainMenuNavigation::navigate(AppPath node) {
    host::ui::withAnimation(navigationSpring(), [&] {
        objectWillChange();
        current_ = node;
    });
}

void MainMenuNavigation::showNotice(std::string title, std::string text) {
    // The words are set before navigating, so the card finds them when it is drawn.
    noticeTitle_ = std::move(title);
    noticeText_ = std::move(text);
    navigate(AppPath::cannotOpen);
}

void MainMenuNavigation::showCannotOpen(const std::string& file) {
    showNotice(loc::QFString::Menu::CannotOpen::Title().description(),
               loc::QFString::Menu::CannotOpen::UnreadableFile(file).description());
}

void MainMenuNavigation::showUnreadableSave() {
    showNotice(loc::QFString::Menu::CannotOpen::Title().description(),
               loc::QFString::Menu::ResumeGame::Unreadable().description());
}

void MainMenuNavigation::tellStoreNotices() {
    // Checked before the notices are taken, so that they stay untold while a card is up.
    if (current_)
        return;
    const auto notices = platform::takeStoreNotices();
    if (notices.empty())
        return;
    std::string text;
    // One notice a line: the break goes before each but the first.
    for (const auto notice : notices)
        text += (text.empty() ? "" : "\n") + platform::storeNoticeText(notice).description();
    showNotice(loc::QFString::Menu::StoreNotice::Title().description(), std::move(text));
}

void MainMenuNavigation::showConnectionFailed(const std::string& error) {
    showNotice(loc::QFString::Menu::Multiplayer::ConnectionFailed().description(), error);
}

void MainMenuNavigation::reset(std::function<void()> completion) {
    // Noted now, because completion is moved from below.
    const bool closedByThePlayer = !completion;
    host::ui::withAnimation(
        navigationSpring(),
        [&] {
            objectWillChange();
            current_.reset();
        },
        std::move(completion));
    // What the stores noted while the card was up is told once it is gone; a session that
    // starts now has it told when the menu comes back.
    if (closedByThePlayer)
        tellStoreNotices();
}

void MainMenuNavigation::close() {
    if (!current_)
        return;
    objectWillChange();
    current_.reset();
}

} // namespace app
