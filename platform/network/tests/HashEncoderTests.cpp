/*
 * Checks HashEncoder against fingerprints worked out by hand. A value is first turned into a
 * CodingValue tree, the tree is flattened into components of path, bytes and text, and the
 * components' bytes are hashed in path order. Some tests inspect the component list, others
 * compare the final fingerprint with expectedFingerprint over a literal byte list. Together they
 * pin the byte layout, so a change in sort order, number width or nil handling shows up here.
 */
#include "platform/network/HashEncoder.hpp"

#include "host/crypto/Sha256.hpp"
#include "host/json/CodableMacros.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fingerprint of bytes fed to SHA-256 directly: what the encoder must arrive at.
std::uint64_t expectedFingerprint(const Bytes& bytes) {
    const auto digest = host::Sha256::hash(std::span<const std::uint8_t>(bytes));
    std::uint64_t result = 0;
    // Digest byte 7 goes in first and is shifted up by each later one, so byte 0 ends lowest: e3
    // b0 c4 42 98 fc 1c 14 gives 0x141cfc9842c4b0e3. This reads the first eight bytes as
    // little-endian on any host.
    for (int i = 7; i >= 0; --i)
        result = (result << 8) | digest[static_cast<std::size_t>(i)];
    return result;
}

struct IntThenBool {
    std::int64_t a = 1;
    bool b = true;
};
HOST_CODABLE(IntThenBool, a, b)

struct RenamedIntThenBool {
    std::int64_t c = 1;
    bool d = true;
};
HOST_CODABLE(RenamedIntThenBool, c, d)

struct BoolSortsFirst {
    // Declared z before y, so declaration order and path order disagree; only sorting by path puts
    // the bool's byte first.
    std::int64_t z = 1;
    bool y = true;
};
HOST_CODABLE(BoolSortsFirst, z, y)

struct WithOptional {
    std::optional<std::int64_t> maybe;
    std::int8_t small = -2;
};
HOST_CODABLE(WithOptional, maybe, small)

struct TwoStrings {
    std::string x;
    std::string y;
};
HOST_CODABLE(TwoStrings, x, y)

struct Widths {
    std::int16_t i16 = -2;
    std::uint32_t u32 = 7;
    float f = 1.5f;
    double d = -0.25;
    host::Bytes data{9, 8};
    host::Date date{2.0};
};
HOST_CODABLE(Widths, i16, u32, f, d, data, date)

TEST(HashEncoder, FingerprintsTheKnownDigests) {
    const HashEncoder encoder;
    // Nothing to hash: the empty input's digest e3 b0 c4 42 98 fc 1c 14.
    EXPECT_EQ(encoder.encode(host::CodingValue::object()), 0x141cfc9842c4b0e3ULL);
    // "abc": digest ba 78 16 bf 8f 01 cf ea.
    EXPECT_EQ(encoder.encode(std::string("abc")), 0xeacf018fbf1678baULL);
}

TEST(HashEncoder, OrdersByPathAndHashesOnlyTheBytes) {
    const HashEncoder encoder;
    const Bytes intThenBool = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(encoder.encode(IntThenBool{}), expectedFingerprint(intThenBool));
    // The names c and d differ from a and b but sort the same way, so equal fingerprints show that
    // paths decide the order and are not hashed themselves.
    EXPECT_EQ(encoder.encode(RenamedIntThenBool{}), encoder.encode(IntThenBool{}));
    const Bytes boolThenInt = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(encoder.encode(BoolSortsFirst{}), expectedFingerprint(boolThenInt));

    // No lengths, separators or kind marks.
    EXPECT_EQ(encoder.encode(TwoStrings{"ab", "c"}), encoder.encode(TwoStrings{"a", "bc"}));
    // Both are the single byte 01, so the type leaves no trace in the hash.
    EXPECT_EQ(encoder.encode(std::int8_t{1}), encoder.encode(true));
}

TEST(HashEncoder, ArrayIndexesSortAsText) {
    // Eleven elements are the fewest that yield a two-digit index, where text order and numeric
    // order part: "x.10" falls between "x.1" and "x.2".
    std::vector<std::int8_t> values(11);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int8_t>(i);
    host::CodingValue tree = host::CodingValue::object();
    tree.set("x", host::encodeToValue(values));
    const auto components = HashEncoder::components(tree);
    std::vector<std::string> paths;
    for (const auto& c : components)
        paths.push_back(c.codingPath);
    EXPECT_EQ(paths, (std::vector<std::string>{"x.0", "x.1", "x.10", "x.2", "x.3", "x.4", "x.5", "x.6", "x.7",
                                               "x.8", "x.9"}));
    // The value travels with its path: third place holds element 10, not element 2.
    EXPECT_EQ(components[2].value, Bytes{10});
}

TEST(HashEncoder, AbsentOptionalsLeaveNothingAndNilLeavesTheLargestInteger) {
    const auto components = HashEncoder::components(host::encodeToValue(WithOptional{}));
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0], (HashComponent{"small", {0xFE}, "-2"}));

    // A bare nil at the root does leave a component, with an empty path and the bytes of
    // 0x7FFFFFFFFFFFFFFF, lowest first.
    const auto nil = HashEncoder::components(host::CodingValue());
    ASSERT_EQ(nil.size(), 1u);
    EXPECT_EQ(nil[0], (HashComponent{"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "nil"}));
    EXPECT_EQ(HashEncoder().encode(std::optional<int>()), expectedFingerprint(nil[0].value));
}

TEST(HashEncoder, NumbersKeepTheirWidthAndBytesAndDatesEncodeAsThemselves) {
    const auto components = HashEncoder::components(host::encodeToValue(Widths{}));
    // Listed in path order, not declaration order. Bytes are little-endian at the declared width:
    // 1.5f is 0x3FC00000, so 00 00 C0 3F, and the int16 -2 is FE FF. The date has the eight bytes
    // of the double 2.0.
    std::vector<HashComponent> expected = {
        {"d", {0, 0, 0, 0, 0, 0, 0xD0, 0xBF}, "-0.25"},
        {"data.0", {9}, "9"},
        {"data.1", {8}, "8"},
        {"date", {0, 0, 0, 0, 0, 0, 0, 0x40}, "2"},
        {"f", {0, 0, 0xC0, 0x3F}, "1.5"},
        {"i16", {0xFE, 0xFF}, "-2"},
        {"u32", {7, 0, 0, 0}, "7"},
    };
    EXPECT_EQ(components, expected);
}

TEST(HashEncoder, EqualPathsKeepTheirOrderAndEqualValuesAgree) {
    // A parsed document may repeat a key: both members stay, in their order.
    host::CodingValue tree = host::CodingValue::object();
    // "b" goes in before "a" so that a sort which broke ties by value, or was not stable, would
    // hash "ab" and fail.
    tree.appendMember("k", host::CodingValue::string("b"));
    tree.appendMember("k", host::CodingValue::string("a"));
    const auto components = HashEncoder::components(tree);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].stringValue, "b");
    EXPECT_EQ(components[1].stringValue, "a");
    EXPECT_EQ(HashEncoder::fingerprint(tree), expectedFingerprint(Bytes{'b', 'a'}));
}

} // namespace
} // namespace platform
