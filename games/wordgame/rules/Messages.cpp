/*
 * Compiles the coding of both session messages and answers questions that depend on which language
 * case a message holds. The position of the held case is the key to its language, through a table
 * in case order.
 */
#include "games/wordgame/rules/Messages.hpp"

namespace wordgame {

namespace {
// The message cases' languages, in case order.
constexpr std::array<Language, 6> caseLanguages{Language::americanEnglish, Language::german,
                                                Language::spanish,         Language::italian,
                                                Language::french,          Language::swedish};

// The coding of the two messages, which the functions below call.
namespace coding {
// These generated functions take the same arguments as the public ones below, so they sit in a
// namespace of their own.
HOST_CODABLE_VARIANT(CreateMessage, value, english, german, spanish, italian, french, swedish)
HOST_CODABLE_VARIANT(UpdateMessage, value, english, german, spanish, italian, french, swedish)
} // namespace coding

} // namespace

void encodeCoded(host::Encoder& encoder, const CreateMessage& message) {
    // The qualifier matters: a plain encodeCoded here would find this very function and call
    // itself without end.
    coding::encodeCoded(encoder, message);
}
void decodeCoded(const host::Decoder& decoder, CreateMessage& message) {
    coding::decodeCoded(decoder, message);
}
void encodeCoded(host::Encoder& encoder, const UpdateMessage& message) {
    coding::encodeCoded(encoder, message);
}
void decodeCoded(const host::Decoder& decoder, UpdateMessage& message) {
    coding::decodeCoded(decoder, message);
}

Language CreateMessage::language() const {
    // The position cannot be cast to Language, as the orders differ: case 3 is Italian, while the
    // enumerator with value 3 is French.
    return caseLanguages[value.index()];
}

Language UpdateMessage::language() const {
    return caseLanguages[value.index()];
}

wordgamecore::AllLanguageState CreateMessage::allLanguageState() const {
    return std::visit([](const auto& payload) { return wordgamecore::allLanguageState(payload._0); }, value);
}

} // namespace wordgame
