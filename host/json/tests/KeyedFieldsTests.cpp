/*
 * Exercises two constexpr tables that give C++ types a coded form whose names differ from the C++
 * ones. seatFields pairs keys with member pointers, and changeCases pairs case names with a
 * variant's alternatives. The encodeCoded and decodeCoded overloads forward to these tables, and
 * encodeJson and decodeJson reach them through the type being coded, so the overloads belong in
 * that type's namespace.
 */
#include "host/json/Codable.hpp"
#include "host/json/KeyedFields.hpp"
#include "host/json/NamedCases.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace keyedfields {
namespace {

// A record stored under keys of its own, one of them optional.
struct Seat {
    std::string name;
    std::int64_t number = 0;
    // When empty, the key is left out rather than written as null, and a document without it is
    // accepted.
    std::optional<std::string> note;
    friend bool operator==(const Seat&, const Seat&) = default;
};

// List order matters twice: it is the order keys are written in and the order they are checked
// when reading.
constexpr host::KeyedFields seatFields{host::keyedField("Name", &Seat::name),
                                       host::keyedField("seatNumber", &Seat::number),
                                       host::keyedField("note", &Seat::note)};

void encodeCoded(host::Encoder& encoder, const Seat& seat) {
    seatFields.encode(encoder, seat);
}
void decodeCoded(const host::Decoder& decoder, Seat& seat) {
    seatFields.decode(decoder, seat);
}

// A change whose case structs are not named as its cases.
struct Change {
    struct Rename {
        std::string _0;
        friend bool operator==(const Rename&, const Rename&) = default;
    };
    struct Clear {
        friend bool operator==(const Clear&, const Clear&) = default;
    };
    // Alternatives pair with the names in changeCases by position: index 0, Rename, is "rename".
    // Reordering one list alone would write a case under the other's name.
    std::variant<Rename, Clear> value;
    friend bool operator==(const Change&, const Change&) = default;
};
HOST_CODABLE(Change::Rename, _0)

constexpr host::NamedCases<2> changeCases{"Change", {"rename", "clear"}};

void encodeCoded(host::Encoder& encoder, const Change& change) {
    changeCases.encode(encoder, change.value);
}
void decodeCoded(const host::Decoder& decoder, Change& change) {
    changeCases.decode(decoder, change.value);
}

using host::testing::decodeError;

TEST(KeyedFields, WritesAndReadsEachMemberUnderItsKeyInTheListedOrder) {
    const Seat seat{"Ann", 2, std::nullopt};
    EXPECT_EQ(host::encodeJson(seat), R"({"Name":"Ann","seatNumber":2})");
    // Document order is free and the unknown key "other" is ignored.
    EXPECT_EQ(host::decodeJson<Seat>(R"({"seatNumber":3,"Name":"Bo","note":"late","other":1})"),
              (Seat{"Bo", 3, "late"}));
    // Both keys are wrong; the first listed is the one reported.
    EXPECT_EQ(decodeError<Seat>(R"({"Name":1,"seatNumber":"two"})"),
              host::testing::decodeError<Seat>(R"({"Name":1,"seatNumber":2})"));
    EXPECT_NE(decodeError<Seat>(R"({"name":"Ann","seatNumber":2})"), "decoded")
        << "the member's own name is not its key";
}

TEST(NamedCases, CodesEachCaseUnderItsOwnName) {
    EXPECT_EQ(host::encodeJson(Change{Change::Rename{"Cy"}}), R"({"rename":{"_0":"Cy"}})");
    EXPECT_EQ(host::decodeJson<Change>(R"({"clear":{}})"), Change{Change::Clear{}});
    // A change is exactly one case, so two case keys are refused even though both are known.
    EXPECT_EQ(decodeError<Change>(R"({"rename":{"_0":"Cy"},"clear":{}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_NE(decodeError<Change>(R"({"Rename":{"_0":"Cy"}})"), "decoded")
        << "the struct's name is not its case";
}

} // namespace
} // namespace keyedfields
