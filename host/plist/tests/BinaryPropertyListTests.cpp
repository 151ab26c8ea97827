/*
 * Checks the encoder and decoder in three ways: round trips of value trees, hand-damaged bytes
 * that must end in a DecodingError, and exchange of files with Python's plistlib. One sample tree
 * feeds both the round trip and the damage tests, so its encoding has to decode before the
 * refusals mean anything. The Python tests pass data through files in a temporary folder and are
 * skipped where python3 cannot import plistlib.
 */
#include "host/plist/BinaryPropertyList.hpp"

#include "host/json/CodingError.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace host {
namespace {

// Values are picked at the edges of the format. An object's marker byte holds counts up to 14, so
// the 20 slots, the 300-character text and its long key all need a separate count, and 300 does
// not fit in one byte.
CodingValue sample() {
    CodingValue root = CodingValue::object();
    root.set("data", CodingValue::data(Bytes{0, 1, 2, 254, 255}));
    root.set("emptyData", CodingValue::data(Bytes{}));
    root.set("dataVersion", CodingValue::signedInteger(515));
    root.set("negative", CodingValue::signedInteger(-2));
    root.set("min", CodingValue::signedInteger(std::numeric_limits<std::int64_t>::min()));
    root.set("max", CodingValue::signedInteger(std::numeric_limits<std::int64_t>::max()));
    // Above the signed 64-bit maximum, so reading it back as a signed number would break equality.
    root.set("huge", CodingValue::unsignedInteger(std::numeric_limits<std::uint64_t>::max()));
    root.set("pi", CodingValue::real(3.25));
    root.set("flag", CodingValue::boolean(true));
    root.set("off", CodingValue::boolean(false));
    root.set("when", CodingValue::date(Date{7.5}));
    root.set("ascii", CodingValue::string("autoSave"));
    // The last character lies outside the 16-bit range, so in the format's UTF-16 strings it takes
    // two units, a surrogate pair.
    root.set("unicode", CodingValue::string("Zoë \xF0\x9F\x92\xAF"));
    root.set("long text over fifteen characters", CodingValue::string(std::string(300, 'x')));
    // The reference points into root, so the list is filled before root is given another key.
    CodingValue& list = root.set("playerSlots", CodingValue::array());
    for (int i = 0; i < 20; ++i) {
        CodingValue slot = CodingValue::object();
        slot.set("empty", CodingValue::object());
        list.append(std::move(slot));
    }
    root.set("nothing", CodingValue());
    return root;
}

TEST(BinaryPropertyList, RoundTripsEveryKindOfValue) {
    const CodingValue value = sample();
    const Bytes bytes = encodeBinaryPropertyList(value);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "bplist00");
    EXPECT_EQ(decodeBinaryPropertyList(bytes), value);
}

// The numbers all differ, so even an encoder that shares equal objects has 70000 of them plus the
// array. That is past 65535, the highest index a two-byte reference can hold.
TEST(BinaryPropertyList, ManyObjectsUseWiderReferences) {
    CodingValue list = CodingValue::array();
    for (int i = 0; i < 70000; ++i)
        list.append(CodingValue::signedInteger(i));
    EXPECT_EQ(decodeBinaryPropertyList(encodeBinaryPropertyList(list)), list);
}

