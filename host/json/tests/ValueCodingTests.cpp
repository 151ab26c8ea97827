/*
 * Checks how C++ values map to coded trees and JSON, and which errors come back when a document
 * does not fit the type asked for. The types at the top cover one coding style each, and static
 * assertions settle at compile time which of them count as codable. The tests then go through
 * dictionaries, collections, enumerations, error texts and the containers used directly.
 * expectError carries the failure cases by comparing an error's kind, path and description
 * together.
 */
#include "host/json/Codable.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace valuecoding {

// Stored by number, with hearts as 0 and clubs as 3, so adding a suit anywhere but the end changes
// the meaning of stored data.
enum class Suit { hearts, spades, diamonds, clubs };
HOST_CODABLE_RAW_INT(Suit, hearts, spades, diamonds, clubs)

enum class Difficulty { easy, medium, hard };
HOST_CODABLE_RAW_STRING(Difficulty, easy, medium, hard)

enum class Category { music, sfx };
HOST_CODABLE_CASES(Category, music, sfx)

struct Cell {
    int x = 0;
    int y = 0;
    // Supplies the ordering std::set<Cell> needs; defaulting it also declares ==, which the
    // round-trip checks use.
    auto operator<=>(const Cell&) const = default;
};
HOST_CODABLE(Cell, x, y)

struct Empty {
    bool operator==(const Empty&) const = default;
};

// A struct with members and no coding of its own.
struct Uncoded {
    int x = 0;
};

// Coded only one way.
struct WriteOnly {
    int x = 0;
};
inline void encodeCoded(host::Encoder& encoder, const WriteOnly& value) {
    encoder.keyed().encode("x", value.x);
}

// What the game contract asks of its stored and sent types: a coding of their own, a
// specialisation (built-in values and containers), or no members at all.
static_assert(host::Codable<Cell> && host::Codable<Suit> && host::Codable<Category>);
static_assert(host::Codable<std::int64_t> && host::Codable<std::vector<Cell>> && host::Codable<Empty>);
// One member without a coding is enough to be refused; otherwise its data could be dropped
// silently as if the struct were Empty.
static_assert(!host::Encodable<Uncoded> && !host::Decodable<Uncoded>);
// The two directions are judged separately, so an encodeCoded overload alone does not make a type
// Codable.
static_assert(host::Encodable<WriteOnly> && !host::Decodable<WriteOnly>);

} // namespace valuecoding

