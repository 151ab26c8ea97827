/*
 * Checks the coded form of the messages card games exchange, through a sample variant that gives
 * the shared structs the names a game uses. Each sample is encoded, compared as exact text, and
 * decoded back to an equal message; a seed that names no deal must fail while decoding.
 */
#include "games/cards/CardMatchMessages.hpp"
#include "host/json/Json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace cards {
namespace {

// A game's message as the card games write theirs: the shared cases under the game's names.
struct Message {
    using move = MoveCards<int>;
    using drop = DropCards<int>;
    using pickup = PickUpCards;
    using cancelPickup = CancelPickup;
    using newGame = NewDeal;
    using runningGame = RunningMatch<int>;
    using restart = Redeal;
    using theme = DeckThemeChange;
    std::variant<move, drop, pickup, cancelPickup, newGame, runningGame, restart, theme> value;
    friend bool operator==(const Message&, const Message&) = default;
};
// The listed alias names become the JSON keys, so renaming one changes the coded form.
HOST_CODABLE_VARIANT(Message, value, move, drop, pickup, cancelPickup, newGame, runningGame, restart, theme)

const host::UUID matchID = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
// Coded by case index: ace 0 with hearts 0, two 12 with clubs 3, as the expected cards text shows.
const std::vector<RankAndSuit> twoCards{{Rank::ace, Suit::hearts}, {Rank::two, Suit::clubs}};

TEST(CardMatchMessages, EveryCaseCodesAsItsGameDocumentsIt) {
    const std::string id = R"("matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F")";
    const std::string cards = R"("cards":[{"rank":0,"suit":0},{"rank":12,"suit":3}])";
    // The list includes a pickup cancel without cards, a negative seed, and a theme whose value
    // sits under the key _0.
    const struct {
        Message message;
        std::string json;
    } cases[] = {
        {{Message::move{twoCards, 7}}, R"({"move":{)" + cards + R"(,"toPile":7}})"},
        {{Message::drop{twoCards, 3}}, R"({"drop":{)" + cards + R"(,"onPile":3}})"},
        {{Message::pickup{twoCards}}, R"({"pickup":{)" + cards + "}}"},
        {{Message::cancelPickup{{}}}, R"({"cancelPickup":{"cards":[]}})"},
        {{Message::newGame{matchID, 6466}}, R"({"newGame":{)" + id + R"(,"seed":6466}})"},
        {{Message::runningGame{matchID, 12}}, R"({"runningGame":{)" + id + R"(,"state":12}})"},
        {{Message::restart{matchID, -77}}, R"({"restart":{)" + id + R"(,"seed":-77}})"},
        {{Message::theme{CardAssetDatabase::Theme::bold}}, R"({"theme":{"_0":{"bold":{}}}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::encodeJson(c.message), c.json);
        EXPECT_EQ(host::decodeJson<Message>(c.json), c.message) << c.json;
    }
}

TEST(CardMatchMessages, TheSeedWithoutADealIsRefusedAsCorruptData) {
    // The lowest 64-bit value is refused for both kinds that carry a seed, though -77 above is
    // accepted.
    const std::string lowest = std::to_string(std::numeric_limits<std::int64_t>::min());
    for (const char* kind : {"newGame", "restart"}) {
        const std::string json = std::string(R"({")") + kind +
                                 R"(":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","seed":)" + lowest +
                                 "}}";
        try {
            host::decodeJson<Message>(json);
            // Records the failure and goes on, so the other kind is still tried.
            ADD_FAILURE() << json;
        } catch (const host::DecodingError& error) {
            EXPECT_EQ(error.debugDescription(), "did not expect a value of " + lowest);
        }
    }
}

} // namespace
} // namespace cards
