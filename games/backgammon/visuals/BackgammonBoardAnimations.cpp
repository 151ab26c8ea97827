#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonTableMeasures.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

// The table's choreographies: the throws of the dice and the cube, the opening layout and roll,
// and the slide back after an undo or a restore (the moves of a turn: BackgammonMoveExecution).
namespace backgammon {

using namespace measures;

namespace {

// A thrown die spins this long, two full turns about each axis, and hovers this high before
// it drops onto its place; hidden dice wait at this scale.
constexpr double throwSpinSeconds = 0.8;
constexpr float throwSpinAngle = 12.56637f;
constexpr float dropHoverHeight = 0.05f;
constexpr float hiddenScale = 0.0001f;
// The opening layout: each piece a little after the one before. Out of sight the pieces are first
// parked this high over their places at this scale, then raised this high at the hidden scale,
// from where they drop; the dice wait at the vanished scale.
constexpr double openingStagger = 0.04;
constexpr float openingPark = 0.08f;
constexpr float openingHover = 0.001f;
constexpr float openingRaise = 0.02f;
constexpr float vanishedScale = 0.00001f;
// Meanwhile the cube slides to its place, then turns to its stake, this long each.
constexpr double openingCubeSeconds = 0.1;
// The opening roll: the wait before the toss, and between its later steps.
constexpr double openingWait = 1.0;
constexpr double openingPause = 0.5;
// The dice coming up for a roll: the others shrink away, the roller's two pop up at their places.
constexpr double presentSeconds = 0.6;
constexpr double presentSlideSeconds = 0.3;
// Reset and undo: every piece slides to its place in this time.
constexpr double resetSeconds = 0.1;
// A dropped piece glides back this long, to this far over its place, and drops onto it in the
// last part of its glide.
constexpr double dropReturnSeconds = 0.1;
constexpr float dropReturnLift = 0.025f;
constexpr double dropReturnLanding = 0.02;

platform::Easer easeInOut() {
    return {platform::EasingMode::easeInOut(platform::EasingType::cubic{})};
}
platform::Easer easeOut(platform::EasingType::Value type) {
    return {platform::EasingMode::easeOut(type)};
}
platform::Easer easeIn(platform::EasingType::Value type) {
    return {platform::EasingMode::easeIn(type)};
}
platform::Easer linear() {
    return {platform::EasingMode::easeInOut(platform::EasingType::linear{})};
}

std::shared_ptr<platform::PlayAudioFireAndForget> sound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                                        const std::shared_ptr<host::Entity>& entity) {
    return group ? std::make_shared<platform::PlayAudioFireAndForget>(group, 0.0, entity) : nullptr;
}

// A step that sets the entity's uniform scale from `from` to `to`.
platform::RigPtr scaling(const std::shared_ptr<host::Entity>& entity, double seconds, float from, float to,
                         platform::Easer easing) {
    return std::make_shared<platform::LinearValue<float>>(
        seconds, from, to, easing, [entity](float value) { entity->setScale(glm::vec3(value)); });
}

// The rigs with a sound `after` seconds in, when there is a sound.
void addSound(platform::RigList& rigs, const std::shared_ptr<platform::QFAudioGroup>& group,
              const std::shared_ptr<host::Entity>& entity, double after) {
    if (group) {
        rigs.push_back(platform::inSequence({platform::delay(after), sound(group, entity)}));
    }
}

} // namespace

