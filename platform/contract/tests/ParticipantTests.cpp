/*
 * Pins the fixed emoji table, the ids derived from texts, and the participant list with its joined
 * and left events. The parts build on each other: a text gives an id, the id's magnitude picks a
 * table entry, and that entry is the participant's emoji and its name in log lines. A changed
 * table order or hash therefore shows up in several tests at once.
 */
#include "host/log/Log.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "platform/contract/ParticipantEmojis.hpp"
#include "platform/contract/ParticipantIdentity.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

namespace platform {
namespace {

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text) {
    // The lead byte gives the sequence length, and the mask 0x3F >> (length - 1) strips its length
    // bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. Example: E2 81 89 has length 3; E2 &
    // 0x0F is 2, adding 01 gives 0x81, adding 09 gives 0x2049. The input must be well-formed
    // UTF-8, as continuation bytes are read unchecked.
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

TEST(ParticipantEmojis, HoldDistinctEntriesWithThePinnedOnesInPlace) {
    const auto& table = participantEmojis();
    // Asserted rather than expected, because the fixed indexes below would read past the end of a
    // shorter table.
    ASSERT_EQ(table.size(), 1295u);
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), 1295u);
    EXPECT_EQ(table[0], "\U0001F4AF");
    EXPECT_EQ(table[1], "\U0001F522");
    EXPECT_EQ(table[2], "\u2049\uFE0F");
    // The entry for the id of "abc", which the identity tests below use again.
    EXPECT_EQ(table[422], "\U0001F3E9");
    EXPECT_EQ(table[1294], "\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F469");
}

TEST(ParticipantEmojis, RunInEightAscendingStretchesWithTheirEnds) {
    struct Stretch {
        std::size_t first, last;
        std::string firstEntry, lastEntry;
    };
    // The ranges meet without gaps and cover 0 to 1294. Order restarts at each boundary, for
    // example U+1F522 at 1 is followed by U+2049 at 2, so sorting the whole table would move
    // entries and change the emoji of existing ids.
    const std::vector<Stretch> stretches = {
        {0, 1, "\U0001F4AF", "\U0001F522"},
        {2, 14, "\u2049\uFE0F", "\u2614\uFE0F"},
        {15, 69, "\u2603", "\u3299\uFE0F"},
        {70, 665, "\u00A9\uFE0F", "\U0001F6F0"},
        {666, 1008, "\U0001F4E2", "\U0001F9C0"},
        {1009, 1285, "#\uFE0F\u20E3", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F467"},
        {1286, 1292, "\U0001F468\u200D\u2764\uFE0F\u200D\U0001F468",
         "\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F467"},
        {1293, 1294, "\U0001F469\u200D\u2764\uFE0F\u200D\U0001F469",
         "\U0001F469\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F469"},
    };
    const auto& table = participantEmojis();
    for (const auto& s : stretches) {
        EXPECT_EQ(table[s.first], s.firstEntry) << s.first;
        EXPECT_EQ(table[s.last], s.lastEntry) << s.last;
        for (std::size_t i = s.first + 1; i <= s.last; ++i) {
            // Compares whole code point sequences, so an entry that is a prefix of another comes
            // first. Strictly less also rules out equal neighbours.
            EXPECT_LT(codePoints(table[i - 1]), codePoints(table[i])) << i;
        }
    }
    int zwj = 0, flags = 0;
    for (const auto& e : table) {
        const auto points = codePoints(e);
        EXPECT_LE(points.size(), 8u);
        // Adds one for an entry with a joiner, however many joiners it holds.
        zwj += std::count(points.begin(), points.end(), U'\u200D') > 0;
        // A flag is a pair of regional indicators, U+1F1E6 to U+1F1FF; testing the first of
        // exactly two points is enough for this count.
        flags += points.size() == 2 && points[0] >= 0x1F1E6 && points[0] <= 0x1F1FF;
    }
    EXPECT_EQ(zwj, 18);
    EXPECT_EQ(flags, 256);
}

TEST(ParticipantIdentity, EmojiIsTheEntryOfTheIdsMagnitude) {
    const auto& table = participantEmojis();
    // The index is the id without its sign, modulo 1295: 1295 wraps to 0, 1296 and -1 both give 1.
    const std::vector<std::pair<std::int64_t, std::size_t>> cases = {
        {0, 0},
        {1295, 0},
        {-1295, 0},
        {1, 1},
        {-1, 1},
        {1296, 1},
        {-1527000031757436742, 422},
        {std::numeric_limits<std::int64_t>::max(),
         static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max() % 1295)},
        // The most negative id has no signed magnitude; its unsigned one, 2^63, picks the entry.
        {std::numeric_limits<std::int64_t>::min(), static_cast<std::size_t>((std::uint64_t{1} << 63) % 1295)},
    };
    for (const auto& [id, index] : cases)
        EXPECT_EQ(emojiForId(id), table[index]) << id;
}

