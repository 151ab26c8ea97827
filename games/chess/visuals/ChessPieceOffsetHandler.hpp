#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Transform.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace chess {

// Keeps a carried piece from passing through the pieces it is carried over: while a piece is
// held, every registered piece near it is pushed aside (and in turn pushes its own neighbours),
// and when the piece is put down or let go the pushed pieces glide back to rest in 0.8 s.
//
// Positions are compared in the space of `root`, the entity every piece is a child of; a pushed
// piece in play stays inside the playing field. The glides advance on the ticks' summed time, so a
// test steps them and a slow frame does not lengthen them. Main loop only.
class ChessPieceOffsetHandler {
public:
    // Where a piece rests, relative to its parent: none when it has no resting place (it is
    // then never glided back).
    using RestingTransform = std::function<std::optional<host::Transform>(const host::Entity&)>;

    // The playing field in the root's space, and how long a glide back takes.
    struct Field {
        float minX, maxX, minZ, maxZ;
    };
    static constexpr double returnSeconds = 0.8;

    ChessPieceOffsetHandler(std::shared_ptr<host::Entity> root, Field field,
                            RestingTransform restingTransform);

    // A piece's footprint radius in metres in a skin; none where the skin's pieces are never
    // pushed (the flat tokens seen from above, and any skin without a table entry).
    static std::optional<float> footprintRadius(std::int64_t cosmeticID, ChessPieceType type);

    // The piece may be pushed from now on; its height is the top of its model above its origin.
    // A piece in play is kept on the playing field; one beside the board (a captured piece) is not
    // drawn onto it.
    void registerPiece(const std::shared_ptr<host::Entity>& piece, float radius, bool keepOnField = true);
    // Forgets a piece (it left the table or was replaced) and its glide.
    void unregisterPiece(const host::Entity& piece);
    bool isRegistered(const host::Entity& piece) const;

    // The carried piece moved: pushes its neighbours (nothing for a piece that is not registered).
    void offsetNeighbours(const host::Entity& carried);
    // Starts the piece's glide back to its resting transform.
    void returnToRest(const std::shared_ptr<host::Entity>& piece);
    // Every registered piece but `keep` glides back to rest.
    void releaseAll(const host::Entity* keep);
    // Drops the piece's glides: something else moves it now (a move, a capture).
    void cancelReturn(const host::Entity& piece);
    bool isReturning() const { return !glides_.empty(); }

    void updateAnimations(double deltaTime);

    // How a piece glides back to rest: eased x² / (x² + (1 − x)²) over the way, and turned along
    // the shorter arc (a returned or refused piece glides the same way).
    static float glideEase(double progress);
    static host::Quat slerpShorter(host::Quat from, host::Quat to, float t);

private:
    struct OffsetablePiece {
        std::shared_ptr<host::Entity> piece;
        float radius = 0.0f;
        float height = 0.0f;
        bool keepOnField = true;
    };
    struct Glide {
        std::shared_ptr<host::Entity> entity;
        host::Transform begin, end;
        double elapsed = 0.0;
    };

    void offset(const host::Entity& carried, const std::unordered_set<const host::Entity*>& excluded);
    void clampToField(host::Entity& piece) const;

    std::shared_ptr<host::Entity> root_;
    Field field_;
    RestingTransform restingTransform_;
    std::vector<OffsetablePiece> pieces_;
    std::vector<Glide> glides_;
};

} // namespace chess