// The throw of one die: it pops up where it stands and glides 5 cm above its place while it
// spins two turns about each axis and settles on the face it must show, then drops onto its
// place with three bounces. The spawn, the throw and the landing are heard at 0, 0.2 and 0.9 s;
// the spin ends after 1 s, the drop after 1.2 s.
platform::RigList BackgammonBoardPresentation::throwDie(BackgammonVisualDie& die, glm::vec3 place,
                                                        glm::quat orientation) const {
    const auto& root = die.root();
    BackgammonVisualDie* thrown = &die;
    platform::RigList spin{
        std::make_shared<platform::LinearRotation>(throwSpinSeconds, orientation, easeInOut()),
        std::make_shared<platform::LinearAxisRotation>(throwSpinSeconds, throwSpinAngle, glm::vec3(0, 1, 0),
                                                       easeInOut()),
        std::make_shared<platform::LinearAxisRotation>(throwSpinSeconds, throwSpinAngle, glm::vec3(1, 0, 0),
                                                       easeInOut()),
        std::make_shared<platform::LinearAxisRotation>(throwSpinSeconds, throwSpinAngle, glm::vec3(0, 0, 1),
                                                       easeInOut())};
    addSound(spin, assets_.diceThrowSound, root, 0.1);
    addSound(spin, assets_.dicePlaceSound, root, throwSpinSeconds);
    platform::RigList throwing{
        platform::inSequence(hoverAndDrop(place)),
        platform::inSequence(
            {platform::delay(0.1), platform::inParallel(std::move(spin)), platform::delay(0.1)}),
        scaling(root, 0.2, root->scale().x, 1.0f,
                {platform::EasingMode::easeInOut(platform::EasingType::linear{})})};
    addSound(throwing, assets_.diceSpawnSound, root, 0.0);
    return {platform::call([thrown] {
                thrown->setConsumed(false);
                thrown->setBlocked(false);
                thrown->root()->setEnabled(true);
            }),
            platform::inParallel(std::move(throwing))};
}

platform::RigList BackgammonBoardPresentation::hoverAndDrop(glm::vec3 place) {
    return {std::make_shared<platform::LinearTranslation>(0.5, place + glm::vec3(0.0f, dropHoverHeight, 0.0f),
                                                          easeOut(platform::EasingType::cubic{})),
            platform::delay(0.2),
            std::make_shared<platform::LinearTranslation>(0.5, place,
                                                          easeOut(platform::EasingType::bounce{3, 2}))};
}

// The dice come up for the roll of the colour on turn: every die of the other colour shrinks
// away (0.6 s) and, hidden, jumps to its place; the roller's other two (a double's) vanish at
// once; the roller's two are shown unused, pop up with the spawn sound, springing to their full
// size (0.6 s), and slide onto their places (0.3 s). They show the roller's last roll until
// they are thrown. Built when the group starts: the dice grow and shrink from where they stand.
void BackgammonBoardPresentation::presentDiceForRoll(const BackgammonGameState& state,
                                                     platform::MetaAnimator& animator) {
    const BackgammonColor roller = state.currentTurn;
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, state, roller] {
        showCube(state);
        platform::MetaRigList others, copies, singles;
        for (const auto& each : dice_) {
            BackgammonVisualDie* die = each.get();
            const auto& root = die->root();
            if (die->color() != roller) {
                others.push_back(std::make_shared<platform::WithEntity>(
                    platform::RigList{scaling(root, presentSeconds, root->scale().x, hiddenScale,
                                              easeIn(platform::EasingType::circle{})),
                                      platform::call([root] { root->setEnabled(false); }),
                                      std::make_shared<platform::LinearTranslation>(
                                          0.0, dicePlace(die->id(), die->isDoubleCopy()), linear())},
                    root));
            } else if (die->isDoubleCopy()) {
                copies.push_back(
                    std::make_shared<platform::WithEntity>(platform::RigList{platform::call([root] {
                                                               root->setScale(glm::vec3(hiddenScale));
                                                               root->setEnabled(false);
                                                           })},
                                                           root));
            } else {
                platform::RigList popUp{platform::call([die] {
                    die->root()->setEnabled(true);
                    die->setConsumed(false);
                })};
                if (assets_.diceSpawnSound) {
                    popUp.push_back(sound(assets_.diceSpawnSound, root));
                }
                popUp.push_back(scaling(root, presentSeconds, root->scale().x, 1.0f,
                                        easeOut(platform::EasingType::elastic{3, 3})));
                popUp.push_back(std::make_shared<platform::LinearTranslation>(
                    presentSlideSeconds, dicePlace(die->id(), false),
                    easeIn(platform::EasingType::circle{})));
                singles.push_back(std::make_shared<platform::WithEntity>(std::move(popUp), root));
            }
        }
        return platform::MetaRigList{std::make_shared<platform::MetaInParallel>(std::move(others)),
                                     std::make_shared<platform::MetaInParallel>(std::move(copies)),
                                     std::make_shared<platform::MetaInParallel>(std::move(singles))};
    })});
}

