/*
 * Turns a piece into a letter for printing and into a dictionary and back for storage. The reader
 * validates as it goes and yields nothing as soon as a required entry is missing or wrong, so no
 * half-filled piece gets out. Writer and reader share the same key names, which must change
 * together.
 */
#include "games/chesswright/Piece.hpp"

#include <cctype>

namespace chesswright {

char typeLetter(PieceType type) {
    switch (type) {
    case PieceType::pawn:
        return 'P';
    case PieceType::rook:
        return 'R';
    case PieceType::knight:
        return 'K';
    case PieceType::bishop:
        return 'B';
    case PieceType::queen:
        return 'Q';
    case PieceType::king:
        return 'G';
    }
    // Reached only by a value outside the enumeration, such as one made by a bad cast.
    return '?';
}

char Piece::boardCharacter() const {
    char letter = typeLetter(type);
    return color == Color::black ? static_cast<char>(std::tolower(letter)) : letter;
}

Dictionary Piece::dictionaryRepresentation() const {
    Dictionary dictionary = Dictionary::object();
    dictionary["type"] = rawValue(type);
    dictionary["color"] = std::string(rawValue(color));
    // An untagged piece gets no "tag" key at all, and reading treats the missing key as no tag.
    if (tag) {
        dictionary["tag"] = *tag;
    }
    dictionary["hasMoved"] = hasMoved;
    dictionary["canBeTakenByEnPassant"] = canBeTakenByEnPassant;
    dictionary["location"] = location.dictionaryRepresentation();
    return dictionary;
}

std::optional<Piece> Piece::initWithDictionary(const Dictionary& dictionary) {
    auto rawType = dictionary::integer(dictionary, "type");
    auto type = rawType ? pieceTypeFromRawValue(*rawType) : std::nullopt;
    if (!type) {
        return std::nullopt;
    }
    auto rawColor = dictionary::text(dictionary, "color");
    auto color = rawColor ? colorFromRawValue(*rawColor) : std::nullopt;
    if (!color) {
        return std::nullopt;
    }
    std::optional<int> tag;
    // The tag is the one optional entry: a value beyond an int, say 3000000000, is dropped and the
    // piece is still read, just without identity.
    if (auto rawTag = dictionary::integer(dictionary, "tag");
        rawTag && *rawTag >= INT32_MIN && *rawTag <= INT32_MAX) {
        tag = static_cast<int>(*rawTag);
    }
    auto hasMoved = dictionary::boolean(dictionary, "hasMoved");
    auto enPassant = dictionary::boolean(dictionary, "canBeTakenByEnPassant");
    const Dictionary* location = dictionary::object(dictionary, "location");
    if (!hasMoved || !enPassant || location == nullptr) {
        return std::nullopt;
    }
    // An index of 70 passes here, so whoever places the piece must check isInBounds first.
    auto square = BoardLocation::initWithDictionary(*location);
    if (!square) {
        return std::nullopt;
    }
    Piece piece(*type, *color, tag);
    piece.hasMoved = *hasMoved;
    piece.canBeTakenByEnPassant = *enPassant;
    piece.location = *square;
    return piece;
}

Dictionary BoardLocation::dictionaryRepresentation() const {
    return Dictionary{{"index", index}};
}

// The range of the board is not checked here; an index beyond an int is not an index at all.
std::optional<BoardLocation> BoardLocation::initWithDictionary(const Dictionary& dictionary) {
    const std::optional<std::int64_t> index = dictionary::integer(dictionary, "index");
    if (!index.has_value() || index.value() < INT32_MIN || index.value() > INT32_MAX) {
        return std::nullopt;
    }
    return BoardLocation(static_cast<int>(*index));
}

} // namespace chesswright
