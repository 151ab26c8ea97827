#include "app/MainMenuNavigation.hpp"

#include "host/ui/Animation.hpp"

namespace app {
namespace {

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
    return AppPath::reversiGameMenu;
}

std::optional<GameId> gameOfNode(AppPath node) {
    for (const auto& [id, gameNode] : gameNodes) {
        if (gameNode == node)
            return id;
    }
    return std::nullopt;
}

void MainMenuNavigation::navigate(AppPath node) {
    host::ui::withAnimation(navigationSpring(), [&] {
        objectWillChange();
        current_ = node;
    });
}

void MainMenuNavigation::showCannotOpen(std::string reason) {
    cannotOpenReason_ = std::move(reason);
    navigate(AppPath::cannotOpen);
}

void MainMenuNavigation::reset(std::function<void()> completion) {
    host::ui::withAnimation(
        navigationSpring(),
        [&] {
            objectWillChange();
            current_.reset();
        },
        std::move(completion));
}

void MainMenuNavigation::close() {
    if (!current_)
        return;
    objectWillChange();
    current_.reset();
}

} // namespace app