// The roller's two dice are thrown together. A double's two then slide apart to their places of
// a double, and only then do its two more dice pop in beside them, each with the spawn sound.
// The crosses over dice no move can use come last.
void BackgammonBoardPresentation::playRoll(const BackgammonGameState& after,
                                           platform::MetaAnimator& animator) {
    const BackgammonColor color = after.currentTurn;
    const BackgammonDiceRoll roll = after.currentRoll();
    const auto singles =
        std::array{color == BackgammonColor::light ? BackgammonDiceId::light1 : BackgammonDiceId::dark1,
                   color == BackgammonColor::light ? BackgammonDiceId::light2 : BackgammonDiceId::dark2};
    const auto valueOf = [roll](BackgammonDiceId id) {
        return dieIndex(id) % 2 == 0 ? roll.dice1 : roll.dice2;
    };
    // Changed when the throw starts, not before: the throw before it may still be flying.
    animator.enqueue(
        platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, singles, valueOf] {
            platform::MetaRigList group;
            for (const auto& die : dice_) {
                const bool thrown = std::find(singles.begin(), singles.end(), die->id()) != singles.end();
                die->setConsumed(false);
                die->setBlocked(false);
                if (thrown) {
                    group.push_back(std::make_shared<platform::WithEntity>(
                        throwDie(*die, dicePlace(die->id(), false),
                                 restingDieOrientation(die->id(), valueOf(die->id()))),
                        die->root()));
                } else {
                    die->root()->setEnabled(false);
                }
            }
            return group;
        })});
    if (roll.isDouble()) {
        animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, singles] {
            platform::MetaRigList group;
            for (const BackgammonDiceId id : singles) {
                group.push_back(std::make_shared<platform::WithEntity>(
                    platform::RigList{
                        std::make_shared<platform::LinearTranslation>(0.3, dicePlace(id, true), easeInOut())},
                    visualDie(id).root()));
            }
            return group;
        })});
        animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, color,
                                                                                           valueOf] {
            platform::MetaRigList group;
            for (const auto& die : dice_) {
                if (die->color() != color || !die->isDoubleCopy()) {
                    continue;
                }
                const auto& root = die->root();
                root->setPosition(dicePlace(die->id(), true));
                root->setScale(glm::vec3(hiddenScale));
                platform::RigList pop{
                    platform::call([root] { root->setEnabled(true); }),
                    std::make_shared<platform::LinearRotation>(
                        0.2, restingDieOrientation(die->id(), valueOf(die->id())), easeInOut()),
                    scaling(root, 0.3, hiddenScale, 1.0f, easeOut(platform::EasingType::elastic{1, 0.8}))};
                addSound(pop, assets_.diceSpawnSound, root, 0.0);
                group.push_back(std::make_shared<platform::WithEntity>(
                    platform::RigList{platform::inParallel(std::move(pop))}, root));
            }
            return group;
        })});
    }
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, after] {
        showDice(after);
        refreshGlows();
    })});
}

