/*
 * Small text utilities that repeat, indent and split UTF-8 text, counting characters as grapheme
 * clusters and stopping the program on arguments outside their range.
 */
#include "platform/foundation/TextHelpers.hpp"

#include "platform/foundation/FatalError.hpp"

#include "host/text/TextTransforms.hpp"

#include <memory>

namespace platform {

std::vector<std::string> repeatedText(std::string_view text, std::int64_t count) {
    // Checked before the cast to an unsigned size, which would turn -1 into an enormous count.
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
    // The last line ends at text.size(), so start then becomes size + 1 and ends the loop. With
    // count 2, "a\n\nb" gives "  a\n  b".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            // The line feed goes before every kept line but the first, so dropped lines leave no
            // stray separators.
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
    return host::graphemeClusters(text);
}

std::size_t userPerceivedLength(std::string_view text) {
    return host::graphemeCount(text);
}

std::string characterAtOffset(std::string_view text, std::int64_t offset) {
    // The whole text is split on each call; a loop over all offsets is cheaper with one
    // userPerceivedCharacters() result.
    const auto characters = userPerceivedCharacters(text);
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= characters.size()) {
        fatalError("characterAtOffset: offset outside the text");
    }
    return characters[static_cast<std::size_t>(offset)];
}

} // namespace platform
