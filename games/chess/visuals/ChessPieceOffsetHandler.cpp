/*
 * Pushes registered pieces out of the way of a carried one and glides them back to rest.
 * offsetNeighbours() starts a recursive push that works on positions in the root's space.
 * returnToRest() queues a glide from the piece's present transform to the one the resting callback
 * gives, both relative to the parent, and updateAnimations() has to be called repeatedly to move
 * the glides on. Pushes and glides write the same transforms, so a glide still queued for a piece
 * overrides a push at its next update unless cancelReturn() removes it first.
 */
#include "games/chess/visuals/ChessPieceOffsetHandler.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace chess {

namespace {

// A piece's push fades out as the carried piece rises this far above the piece's top.
constexpr float fadeHeight = 0.01f;
// A pushed piece that barely moved neither pushes others nor is kept inside the field.
constexpr float chainThreshold = 0.01f;

// One NaN or infinite position would spread to the neighbours through the push arithmetic, so
// offset() skips such pieces.
bool isFinite(const host::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// x² / (x² + (1 − x)²): slow at both ends, within 0...1.
float ChessPieceOffsetHandler::glideEase(double progress) {
    // The clamp holds a glide at its end however late the frame comes. The divisor is never below
    // 0.5, its value at the midpoint. A quarter of the time gives 0.0625 / 0.625 = 0.1 of the way.
    const float x = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    return std::clamp(x * x / (x * x + (1.0f - x) * (1.0f - x)), 0.0f, 1.0f);
}

host::Quat ChessPieceOffsetHandler::slerpShorter(host::Quat from, host::Quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // other sign lies nearer.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    const host::Quat q = glm::slerp(from, to, t);
    const float length = glm::length(q);
    // Dividing by the length returns a unit rotation even when the inputs were not quite unit; a
    // result that cannot be normalised becomes no rotation.
    return length > 0.0f && std::isfinite(length) ? q / length : host::Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

ChessPieceOffsetHandler::ChessPieceOffsetHandler(std::shared_ptr<host::Entity> root, Field field,
                                                 RestingTransform restingTransform,
                                                 std::shared_ptr<const host::Clock> clock)
    : root_(std::move(root)), field_(field), restingTransform_(std::move(restingTransform)),
      clock_(std::move(clock)) {}

double ChessPieceOffsetHandler::now() const {
    return clock_ ? clock_->now() : host::MainLoop::current().now();
}

std::optional<float> ChessPieceOffsetHandler::footprintRadius(std::int64_t cosmeticID, ChessPieceType type) {
    // By ChessPieceType: pawn, bishop, knight, rook, queen, king.
    static constexpr std::array<std::array<float, 6>, 3> radii{{
        {0.011f, 0.016f, 0.016f, 0.015f, 0.018f, 0.018f}, // classic
        {0.011f, 0.011f, 0.011f, 0.011f, 0.011f, 0.011f}, // jade and brass
        {0.009f, 0.012f, 0.012f, 0.012f, 0.013f, 0.013f}, // minimal
    }};
    // The enum's value is the column, so the order of ChessPieceType and the columns must stay in
    // step. A negative value would turn into a huge index here and fail the range check.
    const auto kind = static_cast<std::size_t>(type);
    if (cosmeticID < 0 || cosmeticID >= static_cast<std::int64_t>(radii.size()) || kind >= 6)
        return std::nullopt;
    return radii[static_cast<std::size_t>(cosmeticID)][kind];
}

void ChessPieceOffsetHandler::registerPiece(const std::shared_ptr<host::Entity>& piece, float radius,
                                            bool keepOnField) {
    // Registering a piece again changes nothing, not even its radius. The negated comparison also
    // turns away a NaN radius, and a zero one would be a divisor in offset().
    if (!piece || isRegistered(*piece) || !(radius > 0.0f))
        return;
    // Measured once, in the piece's own space: a piece whose model changes has to be unregistered
    // and registered again to get a new height.
    const host::BoundingBox bounds = piece->visualBounds(true, piece.get());
    const float height =
        bounds.isEmpty() || !std::isfinite(bounds.max.y) ? 0.0f : std::max(bounds.max.y, 0.0f);
    pieces_.push_back({piece, radius, height, keepOnField});
}

void ChessPieceOffsetHandler::unregisterPiece(const host::Entity& piece) {
    cancelReturn(piece);
    std::erase_if(pieces_, [&](const OffsetablePiece& p) { return p.piece.get() == &piece; });
}

bool ChessPieceOffsetHandler::isRegistered(const host::Entity& piece) const {
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [&](const OffsetablePiece& p) { return p.piece.get() == &piece; });
}

void ChessPieceOffsetHandler::offsetNeighbours(const host::Entity& carried) {
    offset(carried, {&carried});
}

// Each call moves a neighbour by a step that shrinks as it gets farther away, so repeated calls
// while the carried piece moves settle it at about twice its radius from the carried piece.
void ChessPieceOffsetHandler::offset(const host::Entity& carried,
                                     const std::unordered_set<const host::Entity*>& excluded) {
    if (!isRegistered(carried))
        return;
    const host::Vec3 s = carried.position(root_.get());
    if (!isFinite(s))
        return;
    for (const auto& p : pieces_) {
        if (excluded.contains(p.piece.get()))
            continue;
        const host::Vec3 position = p.piece->position(root_.get());
        if (!isFinite(position))
            continue;
        // How far the carried piece's origin is above the neighbour's top. At or below the top the
        // push is full, 0.005 above it is half, and from 0.01 up it is nothing.
        const float gap = s.y - p.height - position.y;
        const float heightFactor = gap <= 0.0f ? 1.0f : 1.0f - std::min(gap / fadeHeight, 1.0f);
        const glm::vec2 away(position.x - s.x, position.z - s.z);
        const float distance = glm::length(away);
        const float proximity = 1.0f - std::clamp(distance / (2.0f * p.radius), 0.0f, 1.0f);
        // Straight above or below: no direction to push in.
        if (!(distance > 0.0f) || proximity <= 0.0f)
            continue;
        // Proximity times twice the radius equals twice the radius less the distance, so a full
        // push lands the neighbour at that limit in one step. With radius 0.011 and distance
        // 0.011, proximity is 0.5 and the step 0.011, which makes the distance 0.022.
        const glm::vec2 step = away / distance * proximity * 2.0f * p.radius * heightFactor;
        p.piece->setPosition(position + host::Vec3(step.x, 0.0f, step.y), root_.get());
        if (proximity > chainThreshold) {
            // The pushed piece pushes its own neighbours, never back along the chain.
            auto chain = excluded;
            // Each level adds a registered piece to its own copy of the set, so the recursion ends
            // once none is left to push, and side branches do not exclude each other's pieces.
            chain.insert(p.piece.get());
            offset(*p.piece, chain);
            if (p.keepOnField)
                clampToField(*p.piece);
        }
    }
}

void ChessPieceOffsetHandler::clampToField(host::Entity& piece) const {
    host::Vec3 p = piece.position(root_.get());
    p.x = std::max(p.x, field_.minX);
    p.z = std::min(p.z, field_.maxZ);
    p.x = std::min(p.x, field_.maxX);
    p.z = std::max(p.z, field_.minZ);
    piece.setPosition(p, root_.get());
}

// A piece without a resting place gets no glide and stays where it was pushed.
void ChessPieceOffsetHandler::returnToRest(const std::shared_ptr<host::Entity>& piece) {
    if (!piece || !restingTransform_)
        return;
    const auto rest = restingTransform_(*piece);
    if (!rest)
        return;
    // Starting from the present transform avoids a jump when an earlier glide is still under way.
    // Appending keeps the list in start order, which updateAnimations() relies on.
    animations_.push_back({host::UUID::random(), piece, piece->transform(), *rest, now(), returnSeconds});
}

void ChessPieceOffsetHandler::releaseAll(const host::Entity* keep) {
    // The loop runs over a copy, so it stays valid even if the resting callback registers or
    // unregisters pieces.
    for (const auto& p : std::vector<OffsetablePiece>(pieces_)) {
        if (p.piece.get() != keep)
            returnToRest(p.piece);
    }
    grabbing_.reset();
}

void ChessPieceOffsetHandler::cancelReturn(const host::Entity& piece) {
    std::erase_if(animations_, [&](const Animation& a) { return a.entity.get() == &piece; });
}

void ChessPieceOffsetHandler::updateAnimations() {
    // In start order, so that the newest glide of a piece wins.
    for (const Animation& animation : std::vector<Animation>(animations_)) {
        const float e = glideEase((now() - animation.startedAt) / animation.duration);
        host::Transform t;
        t.translation = glm::mix(animation.begin.translation, animation.end.translation, e);
        t.scale = glm::mix(animation.begin.scale, animation.end.scale, e);
        t.rotation = slerpShorter(animation.begin.rotation, animation.end.rotation, e);
        animation.entity->setTransform(t);
        // Retired by id, not by piece, so that a newer glide of the same piece goes on. The outer
        // loop walks a copy, which makes erasing here possible.
        if (now() - animation.startedAt > animation.duration)
            std::erase_if(animations_, [&](const Animation& a) { return a.id == animation.id; });
    }
}

} // namespace chess