// One die each, thrown together: light's shows the roll's first value, dark's the second. The
// higher starts: its second die pops up beside its first showing the other value (so the
// winner's pair stands as every later roll does, first value left), the loser's die shrinks away.
void BackgammonBoardPresentation::playOpeningRoll(const BackgammonGameState& after,
                                                  platform::MetaAnimator& animator,
                                                  platform::MetaRigList lead) {
    const BackgammonDiceRoll roll = after.currentRoll();
    const BackgammonColor winner = after.currentTurn;
    // Dark's die stands where dark's first value will if dark wins: at its second place.
    const int darkIndex = winner == BackgammonColor::dark ? 1 : 0;
    const auto& lightDie = die(BackgammonColor::light, 0);
    const auto& darkDie = die(BackgammonColor::dark, darkIndex);
    const auto& loserDie = winner == BackgammonColor::light ? darkDie : lightDie;
    const auto& secondDie =
        winner == BackgammonColor::light ? die(BackgammonColor::light, 1) : die(BackgammonColor::dark, 0);
    const int secondValue = winner == BackgammonColor::light ? roll.dice2 : roll.dice1;
    platform::MetaRigList steps = std::move(lead);
    steps.push_back(platform::metaCall([this] {
        // Hidden until each pops up as it is thrown.
        for (const auto& each : dice_) {
            each->root()->setEnabled(false);
            each->setConsumed(false);
            each->setBlocked(false);
            each->root()->setScale(glm::vec3(hiddenScale));
        }
    }));
    steps.push_back(platform::metaDelay(openingWait));
    steps.push_back(std::make_shared<platform::MetaInParallel>([this, lightDie, darkDie, darkIndex, roll] {
        const auto place = [this](BackgammonColor color, int index) {
            return (color == BackgammonColor::light
                        ? assets_.layout.lightDicePositions
                        : assets_.layout.darkDicePositions)[static_cast<std::size_t>(index)];
        };
        lightDie->setPosition(place(BackgammonColor::light, 0));
        darkDie->setPosition(place(BackgammonColor::dark, darkIndex));
        const auto darkId = darkIndex == 0 ? BackgammonDiceId::dark1 : BackgammonDiceId::dark2;
        return platform::MetaRigList{
            std::make_shared<platform::WithEntity>(
                throwDie(visualDie(BackgammonDiceId::light1), place(BackgammonColor::light, 0),
                         restingDieOrientation(BackgammonDiceId::light1, roll.dice1)),
                lightDie),
            std::make_shared<platform::WithEntity>(throwDie(visualDie(darkId),
                                                            place(BackgammonColor::dark, darkIndex),
                                                            restingDieOrientation(darkId, roll.dice2)),
                                                   darkDie)};
    }));
    steps.push_back(platform::metaDelay(openingPause));
    steps.push_back(std::make_shared<platform::MetaInParallel>([this, secondDie, secondValue, winner] {
        const auto& places = winner == BackgammonColor::light ? assets_.layout.lightDicePositions
                                                              : assets_.layout.darkDicePositions;
        secondDie->setPosition(places[winner == BackgammonColor::light ? 1 : 0]);
        secondDie->setOrientation(
            dieOrientation(secondValue, winner == BackgammonColor::light ? 0.15f : 0.0f));
        secondDie->setScale(glm::vec3(0.0001f));
        secondDie->setEnabled(true);
        platform::RigList pop{
            scaling(secondDie, 0.2, 0.0001f, 1.0f, easeOut(platform::EasingType::elastic{1, 0.8}))};
        addSound(pop, assets_.diceSpawnSound, secondDie, 0.0);
        return platform::MetaRigList{std::make_shared<platform::WithEntity>(pop, secondDie)};
    }));
    steps.push_back(platform::metaDelay(openingPause));
    steps.push_back(std::make_shared<platform::WithEntity>(
        platform::RigList{platform::inSequence(
            {scaling(loserDie, 0.3, 1.0f, 0.00001f, easeOut(platform::EasingType::circle{})),
             platform::call([loserDie] { loserDie->setEnabled(false); })})},
        loserDie));
    // Everything as the state has it, which is where the steps above left it.
    steps.push_back(platform::metaCall([this, after] { showDice(after); }));
    animator.enqueue(std::move(steps));
}