namespace host {
namespace {

using namespace valuecoding;
using K = DecodingError::Kind;

// An empty path means the error lies at the top of the document.
struct Expected {
    K kind;
    std::string path;
    std::string description;
};

// T cannot be deduced and must be named by the caller. An exception other than DecodingError is
// not caught here, so it fails the whole test rather than one expectation.
template <class T> void expectError(const std::string& json, const Expected& expected) {
    try {
        (void)decodeJson<T>(json);
        ADD_FAILURE() << json << ": decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), expected.kind) << json;
        EXPECT_EQ(codingPathText(error.codingPath()), expected.path) << json;
        EXPECT_EQ(error.debugDescription(), expected.description) << json;
    }
}

TEST(ValueCoding, DictionariesByKeyType) {
    std::map<std::string, int> byText{{"b", 2}, {"a", 1}};
    EXPECT_EQ(encodeJson(byText), R"({"a":1,"b":2})");
    EXPECT_EQ(decodeJson<decltype(byText)>(encodeJson(byText)), byText);

    std::map<int, std::string> byInteger{{-1, "m"}, {10, "t"}};
    // JSON keys are strings, so integer keys are written as their decimal text; the order is still
    // the map's numeric one, -1 before 10.
    EXPECT_EQ(encodeJson(byInteger), R"({"-1":"m","10":"t"})");
    EXPECT_EQ(decodeJson<decltype(byInteger)>(encodeJson(byInteger)), byInteger);

    std::map<Category, double> byCase{{Category::music, 0.5}, {Category::sfx, 1.0}};
    // A key that does not code as a string or integer cannot be an object key, so the map becomes
    // a flat array of alternating keys and values: two entries give four elements.
    EXPECT_EQ(encodeJson(byCase), R"([{"music":{}},0.5,{"sfx":{}},1])");
    EXPECT_EQ(decodeJson<decltype(byCase)>(encodeJson(byCase)), byCase);
    // A repeated key is no error in the array form either; the later value, 0.2, wins.
    EXPECT_EQ((decodeJson<std::map<Category, double>>(R"([{"sfx":{}},0.1,{"sfx":{}},0.2])")),
              (std::map<Category, double>{{Category::sfx, 0.2}}));

    std::unordered_map<UUID, Cell> byId{{*UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), Cell{1, 2}}};
    // UUID keys take the array form even though a UUID is written as a string. One entry keeps the
    // text independent of the unordered map's iteration order.
    EXPECT_EQ(encodeJson(byId), R"(["E621E1F8-C36C-495A-93FC-0C247A3E6E5F",{"x":1,"y":2}])");
    EXPECT_EQ(decodeJson<decltype(byId)>(encodeJson(byId)), byId);
}

TEST(ValueCoding, CollectionsAndOptionals) {
    std::vector<std::optional<int>> withGaps{1, std::nullopt, 3};
    // In an array an empty optional must be written as null, or the 3 would move to index 1.
    EXPECT_EQ(encodeJson(withGaps), "[1,null,3]");
    EXPECT_EQ(decodeJson<decltype(withGaps)>("[1,null,3]"), withGaps);

    std::set<Cell> cells{{1, 2}, {0, 0}};
    EXPECT_EQ(decodeJson<std::set<Cell>>(encodeJson(cells)), cells);
    // Duplicates collapse without an error: three elements, two members.
    EXPECT_EQ(decodeJson<std::unordered_set<std::string>>(R"(["a","b","a"])").size(), 2u);

    std::array<int, 3> vector3{1, 2, 3};
    EXPECT_EQ(encodeJson(vector3), "[1,2,3]");
    EXPECT_EQ((decodeJson<std::array<int, 3>>("[1,2,3]")), vector3);

    // Bytes are written as Base64, not as an array of numbers: 01 02 03 splits into the six-bit
    // groups 0, 16, 8, 3, which are A, Q, I, D.
    EXPECT_EQ(encodeJson(Bytes{1, 2, 3}), R"("AQID")");
    CodingValue literals;
    // The encoder writes straight into the tree it is given, so the tree must outlive it and no
    // closing step is needed before writeJson.
    Encoder literalEncoder(literals);
    auto keyed = literalEncoder.keyed();
    // A string literal also converts to bool in C++; this pins that it is coded as text.
    keyed.encode("literal", "text");
    keyed.encode("view", std::string_view("view"));
    EXPECT_EQ(writeJson(literals), R"({"literal":"text","view":"view"})");
    EXPECT_EQ(encodeJson(Empty{}), "{}");
    // With no members to fill, unknown keys are ignored, but the document is still an object.
    EXPECT_EQ(decodeJson<Empty>(R"({"anything":1})"), Empty{});
    EXPECT_EQ(decodeJson<CodingValue>(R"({"a":[1,"x"]})"), readJson(R"({"a":[1,"x"]})"));
}

TEST(ValueCoding, EnumerationForms) {
    EXPECT_EQ(encodeJson(Suit::clubs), "3");
    EXPECT_EQ(decodeJson<Suit>("1"), Suit::spades);
    EXPECT_EQ(encodeJson(Difficulty::medium), R"("medium")");
    EXPECT_EQ(decodeJson<Difficulty>(R"("hard")"), Difficulty::hard);
    EXPECT_EQ(encodeJson(Category::sfx), R"({"sfx":{}})");
    // The cast itself is valid, as a scoped enum can hold any int, but 7 matches no listed case
    // and so has no name to write.
    EXPECT_THROW((void)encodeJson(static_cast<Category>(7)), EncodingError);
}

TEST(ValueCoding, ErrorsCarryTheStandardTextsAndPaths) {
    // 4 is one past clubs. The JSON is well formed and of the right type, so this is bad data
    // rather than a type mismatch.
    expectError<Suit>("4", {K::dataCorrupted, "", "Cannot initialize Suit from invalid Int value 4"});
    // Case names match exactly: "Easy" is not easy.
    expectError<Difficulty>(
        R"("Easy")", {K::dataCorrupted, "", "Cannot initialize Difficulty from invalid String value Easy"});
    expectError<std::int8_t>("300", {K::dataCorrupted, "", "Parsed JSON number <300> does not fit in Int8."});
    expectError<std::uint8_t>("-1", {K::dataCorrupted, "", "Parsed JSON number <-1> does not fit in UInt8."});
    expectError<int>("1.5", {K::dataCorrupted, "", "Parsed JSON number <1.5> does not fit in Int."});
    // One above the largest signed 64-bit value. The message says Int for std::int64_t as well as
    // for int.
    expectError<std::int64_t>(
        "9223372036854775808",
        {K::dataCorrupted, "", "Parsed JSON number <9223372036854775808> does not fit in Int."});
    // The number in the message is formatted again, so 1e300 appears as 1e+300; the largest float
    // is about 3.4e38.
    expectError<float>("1e300", {K::dataCorrupted, "", "Parsed JSON number <1e+300> does not fit in Float."});
    // Numbers and booleans never stand in for each other, as this and the next case show.
    expectError<bool>("1", {K::typeMismatch, "", "Expected to decode Bool but found a number instead."});
    expectError<int>("true", {K::typeMismatch, "", "Expected to decode Int but found bool instead."});
    // null has its own error kind: a missing value, not a value of the wrong type.
    expectError<std::string>(
        "null", {K::valueNotFound, "", "Cannot get value of type String -- found null value instead"});
    expectError<std::vector<int>>(
        "[1,\"2\"]", {K::typeMismatch, "Index 1", "Expected to decode Int but found a string instead."});
    expectError<std::vector<int>>(
        "{}", {K::typeMismatch, "", "Expected to decode Array<Any> but found a dictionary instead."});
    // Asking for a container words the null error differently from asking for a single value.
    expectError<std::vector<int>>(
        "null", {K::valueNotFound, "", "Cannot get unkeyed decoding container -- found null value instead"});
    expectError<Cell>("[]", {K::typeMismatch, "",
                             "Expected to decode Dictionary<String, Any> but found an array instead."});
    // A key that is present but null is blamed by name, so the path ends in x.
    expectError<Cell>(R"({"x":null,"y":1})",
                      {K::valueNotFound, "x", "Cannot get value of type Int -- found null value instead"});
    // A key that is absent cannot be part of the path, which stops at the object that lacks it;
    // the description names y.
    expectError<std::map<std::string, Cell>>(
        R"({"home":{"x":1}})",
        {K::keyNotFound, "home",
         R"(No value associated with key CodingKeys(stringValue: "y", intValue: nil) ("y").)"});
    // Keys and values must come in pairs, so the count is checked; a lone key gives a length of 1.
    expectError<std::map<Category, int>>(
        R"([{"music":{}}])",
        {K::dataCorrupted, "",
         "Expected collection of key-value pairs; encountered odd-length array instead."});
    // Here the path includes the offending key, since the key itself is what failed to convert.
    expectError<std::map<int, int>>(R"({"x":1})",
                                    {K::typeMismatch, "x", "Expected Int key but found String key instead."});
    // A fixed-size array needs exactly its own length; it is not filled up with defaults.
    expectError<std::array<int, 3>>("[1,2]", {K::dataCorrupted, "", "Expected 3 elements but found 2."});
    // The type is right, a string, but its content is not, hence dataCorrupted; the date below
    // fails earlier, because dates are numbers.
    expectError<UUID>(R"("not-a-uuid")",
                      {K::dataCorrupted, "", "Attempted to decode UUID from invalid UUID string."});
    expectError<Date>(R"("2024-01-01")",
                      {K::typeMismatch, "", "Expected to decode Date but found a string instead."});
}

TEST(ValueCoding, UnkeyedContainerPastItsEnd) {
    // The tree needs a name of its own: the container still reads from it after the temporary
    // Decoder is gone.
    CodingValue tree = readJson("[1]");
    auto container = Decoder(tree).unkeyed();
    // Each decode moves the container on by one element, so the second call is already past the
    // end.
    EXPECT_EQ(container.decode<int>(), 1);
    try {
        (void)container.decode<int>();
        ADD_FAILURE() << "read past the end";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), K::valueNotFound);
        EXPECT_EQ(error.debugDescription(), "Unkeyed container is at end.");
        // Stops the test here if the path is empty, since indexing it below would then be
        // undefined.
        ASSERT_EQ(error.codingPath().size(), 1u);
        // The path names the position that was asked for, 1, although no element exists there.
        EXPECT_EQ(error.codingPath()[0], CodingKey::index(1));
    }
}

