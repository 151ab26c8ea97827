#include "games/chess/visuals/ChessRelayedPiece.hpp"

#include "platform/foundation/Logging.hpp"

#include <cmath>
#include <string>

namespace chess {

namespace {

bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

bool ChessRelayedPiece::isOverTable(const glm::vec3& p) {
    return isFinite(p) && std::abs(p.x) <= tableHalfExtent && std::abs(p.z) <= tableHalfExtent && p.y >= lowest &&
           p.y <= highest;
}

bool ChessRelayedPiece::accepts(bool wellFormed, const char* what) {
    // Only while another device's player may carry the piece; a drag at any other time is not shown.
    if (!relays_)
        return false;
    if (wellFormed) {
        refusing_ = false;
        return true;
    }
    if (!refusing_) {
        platform::loggerFor(platform::LogCategory::pickupSynchronizer)
            .error("refused a relayed " + std::string(what) + " for " + entity_->name() + ": not a transform over the table");
        refusing_ = true;
    }
    return false;
}

void ChessRelayedPiece::setPosition(const glm::vec3& position) {
    if (accepts(isOverTable(position), "position"))
        entity_->setPosition(position);
}

void ChessRelayedPiece::setScale(const glm::vec3& scale) {
    const bool sane = isFinite(scale) && scale.x > 0.1f && scale.y > 0.1f && scale.z > 0.1f && scale.x < 10.0f &&
                      scale.y < 10.0f && scale.z < 10.0f;
    if (accepts(sane, "scale"))
        entity_->setScale(scale);
}

} // namespace chess
