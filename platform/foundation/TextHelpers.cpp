#include "platform/foundation/TextHelpers.hpp"

#include "platform/foundation/FatalError.hpp"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

namespace platform {

std::vector<std::string> repeatedText(std::string_view text, std::int64_t count) {
    if (count < 0) {
        fatalError("repeatedText needs a count that is not negative");
    }
    return std::vector<std::string>(static_cast<std::size_t>(count), std::string(text));
}

std::string indented(std::int64_t count, std::string_view text) {
    if (count < 0) {
        fatalError("indented needs a count that is not negative");
    }
    const std::string prefix(static_cast<std::size_t>(count), ' ');
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            if (!result.empty()) {
                result += '\n';
            }
            result += prefix;
            result.append(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

std::vector<std::string> userPerceivedCharacters(std::string_view text) {
    std::vector<std::string> characters;
    if (text.empty()) {
        return characters;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    UBreakIterator* iterator = ubrk_open(UBRK_CHARACTER, nullptr, nullptr, 0, &status);
    if (U_SUCCESS(status)) {
        ubrk_setUText(iterator, utext, &status);
    }
    if (U_FAILURE(status)) {
        // No break rules available: fall back to one character per byte sequence start.
        ubrk_close(iterator);
        utext_close(utext);
        for (std::size_t n = 0; n < text.size();) {
            std::size_t length = 1;
            while (n + length < text.size() &&
                   (static_cast<unsigned char>(text[n + length]) & 0xC0) == 0x80) {
                ++length;
            }
            characters.emplace_back(text.substr(n, length));
            n += length;
        }
        return characters;
    }
    // With UTF-8 input, UText native indexes are byte offsets.
    int32_t start = ubrk_first(iterator);
    for (int32_t end = ubrk_next(iterator); end != UBRK_DONE; start = end, end = ubrk_next(iterator)) {
        characters.emplace_back(
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    }
    ubrk_close(iterator);
    utext_close(utext);
    return characters;
}

std::size_t userPerceivedLength(std::string_view text) {
    return userPerceivedCharacters(text).size();
}

std::string characterAtOffset(std::string_view text, std::int64_t offset) {
    const auto characters = userPerceivedCharacters(text);
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= characters.size()) {
        fatalError("characterAtOffset: offset outside the text");
    }
    return characters[static_cast<std::size_t>(offset)];
}

} // namespace platform
