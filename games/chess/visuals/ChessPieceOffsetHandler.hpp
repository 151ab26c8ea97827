#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"

#include "host/async/Clock.hpp"
#include "host/json/UUID.hpp"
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
// piece in play stays inside the playing field. The glides run on the clock's time (the main
// loop's wall clock unless another is given), so a slow frame does not lengthen them. Main loop
// only.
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

    // `clock`: what the glides' times are read from; nothing: the main loop's clock.
    ChessPieceOffsetHandler(std::shared_ptr<host::Entity> root, Field field,
                            RestingTransform restingTransform,
                            std::shared_ptr<const host::Clock> clock = nullptr);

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
    // Starts a glide of the piece back to its resting transform. A piece may glide several times
    // at once: each call adds a glide, and the newest wins until it ends.
    void returnToRest(const std::shared_ptr<host::Entity>& piece);
    // Every registered piece but `keep` glides back to rest, and nothing is held any more.
    void releaseAll(const host::Entity* keep);
    // The piece carried now (here or on another device), or none.
    const std::shared_ptr<host::Entity>& grabbing() const { return grabbing_; }
    void setGrabbing(std::shared_ptr<host::Entity> piece) { grabbing_ = std::move(piece); }
    // Drops the piece's glides: something else moves it now (a move, a capture).
    void cancelReturn(const host::Entity& piece);
    bool isReturning() const { return !animations_.empty(); }
    std::size_t runningAnimations() const { return animations_.size(); }

    // Moves every glide on to where its time puts it and retires the glides that have ended.
    void updateAnimations();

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
    // One glide back to rest, known by its id.
    struct Animation {
        host::UUID id;
        std::shared_ptr<host::Entity> entity;
        host::Transform begin, end;
        // On the clock, in seconds.
        double startedAt = 0.0;
        double duration = returnSeconds;
    };

    void offset(const host::Entity& carried, const std::unordered_set<const host::Entity*>& excluded);
    void clampToField(host::Entity& piece) const;
    double now() const;

    std::shared_ptr<host::Entity> root_;
    Field field_;
    RestingTransform restingTransform_;
    std::vector<OffsetablePiece> pieces_;
    std::vector<Animation> animations_;
    std::shared_ptr<host::Entity> grabbing_;
    std::shared_ptr<const host::Clock> clock_;
};

} // namespace chess
