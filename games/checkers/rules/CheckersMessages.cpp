/*
 * Defines the coded form of colours, piece ids, forced endings and the message that creates a
 * session, plus a readable text for that message. Forced endings are coded as integers, while the
 * other values are keyed by case name. Names are paired with values by position, so the tables
 * here must keep the order of the enums, piece indices and variant alternatives they stand beside.
 */
#include "games/checkers/rules/CheckersMessages.hpp"

#include "platform/foundation/CaseTable.hpp"

namespace checkers {

namespace {

// Encoding picks a name by the variant's index and decoding switches on the position found here,
// so this order, the variant and the switch must agree: 0 is newGame, 1 is runningGame and 2 is
// restart.
constexpr std::array<std::string_view, 3> creationCaseNames{"newGame", "runningGame", "restart"};
constexpr std::array<CheckersColor, 2> colors{CheckersColor::white, CheckersColor::black};
constexpr std::array<std::string_view, 2> colorNames{"white", "black"};
constexpr std::array<CheckersForcedEndingReason, 4> endings{
    CheckersForcedEndingReason::none, CheckersForcedEndingReason::whiteForfeited,
    CheckersForcedEndingReason::blackForfeited, CheckersForcedEndingReason::agreedDraw};

// Entry i is the name of pieceId(i), which lets decoding turn a found position straight back into
// a piece id.
std::array<std::string_view, checkersPieceIdCount> pieceNames() {
    std::array<std::string_view, checkersPieceIdCount> names{};
    for (int i = 0; i < checkersPieceIdCount; ++i)
        names[static_cast<std::size_t>(i)] = caseName(pieceId(i));
    return names;
}

std::string endingText(CheckersForcedEndingReason reason) {
    static constexpr platform::CaseTable<CheckersForcedEndingReason, std::string_view, 4> names{
        {"none", "whiteForfeited", "blackForfeited", "agreedDraw"}};
    return "CheckersForcedEndingReason." + std::string(names[reason]);
}

std::string squareText(const CheckersPositionData& p) {
    return "CheckersPositionData(x: " + std::to_string(p.x) + ", y: " + std::to_string(p.y) + ")";
}

} // namespace

void encodeCoded(host::Encoder& encoder, CheckersColor color) {
    host::encodeCaseEnum(encoder, color, colors, colorNames);
}

void decodeCoded(const host::Decoder& decoder, CheckersColor& color) {
    color = host::decodeCaseEnum(decoder, colors, colorNames, "CheckersColor");
}

void encodeCoded(host::Encoder& encoder, CheckersPieceId id) {
    // The piece has no data of its own, so its payload is opened as a keyed container and nothing
    // is put in it.
    host::encodeCaseKey(encoder, caseName(id)).keyed();
}

void decodeCoded(const host::Decoder& decoder, CheckersPieceId& id) {
    // Built on the first decode and then shared by later calls; initialisation of a local static
    // is thread-safe.
    static const auto names = pieceNames();
    const std::size_t index = host::decodeCaseIndex(decoder, names, "CheckersPieceId");
    host::caseDecoder(decoder, names[index]).keyed();
    id = pieceId(static_cast<int>(index));
}

void encodeCoded(host::Encoder& encoder, CheckersForcedEndingReason reason) {
    host::encodeRawIntEnum(encoder, reason);
}

void decodeCoded(const host::Decoder& decoder, CheckersForcedEndingReason& reason) {
    reason = host::decodeRawIntEnum(decoder, endings, "CheckersForcedEndingReason");
}

void encodeCoded(host::Encoder& encoder, const CheckersCreateSessionMessageData& data) {
    host::Encoder payload = host::encodeCaseKey(encoder, creationCaseNames[data.value.index()]);
    auto container = payload.keyed();
    // Only a running game carries a state; the match id is written for all three cases.
    if (const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&data.value)) {
        container.encode("state", running->state);
    }
    container.encode("matchID", data.matchId());
}

void decodeCoded(const host::Decoder& decoder, CheckersCreateSessionMessageData& data) {
    const std::size_t index =
        host::decodeCaseIndex(decoder, creationCaseNames, "CheckersCreateSessionMessageData");
    auto payload = host::caseDecoder(decoder, creationCaseNames[index]).keyed();
    switch (index) {
    case 0:
        data.value = CheckersCreateSessionMessageData::newGame{payload.decode<host::UUID>("matchID")};
        break;
    case 1: {
        auto state = payload.decode<CheckersGameStateData>("state");
        data.value = CheckersCreateSessionMessageData::runningGame{std::move(state),
                                                                   payload.decode<host::UUID>("matchID")};
        break;
    }
    // Reached for index 2, restart, as the name table has three entries.
    default:
        data.value = CheckersCreateSessionMessageData::restart{payload.decode<host::UUID>("matchID")};
        break;
    }
}

// The match id is left out of the text in all three cases.
std::string CheckersCreateSessionMessageData::classString() const {
    if (std::holds_alternative<newGame>(value))
        return "CheckersCreateSessionMessageData.newGame";
    if (std::holds_alternative<restart>(value))
        return "CheckersCreateSessionMessageData.restart";
    // The two checks above leave runningGame as the alternative held, which std::get requires.
    const CheckersGameStateData& state = std::get<runningGame>(value).state;
    std::string text = "    CheckersGameStateData(moves:\n[";
    for (std::size_t i = 0; i < state.moves.size(); ++i) {
        // The separator goes before each move except the first, so there is none after the last.
        // With no moves the brackets enclose just a line break.
        if (i > 0)
            text += ",\n";
        text += "CheckersMoveData(from: " + squareText(state.moves[i].from) +
                ", to: " + squareText(state.moves[i].to) + ")";
    }
    text += "\n],\n                          endingReason: " + endingText(state.endingReason) + ")";
    return "CheckersCreateSessionMessageData.runningGame(state: " + text + ")";
}

} // namespace checkers
