#pragma once

// The word game's session messages: the creation message carries a whole state, the update
// message one action with the state it was taken on. One case per language, in the order
// english, german, spanish, italian, french, swedish (not the order of Language).

#include "games/wordgame/rules/Language.hpp"

#include "games/wordgamecore/Action.hpp"
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/State.hpp"

#include "host/json/Codable.hpp"

#include <variant>

namespace wordgame {

template <wordgamecore::Letter L> struct CreatePayload {
    wordgamecore::State<L> _0;
    friend bool operator==(const CreatePayload&, const CreatePayload&) = default;
};
template <wordgamecore::Letter L> void encodeCoded(host::Encoder& encoder, const CreatePayload<L>& p) {
    encoder.keyed().encode("_0", p._0);
}
template <wordgamecore::Letter L> void decodeCoded(const host::Decoder& decoder, CreatePayload<L>& p) {
    p._0 = decoder.keyed().template decode<wordgamecore::State<L>>("_0");
}

template <wordgamecore::Letter L> struct UpdatePayload {
    wordgamecore::Action<L> _0;
    wordgamecore::State<L> _1;
};
template <wordgamecore::Letter L> void encodeCoded(host::Encoder& encoder, const UpdatePayload<L>& p) {
    auto object = encoder.keyed();
    object.encode("_0", p._0);
    object.encode("_1", p._1);
}
template <wordgamecore::Letter L> void decodeCoded(const host::Decoder& decoder, UpdatePayload<L>& p) {
    const auto object = decoder.keyed();
    p._0 = object.template decode<wordgamecore::Action<L>>("_0");
    p._1 = object.template decode<wordgamecore::State<L>>("_1");
}

// The cases of a message, one for each language: `Payload` of that language's letters, named
// after the language and listed in the coded order.
template <template <class> class Payload> struct LanguageCases {
    using english = Payload<wordgamecore::EnglishLetter>;
    using german = Payload<wordgamecore::GermanLetter>;
    using spanish = Payload<wordgamecore::SpanishLetter>;
    using italian = Payload<wordgamecore::ItalianLetter>;
    using french = Payload<wordgamecore::FrenchLetter>;
    using swedish = Payload<wordgamecore::SwedishLetter>;
    using Cases = std::variant<english, german, spanish, italian, french, swedish>;

    friend bool operator==(const LanguageCases&, const LanguageCases&) = default;
};

struct CreateMessage : LanguageCases<CreatePayload> {
    Cases value;

    template <wordgamecore::Letter L> static CreateMessage of(wordgamecore::State<L> state) {
        return {{}, CreatePayload<L>{std::move(state)}};
    }
    Language language() const;
    wordgamecore::AllLanguageState allLanguageState() const;
    std::int64_t totalWordCount() const { return allLanguageState().totalWordCount(); }
    std::vector<std::string> normalLetterTexts() const { return allLanguageState().normalLetterTexts; }
    std::vector<std::string> mustUseLetterTexts() const { return allLanguageState().mustUseLetterTexts; }
    friend bool operator==(const CreateMessage&, const CreateMessage&) = default;
};
// Coded as a tagged variant of its cases. Compiled once, in Messages.cpp: coding six languages'
// states made every unit that includes this header heavy to compile.
void encodeCoded(host::Encoder& encoder, const CreateMessage& message);
void decodeCoded(const host::Decoder& decoder, CreateMessage& message);

struct UpdateMessage : LanguageCases<UpdatePayload> {
    Cases value;

    template <wordgamecore::Letter L>
    static UpdateMessage of(wordgamecore::Action<L> action, wordgamecore::State<L> state) {
        return {{}, UpdatePayload<L>{std::move(action), std::move(state)}};
    }
    Language language() const;
};
// Coded as a tagged variant of its cases, compiled once as well.
void encodeCoded(host::Encoder& encoder, const UpdateMessage& message);
void decodeCoded(const host::Decoder& decoder, UpdateMessage& message);

} // namespace wordgame
