#pragma once

#include "games/backgammon/rules/BackgammonDice.hpp"
#include "games/backgammon/visuals/BackgammonRelayedPiece.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace backgammon {

// One of the table's eight dice (two a colour, and two more a colour for a double): its root
// (the touch target, moved, turned and scaled by the animations) holds the die of its colour and
// the grey look of a used die. A cross over a die no move can use hangs from the game root
// beside it: it lies flat just above the die, a little towards its owner's edge, however the die
// lies. It does not turn or move with the die: it is put in its place when the die is turned
// through `setOrientation` and when it shows, and goes out with the die.
class BackgammonVisualDie {
public:
    struct Models {
        std::shared_ptr<host::Entity> normal;
        std::shared_ptr<host::Entity> consumed;
        std::shared_ptr<host::Entity> blocked;
    };

    // `gameRoot`: the parent of the root, which carries the cross.
    BackgammonVisualDie(BackgammonDiceId id, std::shared_ptr<host::Entity> root, Models models,
                        const std::shared_ptr<host::Entity>& gameRoot);

    BackgammonDiceId id() const { return id_; }
    BackgammonColor color() const { return colorOf(id_); }
    // X1 and X2 show the roll; X1Double and X2Double only join them for a double.
    bool isDoubleCopy() const { return static_cast<int>(id_) % 4 >= 2; }
    const std::shared_ptr<host::Entity>& root() const { return root_; }
    const std::shared_ptr<BackgammonRelayedPiece>& relayed() const { return relayed_; }
    // Turns the die, its cross staying flat above it.
    void setOrientation(const glm::quat& orientation);

    // A used die shows only its grey look. Either way its cross goes, until `setBlocked`.
    bool consumed() const { return consumed_; }
    void setConsumed(bool consumed);
    // An unused die no move can use shows the cross.
    bool blocked() const { return blocked_; }
    void setBlocked(bool blocked);
    bool showsCross() const { return models_.blocked->isEnabled(); }
    const std::shared_ptr<host::Entity>& cross() const { return models_.blocked; }
    // Where the cross lies, from the die's centre, in the table's space.
    glm::vec3 crossOffset() const;
    // The cross goes out once the die does (an animation put it away).
    void followRoot();

private:
    void applyModels();
    void placeCross();

    BackgammonDiceId id_;
    std::shared_ptr<host::Entity> root_;
    Models models_;
    std::shared_ptr<BackgammonRelayedPiece> relayed_;
    bool consumed_ = false;
    bool blocked_ = false;
};

} // namespace backgammon
