#include "fuzz/game_messages/Receivers.hpp"

#include "games/chess/rules/ChessMessages.hpp"
#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include <optional>

namespace fuzz::messages {
namespace {

using namespace chess;

// Chess judges what arrives in its match controller, so the messages go to the game's network
// receiver on one device with both seats held by people there, its table and pages silent.
struct Device : platform::LocalMatchFixture<ChessMatchTraits> {
    Device()
        : LocalMatchFixture({platform::PlayerSlotState<Chess>::localSingleplayer(),
                             platform::PlayerSlotState<Chess>::localSingleplayer()}) {}
};

} // namespace

// The match a peer's creation data describes, or a new one when the data cannot be played.
void chessCreation(std::string_view json) {
    decodeThen<ChessCreateSessionMessageData>(json, [](const ChessCreateSessionMessageData& message) {
        Device device;
        device.start(message);
        (void)device.instance->currentCreationData();
    });
}

void chessUpdates(std::string_view input) {
    // The opening's creation data is the same for every input: made once.
    static const auto opening = makeNewGameCreationData();
    // The device starts at the first update that decodes: starting one costs far more than
    // anything else an input does, and most inputs a search makes decode to nothing at all.
    std::optional<Device> device;
    forEachUpdate<ChessStateUpdateMessageData>(input, [&](const ChessStateUpdateMessageData& update) {
        if (!device) {
            device.emplace();
            device->start(opening);
        }
        device->instance->receiveStateUpdate(update);
        device->loop.runUntilSettled();
    });
}

} // namespace fuzz::messages