// The opening layout. Every piece is parked out of sight 8 cm over its place, then put 2 cm over
// it, tiny and hidden; the dice go. The cube slides to its place and turns to its stake while
// every glow fades (0.2 s). Then the pieces appear one after another, 0.04 s apart: each grows to
// its size in 0.1 s while it drops onto its place with two small bounces (from 0.05 s to 0.45 s),
// turns to how it lies there (0.1 s), and is heard 0.2 s after it appears.
void BackgammonBoardPresentation::playOpening(const BackgammonGameState& state,
                                              platform::MetaAnimator& animator, platform::MetaRigList lead) {
    platform::MetaRigList steps = std::move(lead);
    steps.push_back(platform::metaCall([this, state] {
        returning_.clear();
        heldPiece_.reset();
        for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
            const auto& entity = piece(placed.piece.id);
            entity->setPosition(restingPosition(placed.position) + glm::vec3(0.0f, openingPark, 0.0f));
            entity->setScale(glm::vec3(openingHover));
            entity->setEnabled(false);
        }
    }));
    steps.push_back(platform::metaCall([this, state] {
        for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
            const auto& entity = piece(placed.piece.id);
            restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
            entity->setPosition(restingPosition(placed.position) + glm::vec3(0.0f, openingRaise, 0.0f));
            entity->setOrientation(restingOrientation(placed.position));
            entity->setScale(glm::vec3(hiddenScale));
            entity->setEnabled(false);
        }
        for (const auto& each : dice_) {
            each->root()->setEnabled(false);
            each->root()->setScale(glm::vec3(vanishedScale));
        }
        cube_->setEnabled(state.moveCalculator.config.doublingCube == BackgammonDoublingCubeUse::enabled);
    }));
    steps.push_back(std::make_shared<platform::MetaInParallel>([this, state] {
        platform::MetaRigList group = glowFades();
        group.push_back(std::make_shared<platform::WithEntity>(
            platform::RigList{
                std::make_shared<platform::LinearTranslation>(openingCubeSeconds, cubePosition(state),
                                                              easeOut(platform::EasingType::cubic{})),
                std::make_shared<platform::LinearRotation>(openingCubeSeconds, cubeOrientation(state),
                                                           easeInOut())},
            cube_));
        return group;
    }));
    platform::MetaRigList drops;
    for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
        const auto& entity = piece(placed.piece.id);
        platform::RigList drop{
            scaling(entity, 0.1, hiddenScale, 1.0f, linear()),
            platform::inSequence(
                {platform::delay(0.05),
                 std::make_shared<platform::LinearTranslation>(0.4, restingPosition(placed.position),
                                                               easeOut(platform::EasingType::bounce{2, 2})),
                 std::make_shared<platform::LinearRotation>(0.1, restingOrientation(placed.position),
                                                            linear())})};
        addSound(drop, assets_.movePieceSound, entity, 0.2);
        drops.push_back(std::make_shared<platform::WithEntity>(
            platform::RigList{platform::call([entity] { entity->setEnabled(true); }),
                              platform::inParallel(std::move(drop))},
            entity));
    }
    steps.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(drops), openingStagger));
    steps.push_back(platform::metaCall([this] { refreshGlows(); }));
    animator.enqueue(std::move(steps));
}

// The cube is thrown like a die but without the spins: it glides from where it stands to 5 cm
// above the place of the side that took the double while it turns to show the new stake,
// pauses, and drops onto the place with three bounces (1.2 s). Its spawn, the throw and the
// landing are heard at 0, 0.2 and 0.9 s.
void BackgammonBoardPresentation::playCubeThrow(const BackgammonGameState& after,
                                                platform::MetaAnimator& animator) {
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, after] {
        cube_->setEnabled(after.moveCalculator.config.doublingCube == BackgammonDoublingCubeUse::enabled);
        platform::RigList turn{
            std::make_shared<platform::LinearRotation>(0.8, cubeOrientation(after), easeInOut())};
        addSound(turn, assets_.diceThrowSound, cube_, 0.1);
        addSound(turn, assets_.dicePlaceSound, cube_, 0.8);
        platform::RigList throwing{
            platform::inSequence(hoverAndDrop(cubePosition(after))),
            platform::inSequence(
                {platform::delay(0.1), platform::inParallel(std::move(turn)), platform::delay(0.1)})};
        addSound(throwing, assets_.diceSpawnSound, cube_, 0.0);
        return platform::MetaRigList{std::make_shared<platform::WithEntity>(
            platform::RigList{platform::inParallel(std::move(throwing))}, cube_)};
    })});
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, after] { showCube(after); })});
}

