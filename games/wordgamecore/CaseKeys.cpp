/*
 * Writes and reads enum-like cases as an object key, using a caller's key table whose positions
 * identify the cases. Decoding runs each key of the object through caseKeyIndex, where the table's
 * size serves as the "no match" result.
 */
#include "games/wordgamecore/CaseKeys.hpp"

#include "host/json/CaseCoding.hpp"
#include "host/text/TextTransforms.hpp"

#include <algorithm>
#include <string>

namespace wordgamecore {

namespace {
bool isAscii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
} // namespace

void encodeCaseKeyOnly(host::Encoder& encoder, std::string_view key) {
    host::encodeCaseKey(encoder, key).keyed();
}

std::size_t caseKeyIndex(std::string_view text, const std::string_view* keys, std::size_t count) {
    // Keys are stored precomposed; only non-ASCII text can need composing first.
    std::string composed;
    // The view may come to point into composed, which is therefore declared outside the if block.
    std::string_view candidate = text;
    if (!isAscii(text)) {
        composed = host::normalizedNFC(text);
        candidate = composed;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (keys[i] == candidate)
            return i;
    }
    return count;
}

std::size_t decodeCaseKeyOnly(const host::Decoder& decoder, const std::string_view* keys, std::size_t count,
                              std::string_view typeName) {
    const host::KeyedDecodingContainer object = decoder.keyed();
    std::size_t found = count;
    std::string foundKey;
    int matches = 0;
    for (const std::string& key : object.allKeys()) {
        const std::size_t index = caseKeyIndex(key, keys, count);
        if (index == count)
            continue;
        ++matches;
        found = index;
        foundKey = key;
    }
    if (matches != 1)
        decoder.throwTypeMismatch(std::string(typeName), std::string(host::invalidNumberOfKeys));
    // Looks up the spelling found in the object, which may differ from the table's; the call is
    // made only for its check.
    object.nestedKeyed(foundKey);
    return found;
}

} // namespace wordgamecore
