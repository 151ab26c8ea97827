#include "games/seabattle/session/states/SeaBattleGameStateGameOver.hpp"

#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace seabattle {

std::optional<platform::Analytics::Result>
matchResultForLocalPlayer(const SeaBattleGameDataNetworked& data,
                          const platform::GamePlayerSlots<SeaBattle>& slots) {
    const auto winner = SeaBattleMatchReferee::winningSeat(data);
    const auto loser = SeaBattleMatchReferee::defeatedSeat(data);
    if (winner && slots.isLocalPlayerSlot(*winner))
        return platform::Analytics::Result::win;
    if (loser && slots.isLocalPlayerSlot(*loser))
        return platform::Analytics::Result::lose;
    return std::nullopt;
}

void SeaBattleGameStateGameOver::resetNetworkedData() {
    data().match.stateSerialized.value = SeaBattleGameStateSerialized::gameOver{};
    elapsed_ = 0.0;
}

void SeaBattleGameStateGameOver::enter(SeaBattleStateEntry entry) {
    const bool restored = entry == SeaBattleStateEntry::restored;
    if (restored) {
        const auto& over =
            std::get<SeaBattleGameStateSerialized::gameOver>(data().match.stateSerialized.value);
        elapsed_ = std::clamp(over._0.time, 0.0, maximumGameOverSeconds);
    }
    table().setAttackEnabled(false);
    table().setAttackingSeat(std::nullopt);
    table().hideHint();
    services_->playMusic(SeaBattleMusic::main);
    // A finished match from a save or a peer may have no fleet sunk: it is told, and the page
    // shows what the figures say.
    if (!SeaBattleMatchReferee::defeatedSeat(data().gameDataNetworked()))
        platform::logMessage(
            "We're in the game over state but none of the boards are out of ships. How bizarre.",
            platform::LogCategory::guruMeditation);
    // Who sat where and the figures, as they are at the end: a seat that changes hands later
    // changes nothing on the page.
    auto& ui = *services_->ui;
    ui.players.clear();
    for (std::int64_t seat = 0; seat < data().gameDataNetworked().seatCount; ++seat)
        ui.players.push_back(data().playerSlots().occupant(seat));
    ui.stats = data().statistics();
    // Reported once, on the live end of the fight: a restored or joined finished match is shown
    // only, so its statistics and analytics are not counted twice.
    if (!restored) {
        if (services_->gameSaveService)
            services_->gameSaveService->finish();
        const auto result = matchResultForLocalPlayer(data().gameDataNetworked(), data().playerSlots());
        if (services_->trackMatchEnd && result)
            services_->trackMatchEnd(*result);
    }
    winPageDue_ = true;
    showWinPageWhenDue();
}

SeaBattleGameState SeaBattleGameStateGameOver::update(double deltaTime) {
    elapsed_ = std::min(elapsed_ + deltaTime, maximumGameOverSeconds);
    showWinPageWhenDue();
    return state();
}

host::FrameDue SeaBattleGameStateGameOver::secondsUntilDue() const {
    return winPageDue_ ? std::max(winPageDelaySeconds - elapsed_, 0.0) : host::notDue;
}

void SeaBattleGameStateGameOver::showWinPageWhenDue() {
    // The last impact and the sinking play out first; the page follows a few seconds later.
    if (!winPageDue_ || elapsed_ < winPageDelaySeconds)
        return;
    winPageDue_ = false;
    services_->ui->showWinScreen();
}

} // namespace seabattle
