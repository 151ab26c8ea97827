/*
 * Pins the JSON form of the messages that devices exchange, and the equality and ordering rules of
 * the participant types they carry. Messages are encoded and read back, and handwritten JSON is
 * decoded to show which deviations are tolerated and which are refused. The decoding tables run
 * through one helper that turns success or a decoding error into a string to compare. The
 * application version is shared state that new envelopes pick up, so the test that sets it also
 * clears it again.
 */
#include "host/json/Json.hpp"
#include "platform/contract/NetworkMessage.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;
using Lobby = LobbyMessage<NetTestGame>;
using Pickup = PickupSynchronizationMessage;

// A bare key and value without outer braces, so that each case can put it at the front of an
// object it opens itself; participant below is a complete object.
const std::string debugVersion = R"("version":{"version":{"debug":{}}})";
const std::string participant = R"({"id":42,"displayName":{"defaultName":{}},"emoji":"x"})";

// The description of the decoding error, or "decoded".
template <class T> std::string decodeOutcome(const std::string& json) {
    // Only a DecodingError becomes an outcome. An exception of another type passes through and
    // fails the test that called this.
    try {
        (void)host::decodeJson<T>(json);
        return "decoded";
    } catch (const host::DecodingError& e) {
        return e.debugDescription();
    }
}

TEST(NetworkMessage, CarriesTheVersionUnderItsOwnKeyAndEachKindUnderItsCase) {
    // Must come before the envelope is built, since the envelope takes its version from this
    // setting.
    NetworkVersion::setApplicationShortVersion("1.4.2");
    const auto envelope = Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{1, 2}));
    const auto tree = host::readJson(host::encodeJson(envelope));
    // The key appears twice because the envelope's version field holds an object whose own single
    // field is also called version; the release or debug case lies inside that one.
    const auto* release = tree.find("version")->find("version")->find("release");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->find("minor")->numberText(), "4");
    // Each case is an object keyed by the case's name, and its unnamed payload sits under "_0".
    // Two nested cases therefore give stateUpdate, _0, request, _0 before the move itself is
    // reached.
    const auto* move = tree.find("type")->find("stateUpdate")->find("_0")->find("request")->find("_0");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->find("cell")->numberText(), "2");
    // Clearing the version makes later envelopes debug ones, which the next line checks; a value
    // left set would carry over into other tests in the same process.
    NetworkVersion::setApplicationShortVersion(std::nullopt);
    EXPECT_TRUE(Envelope::lobby(Lobby::finishedLoading()).version.isDebug());
}

TEST(NetworkMessage, EveryKindReadsBackEqual) {
    TestCreationData data{"m", {-1, 0}, 1, {}};
    Pickup::UpdateData update{-7, {1, 2, 3}, glm::quat(0.5f, 0.5f, 0.5f, 0.5f), {1, 1, 1}, 0.34};
    LobbySeatingData<NetTestGame> seating{
        {PlayerSlotState<NetTestGame>::ai(EmberwickAIConfiguration{EmberwickAIConfiguration::Level::hard},
                                          AIColor::blue),
         PlayerSlotState<NetTestGame>::empty()},
        {}};
    // The payloads include negative numbers, empty lists, a fractional duration and the id 1 <<
    // 40, which does not fit in 32 bits, so a narrowing conversion on the way through JSON would
    // show up.
    const std::vector<Envelope> envelopes = {
        Envelope::fullStateUpdate(FullStateUpdateMessage<NetTestGame>::request(data)),
        Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::execute(TestMove{0, 1})),
        Envelope::lobby(Lobby{Lobby::UpdateSeating{seating, 3, -9}}),
        Envelope::lobby(
            Lobby{Lobby::StartGame{TestConfiguration{}, data, participantFromId(5), seating.slots, {}}}),
        Envelope::pickupSynchronization(Pickup{Pickup::Update{{update}}}),
        Envelope::pickupSynchronization(
            Pickup{Pickup::RequestStartOwnership{{7, 9, 1ll << 40}, participantFromId(42)}}),
    };
    for (const auto& envelope : envelopes) {
        const auto text = host::encodeJson(envelope);
        const auto decoded = host::decodeJson<Envelope>(text);
        // The kind is compared by its variant index and the contents by encoding again: the second
        // text has to match the first exactly, which also requires a stable order of keys.
        EXPECT_EQ(decoded.type.index(), envelope.type.index());
        EXPECT_EQ(host::encodeJson(decoded), text);
    }
}

