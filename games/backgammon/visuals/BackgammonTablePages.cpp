/*
 * Draws what the table tells this device's player: a hint box in front of the viewer's edge and a
 * name tag for each colour. `make` hangs them under the game root, and `faceViewer` places them
 * for the seat that `viewer` finds. `showHint` refreshes the tags, then changes the box only for a
 * new hint. Round and match results go into the same box, so `shownHint_` and `showingResult_`
 * together decide whether the next hint may replace them. Pages made without widgets have neither
 * box nor tags and keep only this state.
 */
#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "games/backgammon/screens/BackgammonWinScreen.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace backgammon {

namespace Keys = loc::QFString::Backgammon;

namespace {

constexpr float nameTagX = 0.36f;
constexpr float nameTagZ = 0.16f;
// Just above the table: the plate and the name under it lie flat, read from above.
constexpr float nameTagHeight = 0.004f;
// The hint box lies this far in front of the middle of the viewer's edge of the board.
constexpr float hintBoxZ = 0.315f;
// The least height of the hint box's header row, in view points (see HintBoxLeastHeaderPoints).
constexpr float hintLeastHeaderPoints = 13.0f;

} // namespace

// A null in-game UI becomes an empty optional, so the pages are still made, only without box and
// tags.
std::shared_ptr<BackgammonTablePages>
BackgammonTablePages::make(const std::shared_ptr<host::Entity>& gameRoot,
                           const std::shared_ptr<platform::InGameUI<Backgammon>>& inGameUI,
                           platform::GamePlayerSlots<Backgammon> playerSlots) {
    return make(gameRoot, inGameUI ? std::optional(platform::InGameWidgets::of(*inGameUI)) : std::nullopt,
                std::move(playerSlots));
}

// `gameRoot` is dereferenced only when there are widgets. Without them `box_` and the tags' roots
// stay null, which is why the other methods test them before use.
std::shared_ptr<BackgammonTablePages>
BackgammonTablePages::make(const std::shared_ptr<host::Entity>& gameRoot,
                           const std::optional<platform::InGameWidgets>& widgets,
                           platform::GamePlayerSlots<Backgammon> playerSlots) {
    auto pages = std::make_shared<BackgammonTablePages>();
    pages->playerSlots_ = std::move(playerSlots);
    if (widgets) {
        pages->box_ = widgets->makeHintBox(loc::QFString::Turn::YourTurn(), platform::QFString::verbatim(""));
        // "YOUR TURN" in capitals large enough to read, and a message that reads in a narrow
        // window: the box grows there until its header's row shows this many points.
        pages->box_->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
        pages->box_->entity()->set(platform::HintBoxLeastHeaderPoints{hintLeastHeaderPoints});
        gameRoot->addChild(pages->box_->entity());
        for (BackgammonColor color : allColors) {
            // `tags_` is indexed by the same seat index that the player slots are asked with, so a
            // tag and its occupant always belong to one colour.
            NameTag& tag = pages->tags_[static_cast<std::size_t>(seatIndex(color))];
            tag.root = host::Entity::make(std::string("Backgammon Name Tag ") + std::string(caseName(color)));
            tag.plate = widgets->makeNameTagIcon(platform::PlayerSlotOccupant::none());
            tag.plate->entity()->setScale(glm::vec3(0.8f));
            tag.name = std::make_unique<BackgammonNameLabel>(
                std::string("Backgammon Name ") + std::string(caseName(color)), 2 * nameTagHalfWidth);
            // The offset is in the tag's upright space. Once `nameTagOrientation` lays the tag
            // flat, down becomes towards the reader, so the name lies 0.03 nearer to them than the
            // plate.
            tag.name->entity()->setPosition({0.0f, -0.03f, 0.0f});
            tag.root->addChild(tag.plate->entity());
            tag.root->addChild(tag.name->entity());
            // Hidden until `refreshNameTags` has filled in an occupant.
            tag.root->setEnabled(false);
            gameRoot->addChild(tag.root);
        }
    }
    // Comes last because it reads the player slots and places and fills the tags built above.
    pages->refreshNameTags();
    return pages;
}

// The depth follows the tag's colour, the side follows the viewer: dark looks from negative z, so
// dark's right hand is negative x. For a dark viewer, dark's tag lies at (-0.36, 0.004, -0.16) and
// light's at (-0.36, 0.004, 0.16); with no viewer, both take light's right.
glm::vec3 BackgammonTablePages::nameTagPlace(BackgammonColor color, std::optional<BackgammonColor> viewer) {
    const float right = viewer == BackgammonColor::dark ? -nameTagX : nameTagX;
    return {right, nameTagHeight, color == BackgammonColor::light ? nameTagZ : -nameTagZ};
}

