/*
 * Pins the JSON that players, seats, versions and messages are written as and read from, along
 * with the equality, naming and icon rules of the same values. Variants are objects keyed by their
 * case name, and decodeError() turns a failed read into short text, so that tables of inputs can
 * state the expected failure. The game contract tests also write the static
 * TestGame::lowestSeatCount, which the default seating reads, so their steps depend on order.
 */
#include "host/json/Json.hpp"
#include "platform/contract/PlayerCoding.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace platform::testgame {
namespace {

using State = PlayerSlotState<TestGame>;
using OccupantType = PlayerSlotOccupantType<TestGame>;

// Runs `decode` on the JSON and returns the error description, or "" when it decoded.
template <typename T> std::string decodeError(const std::string& json) {
    // A type mismatch yields its full description, which is how the wrong-key-count text gets
    // through; other kinds yield their name alone, such as "keyNotFound". Exceptions that are not
    // a DecodingError pass through and fail the test.
    try {
        host::decodeJson<T>(json);
        return "";
    } catch (const host::DecodingError& e) {
        if (e.kind() == host::DecodingError::Kind::typeMismatch)
            return e.debugDescription();
        return std::string(host::toString(e.kind()));
    }
}

constexpr const char* wrongKeys = "Invalid number of keys found, expected one.";

TEST(PlayerCoding, VariantsCountOnlyTheirOwnCaseKeys) {
    struct Case {
        std::string json;
        std::string error; // empty: decodes
    };
    // Keys that name no case are skipped before counting: yellow plus "other" counts as one and
    // decodes, yellow plus red counts as two, and an empty object as zero.
    const Case colorCases[] = {
        {R"({"yellow": {}, "other": 1})", ""},
        {R"({"yellow": {}, "red": {}})", wrongKeys},
        {R"({})", wrongKeys},
    };
    for (const auto& c : colorCases)
        EXPECT_EQ(decodeError<PlayerColor>(c.json), c.error) << c.json;
    EXPECT_EQ(host::decodeJson<PlayerColor>(R"({"yellow": {}, "other": 1})"), PlayerColor::yellow);

    // The object under a case key may hold unknown members, as {"x": 1} does; they are ignored.
    const Case aiCases[] = {
        {R"({"medium": {}})", ""},
        {R"({"medium": {"x": 1}})", ""},
        {R"({"easy": {}, "other": {}})", ""},
        {R"({})", wrongKeys},
        {R"({"easy": {}, "hard": {}})", wrongKeys},
    };
    for (const auto& c : aiCases)
        EXPECT_EQ(decodeError<EmberwickAIConfiguration>(c.json), c.error) << c.json;
    // One case key is present, so the count passes; it is the value 3 that fails, with an error
    // other than the key count one. Both checks are needed, since the first alone would accept the
    // wrong reason.
    EXPECT_NE(decodeError<EmberwickAIConfiguration>(R"({"easy": 3})"), "");
    EXPECT_NE(decodeError<EmberwickAIConfiguration>(R"({"easy": 3})"), wrongKeys);
    EXPECT_EQ(host::decodeJson<EmberwickAIConfiguration>(R"({"medium": {"x": 1}})"),
              EmberwickAIConfiguration::medium());
}

TEST(PlayerCoding, WrittenFormsAreExact) {
    PlayerData yellow{PlayerColor::yellow, PlayerName::defaultName(), {}};
    // Keys are sorted because the text is compared character by character. An icon without bytes
    // is written as an empty object, not as null, and still keeps its key in the record.
    EXPECT_EQ(host::encodeJson(yellow, {.sortedKeys = true}),
              R"({"color":{"yellow":{}},"gameCenterIcon":{},"name":{"defaultName":{}}})");
    EXPECT_EQ(host::encodeJson(PlayerName::custom("Zoë")), R"({"custom":{"_0":"Zoë"}})");
    // Bytes are written as base64: 01 02 03 becomes "AQID".
    EXPECT_EQ(host::encodeJson(GameCenterIconData{host::Bytes{1, 2, 3}}), R"({"rawBitData":"AQID"})");
    for (auto ai : EmberwickAIConfiguration::allCases()) {
        EXPECT_EQ(host::encodeJson(ai), "{\"" + ai.identifier() + "\":{}}");
        // Reading back each written form keeps the case names used for writing and reading in
        // step.
        EXPECT_EQ(host::decodeJson<EmberwickAIConfiguration>(host::encodeJson(ai)), ai);
    }
    auto seating =
        std::vector<State>{State::localSingleplayer(),
                           State::ai(EmberwickAIConfiguration::medium(), AIColor::red), State::empty()};
    // Only the ai and empty seats have their text pinned. The local seat is covered by the round
    // trip, which also checks that the order of seats survives.
    const std::string json = host::encodeJson(seating, {.sortedKeys = true});
    EXPECT_NE(json.find(R"({"ai":{"color":{"red":{}},"configuration":{"medium":{}}}})"), std::string::npos)
        << json;
    EXPECT_NE(json.find(R"({"empty":{}})"), std::string::npos);
    EXPECT_EQ(host::decodeJson<std::vector<State>>(json), seating);
}

TEST(PlayerCoding, RecordsRequireTheirKeys) {
    // An empty custom name is valid and stays distinct from the default name; what may not be
    // missing is the "_0" key.
    EXPECT_EQ(host::decodeJson<PlayerName>(R"({"custom": {"_0": ""}})"), PlayerName::custom(""));
    EXPECT_EQ(decodeError<PlayerName>(R"({"custom": {}})"), "keyNotFound");
    // A null and an absent rawBitData both read as an icon without bytes.
    EXPECT_EQ(host::decodeJson<GameCenterIconData>(R"({"rawBitData": null})"), GameCenterIconData{});
    EXPECT_EQ(host::decodeJson<GameCenterIconData>(R"({})"), GameCenterIconData{});
    // The gameCenterIcon key is required even though its object may be empty, so a record that
    // leaves it out is refused.
    EXPECT_EQ(decodeError<PlayerData>(R"({"color": {"red": {}}, "name": {"defaultName": {}}})"),
              "keyNotFound");
    // Text that is not base64 is an error and is not treated as an absent icon.
    EXPECT_EQ(decodeError<GameCenterIconData>(R"({"rawBitData": "not base64!"})").empty(), false);
}

TEST(PlayerCoding, SeatStatesFollowTheirReadingRules) {
    struct Case {
        std::string json;
        std::string error;
    };
    // Case keys are counted before a payload is read: {"empty": {}, "ai": {}} reports the key
    // count, although the ai object also lacks its own keys. With a single case key, a missing
    // member is reported as keyNotFound.
    const Case cases[] = {
        {R"({"empty": {}})", ""},
        {R"({"empty": {}, "ai": {}})", wrongKeys},
        {R"({})", wrongKeys},
        {R"({"player": {}})", "keyNotFound"},
        {R"({"ai": {"color": {"red": {}}}})", "keyNotFound"},
        {R"({"ai": {"configuration": {"hard": {}}, "color": {"blue": {}}}})", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeError<State>(c.json), c.error) << c.json;
    EXPECT_EQ(host::decodeJson<State>(host::encodeJson(State::localSingleplayer())),
              State::localSingleplayer());

    EXPECT_EQ(host::decodeJson<OccupantType>(R"({"none": {}})"), OccupantType::none());
    EXPECT_EQ(decodeError<OccupantType>(R"({"localPlayer": {}, "none": {}})"), wrongKeys);
    EXPECT_EQ(decodeError<OccupantType>(R"({})"), wrongKeys);
    EXPECT_EQ(decodeError<OccupantType>(R"({"ai": {}})"), "keyNotFound");
    try {
        // The table above already requires this JSON to fail, so only the message is examined
        // here: it has to name the key set in which the configuration was missing.
        host::decodeJson<State>(R"({"ai": {"color": {"red": {}}}})");
    } catch (const host::DecodingError& e) {
        EXPECT_NE(e.debugDescription().find("AiCodingKeys"), std::string::npos) << e.debugDescription();
    }
    auto ai = OccupantType::ai(EmberwickAIConfiguration::hard());
    // The occupant type stores the bot's configuration under "difficulty" and has no colour,
    // whereas the seat state uses "configuration" and "color". The two forms cannot be read in
    // place of each other.
    EXPECT_EQ(host::encodeJson(ai), R"({"ai":{"difficulty":{"hard":{}}}})");
    EXPECT_EQ(host::decodeJson<OccupantType>(host::encodeJson(ai)), ai);
}

TEST(PlayerValues, EqualityOrderAndIdentity) {
    // The default name sorts before any custom one, even the empty text, and not before itself, as
    // a strict ordering needs.
    EXPECT_LT(PlayerName::defaultName(), PlayerName::custom(""));
    EXPECT_FALSE(PlayerName::defaultName() < PlayerName::defaultName());
    EXPECT_EQ(PlayerName::defaultName(), PlayerName::defaultName());
    EXPECT_LT(PlayerName::custom("a"), PlayerName::custom("b"));
    // A precomposed é and e with a combining accent are the same name.
    EXPECT_EQ(PlayerName::custom("Ren\u00e9"), PlayerName::custom("Rene\u0301"));
    // Equal names must have equal hashes, so hashing has to treat both spellings alike, just as
    // comparison does.
    EXPECT_EQ(hashValue(PlayerName::custom("Ren\u00e9")), hashValue(PlayerName::custom("Rene\u0301")));

    PlayerData data{PlayerColor::blue, PlayerName::custom("Ann"), {}};
    // Same participant id and same player data, but different display names and emojis: the latter
    // two count neither in equality nor in the hash, and a seat holding the player follows the
    // same rule.
    NetworkPlayer a{{7, PlayerName::custom("x"), "🙂"}, data};
    NetworkPlayer b{{7, PlayerName::defaultName(), "🎲"}, data};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<NetworkPlayer>{}(a), std::hash<NetworkPlayer>{}(b));
    EXPECT_EQ(State::player(a), State::player(b));
    EXPECT_NE(State::player(a), State::ai(EmberwickAIConfiguration::easy(), AIColor::red));
    EXPECT_NE(State::player(a), State::empty());

    // An unassigned colour has an empty name, yet its name tag says that a player is being sought,
    // whichever flag is passed.
    EXPECT_EQ(localizedName(PlayerColor::noPlayer), QFString::verbatim(""));
    EXPECT_EQ(nameTagText(PlayerColor::noPlayer, true).key, "Multiplayer.FindingPlayer");
    EXPECT_EQ(nameTagText(PlayerColor::noPlayer, false).key, "Multiplayer.FindingPlayer");
    // Gray stands for the local player in its plain name, but the name tag asked for with true
    // shows the colour instead.
    EXPECT_EQ(localizedName(PlayerColor::singlePlayerGray).key, "Nametag.You");
    EXPECT_EQ(nameTagText(PlayerColor::singlePlayerGray, true).key, "Multiplayer.Color.Gray");
    EXPECT_EQ(color(PlayerColor::cyan).rgb, 0x65A5A6u);

    EXPECT_EQ(State::ai(EmberwickAIConfiguration::easy(), AIColor::red).description(), ".ai(easy, red)");
    EXPECT_EQ(State::empty().description(), ".empty");
    EXPECT_EQ(State::ai(EmberwickAIConfiguration::medium(), AIColor::blue).seatLabel(), "AI #medium");
    EXPECT_EQ(State::empty().seatLabel(), "?");
    EXPECT_EQ(State::player(a).seatLabel(), localizedName(a.playerData.color).description());
    // "none" is a real value, different from the nullopt returned for unknown text. Matching is
    // case-sensitive, so "Easy" is unknown.
    EXPECT_EQ(difficultyDescriptionFromRawValue("none"), DifficultyDescription::none);
    EXPECT_EQ(difficultyDescriptionFromRawValue("Easy"), std::nullopt);
}

TEST(PlayerSlotOccupant, IdsNamesAndIcons) {
    auto ai = PlayerSlotOccupant::ai(AIColor::blue);
    EXPECT_EQ(ai.id(), "AI/4");
    EXPECT_EQ(ai.displayName().key, "Nametag.AI");
    EXPECT_EQ(ai.icon(), (PlayerIconSource{PlayerIconSource::Fixed{
                             PlayerIconImage{PlayerIconImage::Asset{"Icons/AI_Blue"}}}}));
    EXPECT_EQ(PlayerSlotOccupant::none().id(), "none");
    EXPECT_EQ(PlayerSlotOccupant::none().displayName(), QFString::verbatim(""));
    EXPECT_EQ(PlayerSlotOccupant::none().icon(),
              (PlayerIconSource{PlayerIconSource::Fixed{defaultPlayerIcon()}}));

    PlayerData gray{PlayerColor::singlePlayerGray, PlayerName::defaultName(), {}};
    // The same data gives different names: a gray local player is addressed as "you", a gray
    // remote one by colour. The two occupants also compare unequal, so the role is part of the
    // value.
    EXPECT_EQ(PlayerSlotOccupant::localPlayer(gray).displayName().key, "Nametag.You");
    EXPECT_EQ(PlayerSlotOccupant::remotePlayer(gray).displayName().key, "Multiplayer.Color.Gray");
    EXPECT_EQ(PlayerSlotOccupant::localPlayer({PlayerColor::yellow, {}, {}}).id(), "localPlayer_yellow");
    EXPECT_NE(PlayerSlotOccupant::localPlayer(gray), PlayerSlotOccupant::remotePlayer(gray));

    struct Case {
        std::string name;
        std::string shown;
    };
    // Custom names are cut to 15 characters as a reader sees them. Fourteen x, an e with a
    // combining accent, y and z are 18 code points but 17 visible characters; the first 15 end
    // after the accent. Cutting by bytes or code points could split the accent or the family
    // emoji.
    const Case names[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"short", "short"},
        {"exactly15chars!", "exactly15chars!"},
        // e + combining acute, and a family emoji joined by zero-width joiners, count as one each.
        {std::string(14, 'x') + "e\u0301" + "yz", std::string(14, 'x') + "e\u0301"},
        {std::string(14, 'x') + "\U0001F468\u200D\U0001F469\u200D\U0001F467" + "z",
         std::string(14, 'x') + "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    };
    for (const auto& c : names) {
        auto shown = PlayerSlotOccupant::remotePlayer({PlayerColor::red, PlayerName::custom(c.name), {}})
                         .displayName();
        EXPECT_EQ(shown, QFString::verbatim(c.shown)) << c.name;
    }
    // The difficulty is part of a bot's analytics name; the people and the empty seat have fixed
    // words.
    EXPECT_EQ(OccupantType::ai(EmberwickAIConfiguration::easy()).analyticsName(), "ai_easy");
    EXPECT_EQ(OccupantType::remotePlayer().analyticsName(), "human");
    EXPECT_EQ(OccupantType::localPlayer().analyticsName(), "local");
    EXPECT_EQ(OccupantType::none().analyticsName(), "empty");
}

TEST(PlayerIcon, PhotosRoundTripAndBadBytesFallBack) {
    // A flat 8 by 8 image with 3 bytes per pixel, 192 bytes in all.
    host::Bitmap photo{8, 8, 3, std::vector<std::uint8_t>(8 * 8 * 3, 120)};
    auto bytes = jpegIconData(photo);
    // Encoding may yield no value, so this is settled before the bytes are used.
    ASSERT_TRUE(bytes);
    auto shown = image(GameCenterIconData{bytes});
    auto* decoded = std::get_if<PlayerIconImage::Photo>(&shown.value);
    ASSERT_TRUE(decoded);
    // JPEG is lossy, so the size is compared and the pixel values are not.
    EXPECT_EQ(decoded->bitmap.width, 8);
    EXPECT_EQ(decoded->accessibilityLabel.key, "Menu.PlayerIcon");
    // Undecodable bytes and absent bytes both lead to the default icon, with no error for the
    // caller to handle.
    EXPECT_EQ(image(GameCenterIconData{host::Bytes{1, 2, 3}}), defaultPlayerIcon());
    EXPECT_EQ(image(GameCenterIconData{}), defaultPlayerIcon());
}

TEST(GameContract, DefaultSeatingDependsOnTheSmallestSeatCount) {
    // The count is static and outlives the test, so each expectation sets it first. One seat gives
    // the local player alone; four give the local player and three easy bots in red, blue and
    // yellow.
    TestGame::lowestSeatCount = 1;
    EXPECT_EQ(defaultPlayerSlots<TestGame>(), std::vector<State>{State::localSingleplayer()});
    TestGame::lowestSeatCount = 4;
    const auto easy = EmberwickAIConfiguration::easy();
    EXPECT_EQ(defaultPlayerSlots<TestGame>(),
              (std::vector<State>{State::localSingleplayer(), State::ai(easy, AIColor::red),
                                  State::ai(easy, AIColor::blue), State::ai(easy, AIColor::yellow)}));
    // Leaves the static count at 2 for whatever runs next.
    TestGame::lowestSeatCount = 2;
    auto c = TestGame::defaultConfiguration();
    // Two creations from one configuration must get different match ids, or separate games could
    // not be told apart.
    EXPECT_NE(TestGame::newGameCreationData(c).matchId, TestGame::newGameCreationData(c).matchId);
    auto changed = TestConfigurationUpdate::playerSlots(4).apply(c);
    // Applying an update returns a changed configuration and leaves the given one at 2 seats.
    EXPECT_EQ(c.seats, 2);
    EXPECT_EQ(changed.seats, 4);
    EXPECT_EQ(DefaultSaveSlot<TestGame>::autoSave().stateRestorationId(), "TestGameSave");
}

TEST(GameContract, DefaultPlugInsCodeAsEmptyObjects) {
    EXPECT_EQ(host::encodeJson(NoPersistedData{}), "{}");
    EXPECT_EQ(host::encodeJson(EmptyEmberwickGameConfigurationAnalyticsData{}), "{}");
    // Reading the empty plug-in accepts whatever value is there, even a bare number, because it
    // has nothing to take from it.
    for (const char* json : {"{}", R"({"x": 1})", "3"})
        EXPECT_NO_THROW(host::decodeJson<NoPersistedData>(json)) << json;
    // With no cases to match, even a name that is valid for another bot configuration is refused.
    EXPECT_TRUE(NoAiConfiguration::allCases().empty());
    EXPECT_THROW(host::decodeJson<NoAiConfiguration>(R"({"easy": {}})"), host::DecodingError);
    int reported = 0;
    TestConfiguration config;
    config.theme = "felt";
    auto binding = configurationBinding<TestConfiguration, std::string>(
        &TestConfiguration::theme, [&](const std::string&) { ++reported; }, config);
    // Setting calls the callback and does not change what the binding reads, so get() still
    // returns "felt". The new value has to come back through the owner of the configuration.
    binding.set("marble");
    EXPECT_EQ(binding.get(), "felt");
    EXPECT_EQ(reported, 1);
}

TEST(NetworkVersion, ParsesPacksAndCodes) {
    EXPECT_EQ(NetworkVersion::parse("1.4.2"), NetworkVersionType::release(1, 4, 2));
    // Text that is not exactly three plain numbers becomes a debug version instead of an error; a
    // suffix or a leading space is enough.
    for (const char* text : {"", "1.4", "1.4.2.1", "a.b.c", "1.4.2-beta", " 1.4.2"}) {
        EXPECT_TRUE(NetworkVersion::parse(text).isDebug()) << text;
    }
    // Packed as major * 256 + minor: 2.3.7 gives 2 * 256 + 3 = 515. The patch is dropped, so
    // 1.0.12 gives 256, and a debug version gives 0.
    EXPECT_EQ(NetworkVersion::packedMajorMinor(NetworkVersion::parse("2.3.7")), 515);
    EXPECT_EQ(NetworkVersion::packedMajorMinor(NetworkVersion::parse("1.0.12")), 256);
    EXPECT_EQ(NetworkVersion::packedMajorMinor(NetworkVersionType::debug()), 0);
    EXPECT_EQ(NetworkVersion::description(NetworkVersionType::debug()), "Debug");
    EXPECT_EQ(host::encodeJson(NetworkVersionType::release(1, 4, 2)),
              R"({"release":{"major":1,"minor":4,"patch":2}})");
    EXPECT_EQ(host::encodeJson(NetworkVersionType::debug()), R"({"debug":{}})");
    EXPECT_EQ(host::decodeJson<NetworkVersionType>(R"({"debug":{}})"), NetworkVersionType::debug());
}

TEST(NetworkMessage, StateUpdateRequestCodesAndDecodes) {
    auto message = NetworkMessage<TestGame>(NetworkVersionType::release(1, 4, 2),
                                            typename NetworkMessage<TestGame>::StateUpdate{
                                                StateUpdateMessage<TestGame>::request(TestMove{1, 3})});
    const std::string json = host::encodeJson(message, {.sortedKeys = true});
    // Pins the whole envelope, including the "_0" wrappers around unnamed payloads and the nested
    // version object. Changing a key here would break reading by devices that expect this form.
    EXPECT_EQ(json, R"({"type":{"stateUpdate":{"_0":{"request":{"_0":{"cell":3,"seat":1}}}}},)"
                    R"("version":{"version":{"release":{"major":1,"minor":4,"patch":2}}}})");
    auto back = host::decodeJson<NetworkMessage<TestGame>>(json);
    EXPECT_EQ(back.version, message.version);
    auto* state = std::get_if<NetworkMessage<TestGame>::StateUpdate>(&back.type);
    // Checked before state is dereferenced below, since get_if returns null for another kind of
    // message.
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->_0.isRequest());
    EXPECT_EQ(state->_0.update(), (TestMove{1, 3}));
    EXPECT_THROW(host::decodeJson<NetworkMessage<TestGame>>(
                     R"({"type":{"stateUpdate":{"_0":{"request":{"_0":{}}}}}})"),
                 host::DecodingError);
    // Lobby is a kind of its own: a type naming two kinds is refused.
    EXPECT_EQ(
        decodeError<NetworkMessage<TestGame>>(
            R"({"version":{"version":{"debug":{}}},"type":{"lobby":{},"stateUpdate":{"_0":{"execute":{"_0":{"seat":0,"cell":0}}}}}})"),
        wrongKeys);
    // An unknown kind counts as zero case keys, so it fails in the same way as an empty object
    // would.
    EXPECT_EQ(
        decodeError<NetworkMessage<TestGame>>(R"({"version":{"version":{"debug":{}}},"type":{"other":{}}})"),
        wrongKeys);
    // The number 5 and the name "5" must stay apart when written, or the kind would be lost on
    // reading.
    EXPECT_NE(host::encodeJson(NetworkSessionId{NetworkSessionId::Number{5}}),
              host::encodeJson(NetworkSessionId{NetworkSessionId::Named{"5"}}));
}

// Session identifiers and origins key sets: equal values meet, number 5 and named "5" do not.
TEST(NetworkMessage, SessionIdentifiersAndOriginsKeySets) {
    const std::unordered_set<NetworkSessionId> ids = {{NetworkSessionId::Number{5}},
                                                      {NetworkSessionId::Named{"5"}},
                                                      {NetworkSessionId::Number{5}},
                                                      {NetworkSessionId::Named{"5"}},
                                                      {NetworkSessionId::Number{-5}}};
    // Five entries collapse to three: the number 5, the name "5" and the number -5.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(ids.contains({NetworkSessionId::Named{"5"}}));
    EXPECT_FALSE(ids.contains({NetworkSessionId::Named{"6"}}));
    // Two default origins are equal and hash alike, so the set keeps one.
    const std::unordered_set<FullStateUpdateOrigin> origins = {{}, {}};
    EXPECT_EQ(origins.size(), 1u);
}

} // namespace
} // namespace platform::testgame