TEST(NetworkMessage, DecodingFollowsTheCaseRules) {
    const std::string invalid = "Invalid number of keys found, expected one.";
    const std::string move = R"({"request":{"_0":{"seat":0,"cell":1}}})";
    const std::string data = R"({"request":{"_0":{"matchId":"m","cells":[],"turn":0,"note":""}}})";
    // Exactly one known case key must be present. Unknown keys beside it are ignored, as with
    // "other" in the first entry, but an unknown key alone counts as none and two known keys are
    // one too many. The entry with updateConfig and updateSeating both empty gets the key-count
    // error, not one about missing fields, so the count is checked before the payloads. A
    // fullStateUpdate needs its origin in the JSON, and a case without payload must still be an
    // object: {"extra":true} passes, 1 does not.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{" + debugVersion + R"(,"type":{"stateUpdate":{"_0":)" + move + R"(},"other":1}})", "decoded"},
        {"{" + debugVersion + R"(,"type":{"other":{}}})", invalid},
        {"{" + debugVersion + R"(,"type":{"stateUpdate":{"_0":)" + move +
             R"(},"lobby":{"_0":{"finishedLoading":{}}}}})",
         invalid},
        {"{" + debugVersion + R"(,"type":{"fullStateUpdate":{"_0":)" + data + "}}}", "missing"},
        {"{" + debugVersion + R"(,"type":{"fullStateUpdate":{"_0":)" + data +
             R"(,"origin":{"restart":{"x":1}}}}})",
         "decoded"},
        {R"({"type":{"stateUpdate":{"_0":)" + move + "}}}", "missing"},
        {"{" + debugVersion + R"(,"type":{"stateUpdate":{"_0":{"request":{"_0":{"seat":"zero"}}}}}})",
         "wrong"},
        {"{" + debugVersion + R"(,"type":{"lobby":{"_0":{"finishedLoading":{"extra":true}}}}})", "decoded"},
        {"{" + debugVersion + R"(,"type":{"lobby":{"_0":{"finishedLoading":1}}}})", "wrong"},
        {"{" + debugVersion + R"(,"type":{"lobby":{"_0":{"updateConfig":{},"updateSeating":{}}}}})", invalid},
        {"{" + debugVersion +
             R"(,"type":{"lobby":{"_0":{"updateSeating":{"seating":{"slots":[]},"generation":1,"tiebreaker":1}}}}})",
         "missing"},
    };
    for (const auto& [json, expected] : cases) {
        const auto outcome = decodeOutcome<Envelope>(json);
        // The key-count message is compared word for word. "missing" and "wrong" are only labels
        // for the reader: for them it is enough that decoding fails, whatever the description
        // says.
        if (expected == "decoded" || expected == invalid) {
            EXPECT_EQ(outcome, expected) << json;
        } else {
            EXPECT_NE(outcome, "decoded") << json;
        }
    }
}