TEST(BinaryPropertyList, MalformedBytesAreRefusedWithADecodingError) {
    const Bytes good = encodeBinaryPropertyList(sample());
    std::vector<Bytes> cases;
    cases.push_back({});
    cases.push_back(Bytes(good.begin(), good.begin() + 8));
    cases.push_back(Bytes(good.begin(), good.end() - 1));
    Bytes badMagic = good;
    badMagic[7] = '1';
    cases.push_back(badMagic);
    Bytes badTop = good;
    // The file ends in a 32-byte trailer whose last 24 bytes are three big-endian numbers: object
    // count, top object and offset table position. The ninth byte from the end is thus the lowest
    // byte of the top object index. The index becomes at least 255, while the sample has at most
    // 93 objects.
    badTop[good.size() - 9] = 0xFF; // top object beyond the count
    cases.push_back(badTop);
    Bytes badTable = good;
    badTable[good.size() - 1] = 0x02; // offset table inside the header
    cases.push_back(badTable);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Caught by hand instead of with EXPECT_THROW, because the kind and the message are
        // checked too.
        try {
            decodeBinaryPropertyList(cases[i]);
            ADD_FAILURE() << "case " << i << " was accepted";
        } catch (const DecodingError& e) {
            EXPECT_EQ(e.kind(), DecodingError::Kind::dataCorrupted) << i;
            EXPECT_EQ(e.debugDescription(), "The given data was not a valid property list.");
        }
    }
}

TEST(BinaryPropertyList, ADateThatIsNotAFiniteNumberIsRefused) {
    // Such a date would not read back equal to itself, and no clock gives one.
    for (const double seconds :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        CodingValue root = CodingValue::object();
        root.set("when", CodingValue::date(Date{seconds}));
        // Encoding and decoding share one expression, so a refusal by either side satisfies the
        // test.
        EXPECT_THROW(decodeBinaryPropertyList(encodeBinaryPropertyList(root)), DecodingError) << seconds;
    }
}

TEST(BinaryPropertyList, EveryTruncationAndByteFlipFailsCleanly) {
    const Bytes good = encodeBinaryPropertyList(sample());
    // Cuts at 0, 7, 14 and so on; each loses at least the last byte of the trailer, which is
    // located from the end of the file.
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        EXPECT_THROW(decodeBinaryPropertyList(Bytes(good.begin(), good.begin() + static_cast<long>(cut))),
                     DecodingError);
    }
    // Starts after the eight magic bytes, so damage reaches the objects, the offset table and the
    // trailer. A flip may still give a valid list, as when a data byte 1 becomes 0xA4, so success
    // is accepted as well. What fails here is a crash or another type of exception.
    for (std::size_t at = 8; at < good.size(); ++at) {
        Bytes flipped = good;
        flipped[at] ^= 0xA5;
        try {
            decodeBinaryPropertyList(flipped);
        } catch (const DecodingError&) {
        }
    }
}

