#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <glm/gtc/quaternion.hpp>

namespace backgammon {

namespace Keys = loc::QFString::Backgammon;

namespace {

constexpr float nameTagX = 0.36f;
constexpr float nameTagZ = 0.16f;
// High enough that the name under the leaning plate stays clear of the table.
constexpr float nameTagHeight = 0.032f;

} // namespace

std::shared_ptr<BackgammonTablePages>
BackgammonTablePages::make(const std::shared_ptr<host::Entity>& gameRoot,
                           const std::shared_ptr<platform::InGameUI<Backgammon>>& inGameUI,
                           platform::GamePlayerSlots<Backgammon> playerSlots) {
    auto pages = std::make_shared<BackgammonTablePages>();
    pages->playerSlots_ = std::move(playerSlots);
    if (inGameUI) {
        pages->box_ = platform::InGameWidgets::of(*inGameUI).makeHintBox(loc::QFString::Turn::YourTurn(),
                                                                         platform::QFString::verbatim(""));
        pages->box_->entity()->setPosition({0.0f, 0.001f, 0.3f});
        gameRoot->addChild(pages->box_->entity());
        const auto widgets = platform::InGameWidgets::of(*inGameUI);
        for (BackgammonColor color : allColors) {
            NameTag& tag = pages->tags_[static_cast<std::size_t>(seatIndex(color))];
            tag.root = host::Entity::make(std::string("Backgammon Name Tag ") + std::string(caseName(color)));
            // Right of the board by the colour's edge, leaning towards the camera.
            tag.root->setPosition(nameTagPlace(color));
            tag.root->setOrientation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
            tag.plate = widgets.makeNameTagIcon(platform::PlayerSlotOccupant::none());
            tag.plate->entity()->setScale(glm::vec3(0.8f));
            tag.name = std::make_unique<BackgammonNameLabel>(
                std::string("Backgammon Name ") + std::string(caseName(color)), 2 * nameTagHalfWidth);
            tag.name->entity()->setPosition({0.0f, -0.03f, 0.0f});
            tag.root->addChild(tag.plate->entity());
            tag.root->addChild(tag.name->entity());
            tag.root->setEnabled(false);
            gameRoot->addChild(tag.root);
        }
        pages->refreshNameTags();
    }
    return pages;
}

glm::vec3 BackgammonTablePages::nameTagPlace(BackgammonColor color) {
    return {nameTagX, nameTagHeight, color == BackgammonColor::light ? nameTagZ : -nameTagZ};
}

void BackgammonTablePages::refreshNameTags() {
    if (!playerSlots_.playerSlots) {
        return;
    }
    for (BackgammonColor color : allColors) {
        NameTag& tag = tags_[static_cast<std::size_t>(seatIndex(color))];
        const platform::PlayerSlotOccupant occupant = playerSlots_.occupant(seatIndex(color));
        if (!tag.root || tag.shown == occupant) {
            continue;
        }
        tag.plate->update(occupant);
        tag.name->setName(occupant.displayName());
        tag.root->setEnabled(true);
        tag.shown = occupant;
    }
}

void BackgammonTablePages::show(const platform::QFString& message, const platform::QFString& header) {
    if (!box_) {
        return;
    }
    box_->setHeaderText(header, platform::QFLabelStyle::plainLightMedium12());
    box_->setMessage(message);
    box_->show();
}

void BackgammonTablePages::showHint(BackgammonHint hint) {
    // Asked after every action and seat change, never every frame.
    refreshNameTags();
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
        return show(Keys::Hint::TapCheckmarkToFinish());
    case BackgammonHint::noMoves:
        return show(Keys::Hint::NoMovesTapCheckmark());
    case BackgammonHint::answerDouble:
        return show(Keys::Hint::AnswerDouble());
    case BackgammonHint::opponentsTurn:
        return show(Keys::Hint::OpponentsTurn(), loc::QFString::Turn::TheirTurn());
    }
}

void BackgammonTablePages::showRoundEnd(const BackgammonGameState& finishedRound) {
    show(Keys::Result::RoundScore(finishedRound.rounds.total(BackgammonColor::light),
                                  finishedRound.rounds.total(BackgammonColor::dark)),
         loc::QFString::Result::FinalScores());
    showingResult_ = true;
    shownHint_.reset();
}

void BackgammonTablePages::showWin(const BackgammonGameState& finalState) {
    const BackgammonColor winning = winner(finalState.endingReason);
    const bool won = playerSlots_.playerSlots && playerSlots_.isLocalPlayerSlot(seatIndex(winning));
    show(won ? Keys::Result::YouWin() : Keys::Result::OpponentWins(), loc::QFString::Result::FinalScores());
    showingResult_ = true;
    shownHint_.reset();
}

void BackgammonTablePages::close() {
    showingResult_ = false;
    shownHint_.reset();
}

void BackgammonTablePages::tick(double deltaTime) {
    if (box_) {
        box_->updateLayout(deltaTime);
    }
}

} // namespace backgammon
