#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

namespace backgammon {

namespace Keys = loc::QFString::Backgammon;

std::shared_ptr<BackgammonTablePages> BackgammonTablePages::make(
    const std::shared_ptr<host::Entity>& gameRoot, const std::shared_ptr<platform::InGameUI<Backgammon>>& inGameUI,
    platform::GamePlayerSlots<Backgammon> playerSlots)
{
    auto pages = std::make_shared<BackgammonTablePages>();
    pages->playerSlots_ = std::move(playerSlots);
    if (inGameUI) {
        pages->box_ = platform::InGameWidgets::of(*inGameUI).makeHintBox(loc::QFString::Games::BackgammonTitle(),
                                                                        platform::QFString::verbatim(""));
        pages->box_->entity()->setPosition({0.0f, 0.001f, 0.3f});
        gameRoot->addChild(pages->box_->entity());
    }
    return pages;
}

void BackgammonTablePages::show(const platform::QFString& message)
{
    if (!box_) {
        return;
    }
    box_->setMessage(message);
    box_->show();
}

void BackgammonTablePages::showHint(BackgammonHint hint)
{
    if (hint == shownHint_) {
        return;
    }
    // A result stays on the table while nothing is asked of this player.
    if (showingResult_ && (hint == BackgammonHint::none || hint == BackgammonHint::opponentsTurn)) {
        return;
    }
    shownHint_ = hint;
    showingResult_ = false;
    switch (hint) {
    case BackgammonHint::none:
        if (box_) {
            box_->hide();
        }
        return;
    case BackgammonHint::rollDice:
        return show(Keys::Hint::TapDiceToRoll());
    case BackgammonHint::enterFromBar:
        return show(Keys::Hint::CheckersOnBar());
    case BackgammonHint::pickPiece:
        return show(Keys::Hint::PickAValidPiece());
    case BackgammonHint::pickPlace:
        return show(Keys::Hint::PickAPoint());
    case BackgammonHint::endTurn:
        return show(Keys::Hint::TapDiceToFinish());
    case BackgammonHint::noMoves:
        return show(Keys::Hint::NoMovesTapDice());
    case BackgammonHint::answerDouble:
        return show(Keys::Hint::AnswerDouble());
    case BackgammonHint::opponentsTurn:
        return show(Keys::Hint::OpponentsTurn());
    }
}

void BackgammonTablePages::showRoundEnd(const BackgammonGameState& finishedRound)
{
    show(Keys::Result::RoundScore(finishedRound.rounds.total(BackgammonColor::light),
                                  finishedRound.rounds.total(BackgammonColor::dark)));
    showingResult_ = true;
    shownHint_.reset();
}

void BackgammonTablePages::showWin(const BackgammonGameState& finalState)
{
    const BackgammonColor winning = winner(finalState.endingReason);
    const bool won = playerSlots_.playerSlots && playerSlots_.isLocalPlayerSlot(seatIndex(winning));
    show(won ? Keys::Result::YouWin() : Keys::Result::OpponentWins());
    showingResult_ = true;
    shownHint_.reset();
}

void BackgammonTablePages::close()
{
    showingResult_ = false;
    shownHint_.reset();
}

void BackgammonTablePages::tick(double deltaTime)
{
    if (box_) {
        box_->updateLayout(deltaTime);
    }
}

} // namespace backgammon