TEST(BinaryPropertyList, ReferenceCycleIsRefused) {
    // bplist00, object 0: array of one element referring to itself.
    Bytes bytes{'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xA1, 0x00};
    // The table starts at 10: eight header bytes, then the marker 0xA1 (array, one element) and
    // its reference 0x00.
    const std::size_t table = bytes.size();
    bytes.push_back(8); // offset of object 0
    // Six filler bytes bring the trailer to 32: 6, two size bytes, then three numbers of 8 bytes.
    for (int i = 0; i < 6; ++i)
        bytes.push_back(0);
    bytes.push_back(1); // offset size
    bytes.push_back(1); // reference size
    // Object count 1, top object 0 and table position 10, written highest byte first. All of these
    // are in range, so the cycle is the only reason to refuse the bytes.
    for (std::uint64_t v : {std::uint64_t{1}, std::uint64_t{0}, std::uint64_t{table}}) {
        for (int i = 7; i >= 0; --i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    EXPECT_THROW(decodeBinaryPropertyList(bytes), DecodingError);
}

// The output must be what other property-list readers accept.
class PythonPlistlib : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so a machine without python3 reports
    // skipped tests, not failures.
    void SetUp() override {
        if (std::system("python3 -c 'import plistlib' > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "python3 not present";
    }

    // Runs a script and returns what it printed to standard output. A script that raises exits
    // with a nonzero status, which fails the test at pclose even if the caller ignores the text.
    std::string run(const std::string& script) {
        const auto scriptPath = dir_ / "script.py";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(scriptPath) << script;
        std::string output;
        FILE* pipe = popen(("python3 " + scriptPath.string()).c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0);
        return output;
    }

    // The framework builds a new fixture for each test, so script.py and the list files belong to
    // one test.
    host::testing::TemporaryFolder dir_{"playden-plist"};
};

TEST_F(PythonPlistlib, ReadsWhatWeWrite) {
    CodingValue value = CodingValue::object();
    value.set("data", CodingValue::data(Bytes{0, 1, 2, 254, 255}));
    value.set("dataVersion", CodingValue::signedInteger(515));
    value.set("negative", CodingValue::signedInteger(-2));
    // Needs more than 32 bits, so a four-byte integer object would cut it.
    value.set("big", CodingValue::signedInteger(5000000000));
    value.set("pi", CodingValue::real(3.25));
    value.set("flag", CodingValue::boolean(true));
    // Dates count seconds from the start of 2001 in UTC: 86400 is one day, so this is 2 January
    // 2001 at half a second past midnight.
    value.set("when", CodingValue::date(Date{86400.5}));
    value.set("unicode", CodingValue::string("Zo\xC3\xAB \xF0\x9F\x92\xAF"));
    CodingValue& list = value.set("playerSlots", CodingValue::array());
    CodingValue slot = CodingValue::object();
    slot.set("empty", CodingValue::object());
    list.append(slot);
    list.append(CodingValue::string(std::string(20, 'y')));
    const Bytes bytes = encodeBinaryPropertyList(value);
    std::ofstream(dir_ / "out.plist", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string output = run(R"(
import plistlib, datetime
with open(')" + (dir_ / "out.plist").string() +
                                   R"(', 'rb') as f:
    v = plistlib.load(f)
print(v['data'].hex(), v['dataVersion'], v['negative'], v['big'], v['pi'], v['flag'])
print(v['when'].replace(tzinfo=None).isoformat())
print(v['unicode'].encode('utf-8').hex())
print(v['playerSlots'])
)");
    // The text is compared as UTF-8 hex, which keeps the result independent of the console
    // encoding: 5a6f is "Zo", c3ab the accented letter, 20 the space and f09f92af the last
    // character.
    EXPECT_EQ(output, "000102feff 515 -2 5000000000 3.25 True\n"
                      "2001-01-02T00:00:00.500000\n"
                      "5a6fc3ab20f09f92af\n"
                      "[{'empty': {}}, 'yyyyyyyyyyyyyyyyyyyy']\n");
}

// The opposite direction: integers of differing widths and signs, a non-ASCII string and a mixed
// list, in a layout chosen by another writer.
TEST_F(PythonPlistlib, WeReadWhatItWrites) {
    run(R"(
import plistlib, datetime
v = {'dataVersion': 256, 'neg': -70000, 'blob': b'\x00\xff', 'text': 'caf\u00e9', 'list': [1, 2.5, False],
     'when': datetime.datetime(2001, 1, 1, 0, 1, 0)}
with open(')" +
        (dir_ / "in.plist").string() + R"(', 'wb') as f:
    plistlib.dump(v, f, fmt=plistlib.FMT_BINARY)
)");
    std::ifstream in(dir_ / "in.plist", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const CodingValue v = decodeBinaryPropertyList(bytes);
    ASSERT_EQ(v.kind(), CodingValue::Kind::object);
    EXPECT_EQ(v.find("dataVersion")->signedValue(), 256);
    EXPECT_EQ(v.find("neg")->signedValue(), -70000);
    EXPECT_EQ(v.find("blob")->dataValue(), (Bytes{0, 255}));
    EXPECT_EQ(v.find("text")->stringValue(), "caf\xC3\xA9");
    EXPECT_EQ(v.find("list")->size(), 3u);
    EXPECT_EQ(v.find("list")->element(1).realValue(), 2.5);
    // One minute after the start of 2001, the reference date.
    EXPECT_EQ(v.find("when")->dateValue().timeIntervalSinceReferenceDate, 60.0);
}

} // namespace
} // namespace host
