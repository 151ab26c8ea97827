#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace hearts {

namespace {

template <class Case> void encodeSeeded(host::Encoder& encoder, const Case& data) {
    auto container = encoder.keyed();
    container.encode("matchID", data.matchID);
    container.encode("seed", data.seed);
}

template <class Case> void decodeSeeded(const host::Decoder& decoder, Case& data) {
    const auto container = decoder.keyed();
    data.matchID = container.decode<host::UUID>("matchID");
    data.seed = container.decode<std::int64_t>("seed");
    if (!platform::isAcceptableSeed(data.seed)) {
        container.throwDataCorrupted("seed", "did not expect a value of " + std::to_string(data.seed));
    }
}

} // namespace

void encodeCoded(host::Encoder& encoder, const HeartsCreateSessionMessageData::newGame& data) {
    encodeSeeded(encoder, data);
}

void decodeCoded(const host::Decoder& decoder, HeartsCreateSessionMessageData::newGame& data) {
    decodeSeeded(decoder, data);
}

void encodeCoded(host::Encoder& encoder, const HeartsCreateSessionMessageData::restart& data) {
    encodeSeeded(encoder, data);
}

void decodeCoded(const host::Decoder& decoder, HeartsCreateSessionMessageData::restart& data) {
    decodeSeeded(decoder, data);
}

HeartsCreateSessionMessageData HeartsCreateSessionMessageData::makeNewGame() {
    return {newGame{host::UUID::random(), platform::makeFreshSeed()}};
}

HeartsCreateSessionMessageData HeartsCreateSessionMessageData::makeRestart() {
    return {restart{host::UUID::random(), platform::makeFreshSeed()}};
}

const host::UUID& HeartsCreateSessionMessageData::matchID() const {
    return std::visit([](const auto& data) -> const host::UUID& { return data.matchID; }, value);
}

std::string description(const HeartsCreateSessionMessageData& data) {
    if (const auto* game = std::get_if<HeartsCreateSessionMessageData::newGame>(&data.value)) {
        return "HeartsCreateSessionMessageData.newGame(matchID: UUID(uuidString:" +
               game->matchID.uuidString() + "), seed: " + std::to_string(game->seed) + ")";
    }
    if (const auto* game = std::get_if<HeartsCreateSessionMessageData::restart>(&data.value)) {
        return "HeartsCreateSessionMessageData.restart(matchID:UUID(uuidString:" +
               game->matchID.uuidString() + "), seed: " + std::to_string(game->seed) + ")";
    }
    const auto& running = std::get<HeartsCreateSessionMessageData::runningGame>(data.value);
    return "HeartsCreateSessionMessageData.runningGame(matchID: UUID(uuidString:" +
           running.matchID.uuidString() + "), state: " + description(running.state) + ")";
}

} // namespace hearts