TEST(ParticipantIdentity, MakersDeriveIdsFromStableTexts) {
    EXPECT_EQ(participantIdFromText("abc"), -1527000031757436742);
    const auto peer = participantFromPeer("abc");
    EXPECT_EQ(peer.id, -1527000031757436742);
    EXPECT_EQ(peer.displayName, PlayerName::custom("abc"));
    EXPECT_EQ(peer.emoji, "\U0001F3E9");
    const auto uuid = *host::UUID::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    const auto member = participantFromSessionParticipant(uuid);
    // The id comes from the upper-case form of the UUID, although it was parsed from lower case
    // here. Hashing the lower-case text would give the same member another id.
    EXPECT_EQ(member.id, participantIdFromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(member.displayName, PlayerName::defaultName());
    EXPECT_EQ(participantFromId(7).emoji, emojiForId(7));
}

TEST(ParticipantIdentity, ParticipantsCompareByIdAlone) {
    NetworkParticipant a{3, PlayerName::custom("a"), "x"};
    NetworkParticipant b{3, PlayerName::defaultName(), "y"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<NetworkParticipant>{}(a), std::hash<NetworkParticipant>{}(b));
    // Ordering is by the signed id, so -5 sorts before 0, unlike the emoji choice, which ignores
    // the sign.
    std::set<NetworkParticipant> sorted{participantFromId(3), participantFromId(-5), participantFromId(0)};
    std::vector<std::int64_t> ids;
    for (const auto& p : sorted)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{-5, 0, 3}));
    // Log lines name a participant by the emoji of its id, not the emoji a peer sent.
    EXPECT_EQ(participantLogText(NetworkParticipant{1, {}, "forged"}), emojiForId(1));
    EXPECT_EQ(NetworkParticipant({1, {}, "forged"}).description(), emojiForId(1));
}

TEST(NetworkParticipantDatabase, AddsWithoutCheckingAndRemovesEveryEntryOfAnId) {
    host::ScopedLogCapture log;
    NetworkParticipantDatabase db;
    std::vector<std::vector<NetworkParticipant>> joined, left;
    auto j = db.participantsJoinedPublisher().sink([&](const auto& l) { joined.push_back(l); });
    auto l = db.participantsLeftPublisher().sink([&](const auto& l) { left.push_back(l); });
    // Subscribing to an empty database delivers nothing by itself.
    EXPECT_TRUE(joined.empty());

    const auto p = participantFromId(5);
    db.addParticipant(p);
    db.addParticipant(p);
    // The list keeps both entries of the same participant, while the joined event reports ids that
    // are new to it.
    EXPECT_EQ(db.currentParticipants().size(), 2u);
    ASSERT_EQ(joined.size(), 1u); // the second addition adds no new id
    EXPECT_EQ(joined[0], std::vector<NetworkParticipant>{p});
    EXPECT_TRUE(log.contains("add participant: " + emojiForId(5)));

    db.removeParticipant(participantFromId(9)); // absent: unchanged list, no event
    EXPECT_TRUE(left.empty());
    db.removeParticipant(p);
    EXPECT_TRUE(db.currentParticipants().empty());
    ASSERT_EQ(left.size(), 1u);
    // Removal takes out both entries of id 5 in one step, and the single event carries both.
    EXPECT_EQ(left[0].size(), 2u);
}

TEST(NetworkParticipantDatabase, AllLoadedIgnoresAbsentParticipants) {
    NetworkParticipantDatabase db;
    const auto a = participantFromId(1), b = participantFromId(2);
    // An empty question is answered with true, and so is one about participants who are all
    // absent.
    EXPECT_TRUE(db.allLoaded({}));
    EXPECT_TRUE(db.allLoaded({a}));
    db.addParticipant(a);
    db.addParticipant(b);
    // Participant 1 is present and not loaded, which is what blocks here; absent participant 3 has
    // no say, as the same question after markLoaded(a) shows.
    EXPECT_FALSE(db.allLoaded({a, participantFromId(3)}));
    db.markLoaded(a);
    EXPECT_TRUE(db.allLoaded({a, participantFromId(3)}));
    EXPECT_FALSE(db.allLoaded({a, b}));
    db.markLoaded(participantFromId(42)); // unknown sender: no entry changes
    EXPECT_EQ(db.currentParticipantsAndLoaded().size(), 2u);
}

} // namespace
} // namespace platform