// Every piece slides from where it stands to where the state has it, together, in a tenth of a
// second; the dice and the cube change at the end.
void BackgammonBoardPresentation::playReset(const BackgammonGameState& state,
                                            platform::MetaAnimator& animator) {
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, state] {
        returning_.clear();
        heldPiece_.reset();
        platform::MetaRigList group;
        for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
            const auto& entity = piece(placed.piece.id);
            restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
            entity->setEnabled(true);
            group.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel(platform::RigList{
                    std::make_shared<platform::LinearTranslation>(resetSeconds,
                                                                  restingPosition(placed.position)),
                    std::make_shared<platform::LinearRotation>(resetSeconds,
                                                               restingOrientation(placed.position)),
                    scaling(entity, resetSeconds, entity->scale().x, 1.0f, {})})},
                entity));
        }
        return group;
    })});
    animator.enqueue(platform::MetaRigList{platform::metaCall([this, state] {
        showState(state);
        showScores(state);
    })});
}

// The winner's borne-off pieces hop one after another, 0.05 s apart (3 cm up in 0.1 s, a pause
// of 0.05 s with the move sound, down in 0.1 s); then the winner's score pops up from nothing
// (0.7 s, elastic) and, 0.05 s later, the round's scores are written.
void BackgammonBoardPresentation::playRoundEnd(const BackgammonGameState& finished,
                                               platform::MetaAnimator& animator) {
    const BackgammonColor winning = winner(finished.endingReason);
    platform::MetaRigList hops;
    for (const BackgammonPiece& placed : finished.board.nest(winning)) {
        const auto& entity = piece(placed.id);
        platform::RigList hop{std::make_shared<platform::LinearRelativeTranslation>(
                                  0.1, glm::vec3(0.0f, 0.03f, 0.0f), easeOut(platform::EasingType::circle{})),
                              platform::delay(0.05)};
        if (auto click = sound(assets_.movePieceSound, entity)) {
            hop.push_back(click);
        }
        hop.push_back(std::make_shared<platform::LinearRelativeTranslation>(
            0.1, glm::vec3(0.0f, -0.03f, 0.0f), easeIn(platform::EasingType::circle{})));
        hops.push_back(std::make_shared<platform::WithEntity>(std::move(hop), entity));
    }
    platform::MetaRigList steps;
    steps.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(hops), 0.05));
    if (const auto& label = indicators_->scoreLabel(winning)) {
        const auto entity = label->entity();
        steps.push_back(std::make_shared<platform::MetaInSequence>([entity] {
            const float size = entity->scale().x;
            return platform::MetaRigList{std::make_shared<platform::WithEntity>(
                platform::RigList{
                    scaling(entity, 0.7, 0.001f * size, size, easeOut(platform::EasingType::elastic{2, 1}))},
                entity)};
        }));
    }
    steps.push_back(platform::metaDelay(0.05));
    steps.push_back(platform::metaCall([this, finished] { showScores(finished); }));
    animator.enqueue(std::move(steps));
}

