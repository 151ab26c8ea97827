/*
 * Compares digests with known values, and hashing in pieces with hashing at once.
 */
#include "host/crypto/Sha256.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

TEST(Sha256, StandardVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    // The 56-character input leaves no room in its 64-byte block for the padding and length, so a
    // second block is needed; the million characters cover many blocks.
    for (const auto& c : std::vector<Case>{
             {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
             {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
         }) {
        // Reports the size, as printing the input could mean a million characters.
        EXPECT_EQ(hexString(Sha256::hash(c.input)), c.digest) << c.input.size();
    }
}

TEST(Sha256, IncrementalEqualsOneShotAndRestartsAfterFinish) {
    Sha256 hasher;
    // The pieces go through both update overloads, which must feed the same running digest.
    hasher.update(std::string_view("ab"));
    hasher.update(std::vector<std::uint8_t>{'c'});
    EXPECT_EQ(hasher.finish(), Sha256::hash(std::string_view("abc")));
    // The first finish started the hasher over, so this one digests nothing and not "abc" again.
    EXPECT_EQ(hexString(hasher.finish()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::vector<std::uint8_t> bytes{0x61, 0x62, 0x63};
    EXPECT_EQ(Sha256::hash(bytes), Sha256::hash(std::string_view("abc")));
}

} // namespace
} // namespace host
