/*
 * Derives a participant's log text from its id alone, through the shared emoji lookup.
 */
#include "platform/contract/NetworkParticipant.hpp"

#include "platform/contract/ParticipantIdentity.hpp"

namespace platform {

std::string NetworkParticipant::description() const {
    return emojiForId(id);
}

} // namespace platform