glm::quat BackgammonTablePages::nameTagOrientation(BackgammonColor color,
                                                   std::optional<BackgammonColor> viewer) {
    // The right factor applies first: a quarter turn about x lays the upright tag on its back, its
    // top towards negative z, readable from light's side. Only then is it turned about to its
    // reading side; swapped, the two turns would give another pose.
    return towardsSide(readingSide(color, viewer)) *
           glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

void BackgammonTablePages::faceViewer() {
    const std::optional<BackgammonColor> viewer = this->viewer();
    // Box and tags move only when the viewer changes, so calling this on each refresh costs
    // little.
    if (facing_ == viewer) {
        return;
    }
    facing_ = viewer;
    const BackgammonColor near = viewer.value_or(BackgammonColor::light);
    if (box_) {
        box_->entity()->setPosition({0.0f, 0.001f, near == BackgammonColor::light ? hintBoxZ : -hintBoxZ});
        box_->entity()->setOrientation(towardsSide(near));
    }
    for (BackgammonColor color : allColors) {
        NameTag& tag = tags_[static_cast<std::size_t>(seatIndex(color))];
        if (!tag.root) {
            continue;
        }
        tag.root->setPosition(nameTagPlace(color, viewer));
        tag.root->setOrientation(nameTagOrientation(color, viewer));
    }
}

void BackgammonTablePages::refreshNameTags() {
    faceViewer();
    if (!playerSlots_.playerSlots) {
        return;
    }
    for (BackgammonColor color : allColors) {
        NameTag& tag = tags_[static_cast<std::size_t>(seatIndex(color))];
        const platform::PlayerSlotOccupant occupant = playerSlots_.occupant(seatIndex(color));
        // An unchanged occupant is skipped, so plate and name are redrawn only when the seat
        // changes hands.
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
    // Both are stored before the switch because its cases return directly.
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
    show(roundScore(finishedRound), roundHeader(finishedRound));
    showingResult_ = true;
    // Forgetting the last hint lets the same one return: had `rollDice` been up before the result,
    // the next `rollDice` would otherwise count as already shown and the result would stay.
    shownHint_.reset();
}

std::optional<BackgammonColor> BackgammonTablePages::viewer() const {
    // Light first, as the board's labels: a device that plays both colours sees light's side.
    for (BackgammonColor color : allColors) {
        // The slots are tested first, so pages without them have no viewer and are laid out for
        // light.
        if (playerSlots_.playerSlots && playerSlots_.isLocalPlayerSlot(seatIndex(color))) {
            return color;
        }
    }
    return std::nullopt;
}

platform::PlayerSlotOccupant BackgammonTablePages::occupant(BackgammonColor color) const {
    return playerSlots_.playerSlots ? playerSlots_.occupant(seatIndex(color))
                                    : platform::PlayerSlotOccupant::none();
}

platform::QFString BackgammonTablePages::roundScore(const BackgammonGameState& finishedRound) const {
    const auto& rounds = finishedRound.rounds;
    const auto name = [&](BackgammonColor color) {
        return occupant(color).displayName().description();
    };
    if (const auto you = viewer()) {
        const BackgammonColor other = opponent(*you);
        // The viewer's total leads whatever their colour: with light on 3 and dark on 5, a dark
        // viewer gets 5, light's name, 3.
        return Keys::Result::RoundScoreYou(rounds.total(*you), name(other), rounds.total(other));
    }
    return Keys::Result::RoundScore(name(BackgammonColor::light), rounds.total(BackgammonColor::light),
                                    name(BackgammonColor::dark), rounds.total(BackgammonColor::dark));
}

platform::QFString BackgammonTablePages::roundHeader(const BackgammonGameState& finishedRound) const {
    // A round won with a gammon or a backgammon says so; any other, which round it was: the
    // match goes on, so its scores are not final.
    const BackgammonEndingReason reason = finishedRound.endingReason;
    if (scoreMultiplier(reason) < 2) {
        // Counts the rounds recorded in the finished state, and at least 1, so an empty list still
        // reads as the first round.
        return Keys::Rounds(
            std::max<std::int64_t>(1, static_cast<std::int64_t>(finishedRound.rounds.rounds.size())));
    }
    const platform::PlayerSlotOccupant won = occupant(winner(reason));
    // A multiplier of 2 is a gammon, 3 or more a backgammon; lower ones returned above.
    const bool backgammon = scoreMultiplier(reason) >= 3;
    if (std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(won.value)) {
        return backgammon ? Keys::WinSolo::Backgammon() : Keys::WinSolo::Gammon();
    }
    const std::string name = won.displayName().description();
    return backgammon ? Keys::WinOther::Backgammon(name) : Keys::WinOther::Gammon(name);
}

void BackgammonTablePages::showWin(const BackgammonGameState& finalState) {
    const BackgammonColor winning = winner(finalState.endingReason);
    // With both colours played on this device, either winner counts as this player; without slots,
    // the win is shown as the opponent's.
    const bool won = playerSlots_.playerSlots && playerSlots_.isLocalPlayerSlot(seatIndex(winning));
    show(won ? Keys::Result::YouWin() : Keys::Result::OpponentWins(), loc::QFString::Result::FinalScores());
    showingResult_ = true;
    shownHint_.reset();
}

// Leaves the box as it is. With both fields cleared, the next `showHint` passes its early returns,
// so even `none` takes effect and hides the box.
void BackgammonTablePages::close() {
    showingResult_ = false;
    shownHint_.reset();
}

// Only the box is laid out over time; the tags move solely through `faceViewer`.
void BackgammonTablePages::tick(double deltaTime) {
    if (box_) {
        box_->updateLayout(deltaTime);
    }
}

} // namespace backgammon
