/*
 * Converts squares and promotions between enum values and text, codes them as JSON strings and
 * hashes moves and move lists. Both decoders use the text parsers here and turn an empty result
 * into a corrupted-data error. The hashes start from the same text forms and are chained, so the
 * order of fields and moves counts.
 */
#include "games/chess/rules/ChessUCIProtocol.hpp"

#include "platform/foundation/CaseTable.hpp"

#include <array>

namespace chess {

namespace {
// Indexed by the Promotion ordinal, so the entries must keep the enum's order: rook is 3 and finds
// "r".
constexpr std::array<std::string_view, 5> promotionStrings{"", "n", "b", "r", "q"};

// Mixes a value into a running hash. Shifted copies of the seed take part, so order matters: e2 to
// e4 and e4 to e2 do not collapse into one value as they would with a plain xor.
std::size_t combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}
} // namespace

std::optional<ChessUCIProtocol::GridPosition>
ChessUCIProtocol::gridPositionFromString(std::string_view text) {
    // The length test comes first, so that shorter text is never indexed.
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') {
        return std::nullopt;
    }
    // For "e4" this is 8 * 3 + 4 = 28.
    return static_cast<GridPosition>(8 * (text[1] - '1') + (text[0] - 'a'));
}

std::string ChessUCIProtocol::string(GridPosition square) {
    const int index = ordinal(square);
    // The reverse of the parser: 28 gives 28 % 8 = 4, file 'e', and 28 / 8 = 3, rank '4'.
    return {static_cast<char>('a' + index % 8), static_cast<char>('1' + index / 8)};
}

std::optional<ChessUCIProtocol::Promotion> ChessUCIProtocol::promotionFromString(std::string_view text) {
    return platform::caseNamed<Promotion>(promotionStrings, text);
}

std::string_view ChessUCIProtocol::string(Promotion promotion) {
    return promotionStrings[static_cast<std::size_t>(promotion)];
}

void encodeCoded(host::Encoder& encoder, const ChessUCIProtocol::GridPosition& square) {
    encoder.encode(ChessUCIProtocol::string(square));
}

void decodeCoded(const host::Decoder& decoder, ChessUCIProtocol::GridPosition& square) {
    const auto text = decoder.decode<std::string>();
    const auto decoded = ChessUCIProtocol::gridPositionFromString(text);
    // This must come before the dereference below, because an empty optional has no square to
    // read.
    if (!decoded) {
        decoder.throwDataCorrupted("Cannot initialize GridPosition from invalid String value " + text);
    }
    square = *decoded;
}

void encodeCoded(host::Encoder& encoder, const ChessUCIProtocol::Promotion& promotion) {
    encoder.encode(std::string(ChessUCIProtocol::string(promotion)));
}

void decodeCoded(const host::Decoder& decoder, ChessUCIProtocol::Promotion& promotion) {
    const auto text = decoder.decode<std::string>();
    const auto decoded = ChessUCIProtocol::promotionFromString(text);
    if (!decoded) {
        decoder.throwDataCorrupted("Cannot initialize Promotion from invalid String value " + text);
    }
    promotion = *decoded;
}

} // namespace chess

std::size_t std::hash<chess::ChessUCIProtocol::Move>::operator()(
    const chess::ChessUCIProtocol::Move& move) const noexcept {
    const std::hash<std::string_view> text;
    std::size_t seed = std::hash<chess::ChessUCIProtocol::GridPosition>{}(move.from);
    seed = chess::combine(seed, std::hash<chess::ChessUCIProtocol::GridPosition>{}(move.to));
    return chess::combine(seed, text(chess::ChessUCIProtocol::string(move.promotion)));
}

std::size_t
std::hash<chess::ChessUCIProtocol>::operator()(const chess::ChessUCIProtocol& list) const noexcept {
    // Starting from the length makes an empty list hash to 0.
    std::size_t seed = list.moves.size();
    for (const auto& move : list.moves) {
        seed = chess::combine(seed, std::hash<chess::ChessUCIProtocol::Move>{}(move));
    }
    return seed;
}