TEST(ValueCoding, TreeKeepsNumberWidthsForFixedWidthBackEnds) {
    // One member per number kind, so that each width can be read back from the tree after
    // encoding.
    struct Widths {
        std::int8_t a = 1;
        std::uint16_t b = 2;
        int c = 3;
        std::int64_t d = 4;
        float e = 0.5f;
    };
    CodingValue tree = CodingValue::object();
    Encoder encoder(tree);
    auto container = encoder.keyed();
    Widths w;
    container.encode("a", w.a);
    container.encode("b", w.b);
    container.encode("c", w.c);
    container.encode("d", w.d);
    container.encode("e", w.e);
    // JSON text has no number widths, so this looks at the tree: a back end with fixed-width
    // fields relies on bits() and kind() to tell an int8 from an int.
    EXPECT_EQ(tree.find("a")->bits(), 8);
    EXPECT_EQ(tree.find("b")->kind(), CodingValue::Kind::unsignedInteger);
    EXPECT_EQ(tree.find("b")->bits(), 16);
    EXPECT_EQ(tree.find("c")->bits(), 32);
    EXPECT_EQ(tree.find("d")->bits(), 64);
    EXPECT_EQ(tree.find("e")->bits(), 32);
    // Bytes and dates also keep their own kinds in the tree; they become a string and a number
    // only when JSON is written.
    EXPECT_EQ(encodeToValue(Bytes{1}).kind(), CodingValue::Kind::data);
    EXPECT_EQ(encodeToValue(Date{1}).kind(), CodingValue::Kind::date);
}

TEST(ValueCoding, NestedContainersStayValidWhileTheirParentGrows) {
    CodingValue tree;
    Encoder encoder(tree);
    auto outer = encoder.keyed();
    // Made before the loop on purpose: the handle must still refer to its list after the parent
    // gains 100 more entries, which a plain pointer into growing storage would not.
    auto list = outer.nestedUnkeyed("list");
    for (int i = 0; i < 100; ++i) {
        outer.encode("k" + std::to_string(i), i); // grows the parent after the nested one was made
    }
    // Written through the old handle; the checks below look the list up afresh, so a write that
    // landed elsewhere would show.
    list.encode(7);
    EXPECT_EQ(tree.find("list")->size(), 1u);
    EXPECT_EQ(writeJson(*tree.find("list")), "[7]");
}

} // namespace
} // namespace host
