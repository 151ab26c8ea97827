/*
 * Translates between bytes and padded Base64 text, three bytes to four characters. Encoding reads
 * the alphabet directly; decoding uses a reverse table built from it at compile time, so the two
 * cannot disagree. Both base64Encode overloads share one routine.
 */
#include "host/json/Base64.hpp"

#include <array>

namespace host {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    // -1 marks a character outside the alphabet. "=" is one of these, so the decoder has to accept
    // padding separately.
    for (auto& v : table) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = i;
    }
    return table;
}

constexpr auto reverse = makeReverse();

std::string encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for sizes 0 and 1. "Man" is
    // 0x4D616E, split into 19, 22, 5, 46: "TWFu".
    for (; i + 2 < size; i += 3) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out.push_back(alphabet[(v >> 6) & 63]);
        out.push_back(alphabet[v & 63]);
    }
    // One byte left: "M" becomes 0x4D0000, whose top two groups are 19 and 16, giving "TQ==".
    if (i + 1 == size) {
        std::uint32_t v = data[i] << 16;
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out += "==";
    } else if (i + 2 == size) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out.push_back(alphabet[(v >> 18) & 63]);
        out.push_back(alphabet[(v >> 12) & 63]);
        out.push_back(alphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

} // namespace

std::string base64Encode(const Bytes& bytes) {
    return encode(bytes.data(), bytes.size());
}

std::string base64Encode(std::string_view bytes) {
    return encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<Bytes> base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty buffer, not to nothing.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    }
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int d;
            // Padding counts just in the last positions of the last group. In "T===" the second
            // character is at j = 1, below 4 - 2, so it goes to the table and is refused.
            if (last && c == '=' && j >= 4 - padding) {
                d = 0;
            } else {
                // The cast keeps characters above 127 from becoming negative indexes.
                d = reverse[static_cast<unsigned char>(c)];
                if (d < 0) {
                    return std::nullopt;
                }
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // "TQ==" has padding 2, so its group yields the single byte 0x4D.
        if (!(last && padding == 2)) {
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        if (!(last && padding >= 1)) {
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return out;
}

} // namespace host
