/*
 * Exercises the parts a session over NATS is built from by calling them directly, with no server
 * to connect to. A generated session code supplies the key for a seal and the name used in
 * subjects. In the inbox test a record is encoded, signed into an envelope, sealed under its
 * subject and handed to the inbox's handlers, and the events it leaves are then taken out and
 * counted. The echo watch gets its times as plain numbers, so its bounds are tested without
 * waiting. The settings test changes the process's environment and must put it back.
 */
#include "host/async/MainLoop.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/session/NatsKey.hpp"
#include "host/session/NatsOutbox.hpp"
#include "host/session/NatsSessionInbox.hpp"
#include "host/session/NatsSessionSettings.hpp"
#include "host/session/NatsSessionWire.hpp"
#include "host/session/SessionCode.hpp"
#include "host/session/SessionEnvelope.hpp"
#include "host/session/SessionSeal.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

TEST(SessionCode, ReadsBackFromItsTextHoweverItIsTyped) {
    const auto code = SessionCode::generate();
    const auto text = code.text();
    // The characters are grouped in fours with a dash between groups: 64 characters make 16 groups
    // and 15 dashes, 79 in all.
    EXPECT_EQ(text.size(), SessionCode::textLength + SessionCode::textLength / 4 - 1);
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(SessionCode::parse(text).code, code);
    std::string typed;
    // Lower case, spaces for dashes and surrounding whitespace must all be forgiven. The cast to
    // unsigned char is needed because tolower is undefined for negative char values.
    for (char c : text)
        typed += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(SessionCode::parse("  " + typed + "\n").code, code);
    EXPECT_NE(SessionCode::generate().sessionName(), code.sessionName());
}

TEST(SessionCode, BadCodesSayWhatIsWrong) {
    const auto text = SessionCode::generate().text();
    std::string mistyped = text;
    // The replacement always differs from the original character but keeps the length and stays
    // within the alphabet, so only the code's own check can catch it.
    mistyped[0] = mistyped[0] == 'A' ? 'B' : 'A';
    // Counts in the messages leave out dashes: the first 20 characters of a code are four groups
    // with their dashes, hence 16. The two "ABCD-" entries are also far too short, yet the bad
    // character must be what is reported, not the length.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "Enter the session code"},
        {text.substr(0, 20), "has 16 characters; a session code has 64"},
        {text + "A", "has 65 characters"},
        {"ABCD-0BCD", "cannot contain \"0\""},
        {"ABCD-\x01", "not part of a session code"},
        {mistyped, "does not check out"},
    };
    for (const auto& c : cases) {
        const auto parsed = SessionCode::parse(c.text);
        EXPECT_FALSE(parsed.code) << c.text;
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    }
}

TEST(SessionSeal, OpensOnlyUnderItsKeyAndContext) {
    const auto key = SessionCode::generate().key;
    // The second seal has an unrelated key, to show that the right context alone opens nothing.
    const SessionSeal seal(key), other(SessionCode::generate().key);
    const std::vector<std::uint8_t> plain = {1, 2, 3, 4, 5};
    const auto sealed = seal.seal(plain, "pd.S.U1");
    EXPECT_EQ(sealed.size(), plain.size() + SessionSeal::overhead);
    EXPECT_EQ(seal.open(sealed, "pd.S.U1"), plain);
    EXPECT_NE(seal.seal(plain, "pd.S.U1"), sealed); // a fresh nonce each time
    EXPECT_FALSE(other.open(sealed, "pd.S.U1"));
    // The context is bound into the seal, so bytes sealed for one subject cannot be replayed on
    // another even under the right key.
    EXPECT_FALSE(seal.open(sealed, "pd.S.U2"));
    auto tampered = sealed;
    // A single flipped bit must make the whole open fail rather than yield altered plain bytes.
    tampered[14] ^= 1;
    EXPECT_FALSE(seal.open(tampered, "pd.S.U1"));
    EXPECT_FALSE(seal.open(std::vector<std::uint8_t>(10), "pd.S.U1"));
    // An empty plain text opens to a present but empty vector, which callers must be able to tell
    // from a refusal.
    EXPECT_EQ(seal.open(seal.seal({}, "x"), "x"), std::vector<std::uint8_t>());
}