// Pieces let go without a move glide back one after another, 0.1 s each, built when their turn
// in the queue comes (the places are those of the state shown by then): each flies to 2.5 cm over
// its place while it turns to how it lies there and grows back to its size, and drops onto it
// in the glide's last 0.02 s. The pieces go in the table's order (by identity), each once
// however often it is named; a name of no piece is ignored. A piece this device's player holds
// stays in hand.
void BackgammonBoardPresentation::returnPieces(const std::vector<BackgammonPieceId>& named,
                                               platform::MetaAnimator& animator) {
    std::vector<BackgammonPieceId> pieces;
    for (int i = 0; i < pieceIdCount; ++i) {
        const auto id = static_cast<BackgammonPieceId>(i);
        if (std::find(named.begin(), named.end(), id) != named.end()) {
            pieces.push_back(id);
        }
    }
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInSequence>([this, pieces] {
        platform::MetaRigList steps;
        for (const BackgammonPieceId id : pieces) {
            if (heldPiece_ == id) {
                continue;
            }
            const auto& entity = piece(id);
            const BackgammonPosition& place = restingPlaces_[static_cast<std::size_t>(id)];
            const glm::vec3 lift{0.0f, dropReturnLift, 0.0f};
            platform::RigList glide{
                std::make_shared<platform::LinearTranslation>(dropReturnSeconds,
                                                              restingPosition(place) + lift, linear()),
                std::make_shared<platform::LinearRotation>(dropReturnSeconds, restingOrientation(place),
                                                           linear()),
                scaling(entity, dropReturnSeconds, entity->scale().x, 1.0f, linear()),
                platform::inSequence({platform::delay(dropReturnSeconds - dropReturnLanding),
                                      std::make_shared<platform::LinearRelativeTranslation>(
                                          dropReturnLanding, -lift, linear())})};
            steps.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel(std::move(glide))}, entity));
        }
        return steps;
    })});
}

// Every die shrinks away with all three scale components (0.2 s) and goes; then the done button
// of the colour on turn is laid out for the turn and grows from its scale at that moment (0.15 s).
void BackgammonBoardPresentation::presentConfirmation(const BackgammonGameState& state,
                                                      platform::MetaAnimator& animator) {
    const auto inOutCircle = platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::circle{})};
    platform::MetaRigList group;
    group.push_back(std::make_shared<platform::MetaInParallel>([this, inOutCircle] {
        platform::MetaRigList shrinking;
        for (const auto& die : dice_) {
            const auto& root = die->root();
            shrinking.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{
                    platform::inSequence({scaling(root, 0.2, root->scale().x, 0.0001f, inOutCircle),
                                          platform::call([root] { root->setEnabled(false); })})},
                root));
        }
        return shrinking;
    }));
    group.push_back(std::make_shared<platform::MetaInParallel>([this, state, inOutCircle] {
        platform::MetaRigList growing;
        for (const auto& button : doneButtons_) {
            if (button->color() != state.currentTurn) {
                continue;
            }
            const auto& entity = button->entity();
            growing.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inSequence(
                    {platform::call([done = button.get(), state] { done->place(state); }),
                     scaling(entity, 0.15, entity->scale().x, 1.0f, inOutCircle)})},
                entity));
        }
        return growing;
    }));
    animator.enqueue(std::move(group));
}

// The colour's done button shrinks from its size (0.15 s) and goes.
void BackgammonBoardPresentation::dismissConfirmation(const BackgammonGameState& state,
                                                      platform::MetaAnimator& animator) {
    const BackgammonColor color = state.currentTurn;
    const auto inOutCircle = platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::circle{})};
    animator.enqueue(
        platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, color, inOutCircle] {
            platform::MetaRigList shrinking;
            for (const auto& button : doneButtons_) {
                if (button->color() != color) {
                    continue;
                }
                const auto& entity = button->entity();
                shrinking.push_back(std::make_shared<platform::WithEntity>(
                    platform::RigList{
                        platform::inSequence({scaling(entity, 0.15, 1.0f, 0.0001f, inOutCircle),
                                              platform::call([done = button.get()] { done->hide(); })})},
                    entity));
            }
            return shrinking;
        })});
}

} // namespace backgammon