TEST(PickupSynchronizationMessage, DecodingFollowsTheCaseRules) {
    const std::string invalid = "Invalid number of keys found, expected one.";
    const std::string good =
        R"({"id":7,"position":[1,2,3],"orientation":{"x":0,"y":0,"z":0,"w":1},"scale":[1,1,1],"duration":0.5})";
    // Vectors must have exactly three numbers, so two and four are both refused, and a quaternion
    // without its w is refused too. An empty list of updates is valid.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"stopOwnership":{"objects":[3],"owner":)" + participant + "}}", "decoded"},
        {R"({"update":{"updates":[]}})", "decoded"},
        {R"({"update":{"updates":[]},"requestUpdate":{"updates":[]}})", invalid},
        {R"({"update":{"updates":[)" + good + R"(]},"note":1})", "decoded"},
        {R"({"update":{"updates":[{"id":7,"position":[1,2],"orientation":{"x":0,"y":0,"z":0,"w":1},"scale":[1,1,1],"duration":0.5}]}})",
         "bad"},
        {R"({"update":{"updates":[{"id":7,"position":[1,2,3,4],"orientation":{"x":0,"y":0,"z":0,"w":1},"scale":[1,1,1],"duration":0.5}]}})",
         "bad"},
        {R"({"update":{"updates":[{"id":7,"position":[1,2,3],"orientation":{"x":0,"y":0,"z":0},"scale":[1,1,1],"duration":0.5}]}})",
         "bad"},
    };
    for (const auto& [json, expected] : cases) {
        const auto outcome = decodeOutcome<Pickup>(json);
        if (expected == "bad") {
            EXPECT_NE(outcome, "decoded") << json;
        } else {
            EXPECT_EQ(outcome, expected) << json;
        }
    }
    EXPECT_EQ(decodeOutcome<SynchronizedObjectOwner>(R"({"none":{}})"), "decoded");
    EXPECT_EQ(decodeOutcome<SynchronizedObjectOwner>("{}"), invalid);
    EXPECT_EQ(
        decodeOutcome<SynchronizedObjectOwner>(R"({"none":{},"participant":{"_0":)" + participant + "}}"),
        invalid);
    // Owners compare by participant id: a participant with a custom name and emoji equals the one
    // derived from id 4 alone.
    EXPECT_EQ(SynchronizedObjectOwner::participant(NetworkParticipant{4, PlayerName::custom("a"), "a"}),
              SynchronizedObjectOwner::participant(participantFromId(4)));
    EXPECT_NE(SynchronizedObjectOwner::none(), SynchronizedObjectOwner::participant(participantFromId(4)));
}

TEST(NetworkPlayerSet, KeepsOnePlayerPerParticipantInItsPlace) {
    auto player = [](std::int64_t id, PlayerColor color) {
        return NetworkPlayer{participantFromId(id), PlayerData{color, PlayerName::defaultName(), {}}};
    };
    NetworkPlayerSet set;
    set.insert(player(1, PlayerColor::red));
    set.insert(player(2, PlayerColor::blue));
    // Replaces the red entry of participant 1 where it stands, so the order stays 1, 2 and the
    // size stays 2.
    set.insert(player(1, PlayerColor::green));
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set.data[0].playerData.color, PlayerColor::green);
    // Removal goes by participant as well; the yellow player takes out the green entry although
    // their data differ.
    set.remove(player(1, PlayerColor::yellow));
    EXPECT_FALSE(set.contains(participantFromId(1)));
    EXPECT_TRUE(set.contains(participantFromId(2)));

    // A decoded set keeps duplicates; inserting then replaces each of them.
    auto decoded = host::decodeJson<NetworkPlayerSet>(
        host::encodeJson(NetworkPlayerSet{{player(3, PlayerColor::red), player(3, PlayerColor::red)}}));
    decoded.insert(player(3, PlayerColor::cyan));
    // Looking at the second entry shows that the replacement does not stop at the first match; the
    // duplicates are not merged either, so the size stays 2.
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded.data[1].playerData.color, PlayerColor::cyan);

    LobbySeatingData<NetTestGame> seating{
        {PlayerSlotState<NetTestGame>::ai(EmberwickAIConfiguration{}, AIColor::red),
         PlayerSlotState<NetTestGame>::player(player(10, PlayerColor::red)),
         PlayerSlotState<NetTestGame>::empty(),
         PlayerSlotState<NetTestGame>::player(player(11, PlayerColor::blue))},
        NetworkPlayerSet{{player(12, PlayerColor::gray)}}};
    std::vector<std::int64_t> ids;
    for (const auto& p : seating.allPlayers())
        ids.push_back(p.networkParticipant.id);
    // Players come in slot order, followed by those outside the slots; the computer-played and
    // empty slots add nothing. Slots with 10 and 11 plus the extra player 12 give 10, 11, 12.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{10, 11, 12}));
}

} // namespace
} // namespace platform::nettest