TEST(NatsSessionWire, RecordsReadBackAndMalformedOnesAreRefused) {
    NatsSessionRecord record;
    record.messages.push_back({{}, {1, 2, 3}});
    // Between them the two messages cover an empty recipient list with a payload and a filled list
    // with an empty payload.
    record.messages.push_back({{natsParticipant("UA"), natsParticipant("UB")}, {}});
    const auto bytes = encodeNatsRecord(record);
    const auto back = decodeNatsRecord(bytes);
    ASSERT_TRUE(back);
    // The checks below index into the messages, so a wrong count has to stop the test here.
    ASSERT_EQ(back->messages.size(), 2u);
    EXPECT_EQ(back->messages[0].payload, record.messages[0].payload);
    EXPECT_EQ(back->messages[1].recipients, record.messages[1].recipients);
    for (auto kind : {NatsSessionRecord::Kind::end, NatsSessionRecord::Kind::joined})
        EXPECT_EQ(decodeNatsRecord(encodeNatsRecord(NatsSessionRecord{kind, {}}))->kind, kind);

    // The decoder must use up its input exactly: one byte missing and one byte left over are both
    // refused.
    auto truncated = bytes;
    truncated.pop_back();
    auto trailing = bytes;
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> bad = {{},
                                                        {9},
                                                        {2, 0},
                                                        {3, 1},
                                                        {1, 0, 0, 0, 0},
                                                        {1, 0, 0, 0, 1, 200},
                                                        {1, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                                                        truncated,
                                                        trailing};
    for (const auto& b : bad)
        EXPECT_FALSE(decodeNatsRecord(b)) << b.size();
    EXPECT_FALSE(decodeNatsPresence(std::vector<std::uint8_t>{7}));
}

TEST(NatsSessionWire, TheSenderComesOnlyFromAWellFormedSubject) {
    // The expected key form is 56 characters starting with U. The last refusal below keeps that
    // length and changes only the first letter.
    const std::string user = "U" + std::string(55, 'A');
    EXPECT_EQ(natsSubjectSender(natsMessageSubject("S1", user), "pd", "S1"), user);
    EXPECT_FALSE(natsSubjectSender(natsMessageSubject("S2", user), "pd", "S1"));
    EXPECT_FALSE(natsSubjectSender(natsPresenceSubject("S1", user), "pd", "S1"));
    // An extra token after the key is refused, not ignored, so a longer subject cannot pass for
    // the sender's own.
    EXPECT_FALSE(natsSubjectSender("pd.S1." + user + ".x", "pd", "S1"));
    EXPECT_FALSE(natsSubjectSender("pd.S1.A" + std::string(55, 'A'), "pd", "S1"));
    EXPECT_EQ(natsParticipant(user), natsParticipant(user));
    EXPECT_NE(natsParticipant(user), natsParticipant("U" + std::string(55, 'B')));
}

// The environment overrides the settings; a key that does not read is reported, not used.
// What reaches a device on its stream subscription: records of the session's stream come in
// the stream's order; a delivery from elsewhere moves nothing, and a record passed over, or a
// delivery that may have moved the client off the stream, ends the session under the device.
TEST(NatsSessionInbox, OnlyTheSessionStreamsRecordsCountAndNoneIsPassedOverInSilence) {
    // A foreign step goes to the handler for other streams; the other two go to the stream handler
    // and differ in subject.
    enum class Step { record, offSubject, foreign };
    const struct {
        const char* name;
        std::vector<std::pair<Step, std::uint64_t>> steps; // what arrives, with its stream number
        std::size_t records;                               // records taken
        bool lostTrack;
    } cases[] = {
        {"in order", {{Step::record, 1}, {Step::record, 2}}, 2, false},
        {"again after a move", {{Step::record, 1}, {Step::record, 1}, {Step::record, 2}}, 2, false},
        // Numbered far past the session's records, on a subject outside it.
        {"off the session's subjects",
         {{Step::record, 1}, {Step::offSubject, 5000}, {Step::record, 2}},
         2,
         false},
        {"passed over", {{Step::record, 1}, {Step::record, 3}}, 1, true},
        {"from another stream", {{Step::record, 1}, {Step::foreign, 5000}}, 1, true},
    };
    for (const auto& c : cases) {
        MainLoop loop;
        ScopedLogCapture log;
        const auto code = SessionCode::generate();
        const SessionSeal seal(code.key);
        const auto sender = NatsKey::generate(NatsKey::Kind::user);
        const std::string session = code.sessionName();
        const Logger logger("com.playden.session", "test");
        auto inbox = std::make_shared<NatsSessionInbox>(loop, seal, session, "self", logger);
        auto handlers = inbox->handlers();
        // The sender's own count of its records, kept apart from the stream's sequence numbers.
        std::uint64_t number = 0;
        for (const auto& [step, sequence] : c.steps) {
            const std::string subject = step == Step::offSubject
                                            ? "pdp.EVIL." + sender.publicKey()
                                            : natsMessageSubject(session, sender.publicKey());
            if (step == Step::foreign) {
                handlers.foreign("EVIL", subject);
                continue;
            }
            NatsSessionRecord record;
            record.messages.push_back({{}, {1, 2, 3}});
            // Only a record with a new sequence advances the sender's count. For sequences 1 then
            // 3 the envelopes are numbered 1 and 2, so the gap shows only in the stream's
            // numbering. For 1, 1, 2 the repeat carries envelope number 2, so only its stream
            // sequence marks it as already taken.
            const SessionEnvelope envelope{SessionEnvelope::Channel::stream,
                                           step == Step::record && sequence > number ? ++number : number + 1,
                                           encodeNatsRecord(record)};
            // Sealing uses the very subject of the delivery, so an off-subject record is not
            // turned away merely because its seal fails to open.
            handlers.stream(subject, seal.seal(envelope.sign(sender, session), subject), sequence);
        }
        std::size_t records = 0;
        bool lost = false;
        for (const auto& event : inbox->take().events) {
            records += std::holds_alternative<NatsStreamEvent>(event) ? 1 : 0;
            lost = lost || std::holds_alternative<NatsGapEvent>(event);
        }
        EXPECT_EQ(records, c.records) << c.name;
        EXPECT_EQ(lost, c.lostTrack) << c.name;
        inbox->close();
    }
}

// A device's own stored record that does not come back in time is late until it (and every
// record stored before it) came back; records still coming back, however many, are never late.
TEST(NatsEchoWatch, AStoredRecordNotTakenBackInTimeIsLateUntilItComes) {
    // Three seconds is the bound. The first argument of late is the highest record taken back so
    // far, the second the current time.
    NatsEchoWatch watch(3.0);
    EXPECT_FALSE(watch.late(0, 0));
    watch.stored(5, 10.0);
    EXPECT_FALSE(watch.late(4, 12.9));
    // The bound is inclusive: stored at 10.0, record 5 is not late at 12.9 but is at 13.0.
    EXPECT_TRUE(watch.late(4, 13.0));
    // A newer store must not restart the clock of the older record still outstanding.
    watch.stored(6, 13.5);
    EXPECT_TRUE(watch.late(4, 14.0));
    EXPECT_FALSE(watch.late(5, 14.0)); // the late one came; the next is young
    EXPECT_TRUE(watch.late(5, 16.5));
    EXPECT_FALSE(watch.late(6, 16.5));
    EXPECT_FALSE(watch.awaiting());
    // A steady stream of stores, each taken back a moment later, never counts as late.
    for (int i = 0; i < 100; ++i) {
        // Record 7 + i is still out when checked, but only 0.05 s old. Were age counted from the
        // first store of the run, the check would turn late at i = 30, where 3.05 s have passed.
        watch.stored(7 + i, 20.0 + 0.1 * i);
        EXPECT_FALSE(watch.late(6 + i, 20.05 + 0.1 * i)) << i;
    }
}

// A record whose store stalled (the player was told) is late from the moment it is stored until
// it comes back, so the notice goes when the move shows; the records after it are judged anew.
TEST(NatsEchoWatch, ARecordWhoseStoreStalledIsLateUntilItComesBack) {
    NatsEchoWatch watch(3.0);
    // The third argument marks the store as stalled, which makes the record late at once, with no
    // three seconds of grace.
    watch.stored(5, 10.0, true);
    EXPECT_TRUE(watch.late(4, 10.0));
    EXPECT_TRUE(watch.late(4, 10.5));
    watch.stored(6, 10.5);
    // Record 6 was stored without the mark, so it gets the ordinary bound from 10.5 and is late at
    // 13.5.
    EXPECT_FALSE(watch.late(5, 10.6));
    EXPECT_TRUE(watch.late(5, 13.5));
    EXPECT_FALSE(watch.late(6, 13.5));
}

TEST(NatsSessionSettings, LoadsFromSettingsAndEnvironment) {
    const auto key = NatsTrust::generate().playerKey().text();
    // Variables set in the shell running the tests would otherwise override the arguments.
    unsetenv("PLAYDEN_NATS_URL");
    unsetenv("PLAYDEN_NATS_KEY");
    auto loaded = NatsSessionSettings::load("", "");
    EXPECT_EQ(loaded.settings.servers, std::vector<std::string>{"nats://127.0.0.1:4222"});
    EXPECT_FALSE(loaded.settings.playerKey);
    EXPECT_TRUE(loaded.error.empty());

    loaded = NatsSessionSettings::load("nats://a:1", key);
    EXPECT_EQ(loaded.settings.servers, std::vector<std::string>{"nats://a:1"});
    ASSERT_TRUE(loaded.settings.playerKey);
    EXPECT_EQ(loaded.settings.playerKey->text(), key);

    // Spaces around entries are trimmed and the empty entry after the last comma is dropped,
    // leaving two servers.
    setenv("PLAYDEN_NATS_URL", "nats://b:1, nats://c:2 ,", 1);
    setenv("PLAYDEN_NATS_KEY", "not a key", 1);
    loaded = NatsSessionSettings::load("nats://a:1", key);
    EXPECT_EQ(loaded.settings.servers, (std::vector<std::string>{"nats://b:1", "nats://c:2"}));
    // An unreadable key in the environment does not fall back to the valid one passed as an
    // argument.
    EXPECT_FALSE(loaded.settings.playerKey);
    EXPECT_NE(loaded.error.find("player key is not valid"), std::string::npos);
    EXPECT_EQ(loaded.error.find("not a key"), std::string::npos); // a secret is never echoed
    // The environment is shared by the whole process, so values left here would reach tests that
    // run later.
    unsetenv("PLAYDEN_NATS_URL");
    unsetenv("PLAYDEN_NATS_KEY");
}

} // namespace
} // namespace host
