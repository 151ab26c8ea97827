/*
 * Pins the mapping between SessionType and the integers that stand for it, in memory and in JSON.
 * One table drives the raw-value lookup and its inverse together. The JSON test relies on the same
 * numbers and expects an unknown one to be reported as a decoding error.
 */
#include "platform/foundation/SessionType.hpp"

#include <gtest/gtest.h>

namespace {

using platform::SessionType;

TEST(SessionType, RawValuesAreTheStoredIdentities) {
    const std::vector<std::pair<std::int64_t, std::optional<SessionType>>> cases = {
        {1, SessionType::chess},
        {2, SessionType::klondike},
        {6, SessionType::yacht},
        {10, SessionType::hearts},
        {11, SessionType::seaBattle},
        {12, SessionType::reversi},
        {13, SessionType::checkers},
        {14, SessionType::backgammon},
        {15, SessionType::wordGame},
        {16, SessionType::emptyGame},
        {0, std::nullopt},
        {-1, std::nullopt},
        {3, std::nullopt},
        {9, std::nullopt},
        {17, std::nullopt},
        {INT64_MIN, std::nullopt},
    };
    // A known number must survive the trip both ways, such as 11 to seaBattle and back to 11. Gaps
    // such as 3 and 9 give nullopt, which holds nothing to convert back, hence the check before
    // the dereference.
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(platform::sessionTypeFromRawValue(raw), expected) << raw;
        if (expected) {
            EXPECT_EQ(platform::rawValue(*expected), raw);
        }
    }
    EXPECT_EQ(platform::allSessionTypes.front(), SessionType::chess);
    EXPECT_EQ(platform::allSessionTypes.back(), SessionType::emptyGame);
    EXPECT_EQ(platform::toString(SessionType::seaBattle), "seaBattle");
}

} // namespace

namespace {

TEST(SessionType, CodesAsItsRawValue) {
    EXPECT_EQ(host::encodeJson(platform::SessionType::hearts), "10");
    EXPECT_EQ(host::decodeJson<platform::SessionType>("10"), platform::SessionType::hearts);
    EXPECT_EQ(host::decodeJson<platform::SessionType>("14"), platform::SessionType::backgammon);
    // Caught by hand because EXPECT_THROW checks the type but not the kind.
    try {
        host::decodeJson<platform::SessionType>("9");
        FAIL() << "9 is no session type";
    } catch (const host::DecodingError& error) {
        EXPECT_EQ(error.kind(), host::DecodingError::Kind::dataCorrupted);
    }
    EXPECT_THROW(host::decodeJson<platform::SessionType>("\"chess\""), host::DecodingError);
}

} // namespace
