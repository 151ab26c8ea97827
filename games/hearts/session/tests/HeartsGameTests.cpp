#include "games/hearts/session/tests/HeartsMatchFixture.hpp"

#include "games/hearts/rules/HeartsWinners.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/network/RequestAuthority.hpp"

#include "host/log/tests/LogLines.hpp"
#include "localizations/QFStringKeys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

namespace hearts {
namespace {

using testing::HeartsMatchFixture;
using Update = HeartsStateUpdateMessageData;

std::vector<cards::RankAndSuit> handOf(const HeartsMatchReferee& table, std::int64_t seat) {
    return cards::rankAndSuits(cards::cardsInPile(table.cards(), HeartsPile::hand(seat)));
}

std::vector<cards::RankAndSuit> handOf(const HeartsGame& game, std::int64_t seat) {
    return handOf(game.referee(), seat);
}

using platform::RecordingAchievements;

std::shared_ptr<RecordingAchievements> recordAchievements(HeartsMatchFixture& f) {
    auto recorder = std::make_shared<RecordingAchievements>();
    f.achievements = std::make_shared<platform::AchievementManager>(recorder);
    return recorder;
}

// A first round at its last trick (one card in every hand), after which `shooter` has taken
// every point whatever is played: found among seeds played with a greedy line for the shooter
// (it passes its lowest cards and plays its highest, the others pass their highest and play
// their lowest). The search starts a little before the first seed known to give seat 1 a moon,
// so that it stays short; any seed from there on that does serves.
std::optional<HeartsGameStateData> lastTrickOfAMoon(std::int64_t shooter) {
    const auto strength = [](const cards::RankAndSuit& card) {
        return cards::value(card.rank);
    };
    for (std::int64_t seed = 300; seed < 4000; ++seed) {
        HeartsMatchReferee table(seed);
        std::optional<HeartsGameStateData> lastTrick;
        while (table.ledger().rounds().size() == 1) {
            const auto& round = table.ledger().currentRound();
            if (!lastTrick && round.tricks.size() == 12 &&
                std::none_of(table.cards().begin(), table.cards().end(),
                             [](const HeartsCodableCard& card) { return card.pile.isTrick(); })) {
                lastTrick = table.state();
            }
            const std::int64_t seat = table.seatsToAct().front();
            const HeartsPile pile = *table.nextPileFor(seat);
            auto movable = table.movableCards(seat);
            const bool high = (seat == shooter) != pile.isTrade();
            const auto pick =
                high ? std::max_element(movable.begin(), movable.end(),
                                        [&](auto& a, auto& b) { return strength(a) < strength(b); })
                     : std::min_element(movable.begin(), movable.end(),
                                        [&](auto& a, auto& b) { return strength(a) < strength(b); });
            table.drop({*pick}, pile);
        }
        if (lastTrick && table.ledger().rounds()[0].pointsTaken(shooter) == 26) {
            return lastTrick;
        }
    }
    return std::nullopt;
}

// Presses playable cards of the local seat until the match ends, `done` says so or the time runs
// out.
void playLocalSeatUntil(HeartsMatchFixture& f, double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds && f.game().isPlaying() && !done(); t += 0.2) {
        if (!f.table->playable.empty()) {
            f.table->press(f.table->playable.front());
        }
        f.play(0.2);
    }
}

void playLocalSeat(HeartsMatchFixture& f, double seconds) {
    playLocalSeatUntil(f, seconds, [] { return false; });
}

void playOutFirstRound(HeartsMatchFixture& f, double seconds) {
    playLocalSeatUntil(f, seconds, [&f] { return f.game().referee().ledger().rounds().size() > 1; });
}

TEST(HeartsGame, ANewMatchDealsFromItsSeedAndTheLocalPlayerPassesFirst) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(7));
    EXPECT_EQ(f.game().referee().state(), HeartsMatchReferee(7).state());
    EXPECT_EQ(f.table->cards, f.game().referee().cards());
    EXPECT_EQ(f.table->playable, handOf(f.game(), 0));
    EXPECT_EQ(f.table->hint, platform::QFString::localized("Hearts.Hint.TradeLeft"));
    EXPECT_TRUE(f.game().isPlaying());
}

// Whether a match is being played follows the ledger alone: tearing the table down in the middle
// of a round leaves it playing, and only the ledger's opening of round 4 ends it.
TEST(HeartsGame, IsPlayingFollowsOnlyTheLedgersLastRound) {
    HeartsMatchFixture torn;
    torn.start(HeartsMatchFixture::newGame(7));
    torn.play(0.5);
    torn.instance->tearDown();
    EXPECT_TRUE(torn.instance->isPlaying());

    HeartsMatchFixture finished;
    finished.start(HeartsMatchFixture::running(testing::playedOut(3).state()));
    EXPECT_FALSE(finished.instance->isPlaying());
    finished.instance->tearDown();
    EXPECT_FALSE(finished.instance->isPlaying());
}

// A played card changes the turn markers only once its landing has played: the seat that played
// keeps its turn on the table until then, and the next seat gets it after.
TEST(HeartsGame, TheTurnPassesWhenTheDropHasPlayed) {
    HeartsMatchReferee table(11);
    while (!HeartsRulesMarshall{}.isTradingComplete(table.ledger())) {
        const std::int64_t seat = table.seatsToAct().front();
        table.drop({table.movableCards(seat).front()}, *table.nextPileFor(seat));
    }
    HeartsMatchFixture f(
        {testing::localSeat(), testing::localSeat(), testing::localSeat(), testing::localSeat()});
    f.start(HeartsMatchFixture::running(table.state()));
    f.play(1.0);
    const std::int64_t first = table.seatsToAct().front();
    const std::int64_t next = (first + 1) % 4;
    ASSERT_EQ(f.slots->turnState(first), platform::TurnState::activeTurn);
    f.instance->game->performNetworkedDrop({table.movableCards(first).front()}, HeartsPile::trick(first));
    EXPECT_EQ(f.game().referee().seatsToAct(), std::vector<std::int64_t>{next});
    EXPECT_EQ(f.slots->turnState(first), platform::TurnState::activeTurn) << "the card is still on its way";
    EXPECT_EQ(f.slots->turnState(next), platform::TurnState::notActiveTurn);
    f.play(2.0);
    EXPECT_EQ(f.slots->turnState(first), platform::TurnState::notActiveTurn);
    EXPECT_EQ(f.slots->turnState(next), platform::TurnState::activeTurn);
}

// A random move completes the seat's pass with different cards of its hand, or plays one of its
// playable cards on its turn; a seat that may play nothing sends nothing.
TEST(HeartsGame, ARandomMoveCompletesAPassOrPlaysAPlayableCard) {
    const std::vector<platform::PlayerSlotState<Hearts>> fourHere(4, testing::localSeat());
    HeartsMatchReferee passing(13);
    passing.drop({handOf(passing, 1).front()}, HeartsPile::trade(1));
    HeartsMatchFixture f(fourHere);
    f.start(HeartsMatchFixture::running(passing.state()));
    f.play(0.5);
    f.instance->playRandomMove(1);
    f.play(2.0);
    const auto passed = cards::cardsInPile(f.game().referee().cards(), HeartsPile::trade(1));
    EXPECT_EQ(passed.size(), 3u);
    EXPECT_EQ(handOf(f.game(), 1).size(), 10u);

    HeartsMatchReferee playing(13);
    while (!HeartsRulesMarshall{}.isTradingComplete(playing.ledger())) {
        const std::int64_t seat = playing.seatsToAct().front();
        playing.drop({playing.movableCards(seat).front()}, *playing.nextPileFor(seat));
    }
    HeartsMatchFixture g(fourHere);
    g.start(HeartsMatchFixture::running(playing.state()));
    g.play(0.5);
    const std::int64_t toPlay = playing.seatsToAct().front();
    g.instance->playRandomMove((toPlay + 1) % 4);
    g.play(2.0);
    EXPECT_EQ(g.game().referee().state(), playing.state()) << "not that seat's turn: nothing sent";
    g.instance->playRandomMove(toPlay);
    g.play(2.0);
    const auto played = cards::cardsInPile(g.game().referee().cards(), HeartsPile::trick(toPlay));
    ASSERT_EQ(played.size(), 1u);
    const auto playable = playing.movableCards(toPlay);
    EXPECT_NE(std::find(playable.begin(), playable.end(), cards::RankAndSuit{played[0].rank, played[0].suit}),
              playable.end());
}

// A press sends the card where it belongs now: onto its seat's pass while that lacks cards (and
// nowhere once it holds three), into the trick only when it may be played there.
TEST(HeartsGame, APressedCardGoesWhereItBelongsOrNowhere) {
    const std::vector<platform::PlayerSlotState<Hearts>> fourHere(4, testing::localSeat());
    HeartsMatchReferee passing(17);
    for (int n = 0; n < 3; ++n) {
        passing.drop({handOf(passing, 0).front()}, HeartsPile::trade(0));
    }
    passing.drop({handOf(passing, 1).front()}, HeartsPile::trade(1));
    HeartsMatchFixture f(fourHere);
    f.start(HeartsMatchFixture::running(passing.state()));
    f.play(0.5);
    f.instance->game->cardPressed(handOf(passing, 0).front());
    f.instance->game->cardPressed(handOf(passing, 1).front());
    f.play(2.0);
    EXPECT_EQ(cards::cardsInPile(f.game().referee().cards(), HeartsPile::trade(0)).size(), 3u)
        << "a full pass takes no more";
    EXPECT_EQ(cards::cardsInPile(f.game().referee().cards(), HeartsPile::trade(1)).size(), 2u);

    HeartsMatchReferee playing(17);
    while (!HeartsRulesMarshall{}.isTradingComplete(playing.ledger())) {
        const std::int64_t seat = playing.seatsToAct().front();
        playing.drop({playing.movableCards(seat).front()}, *playing.nextPileFor(seat));
    }
    const std::int64_t toPlay = playing.seatsToAct().front();
    const auto playable = playing.movableCards(toPlay);
    const auto hand = handOf(playing, toPlay);
    const auto unplayable = std::find_if(hand.begin(), hand.end(), [&](const cards::RankAndSuit& card) {
        return std::find(playable.begin(), playable.end(), card) == playable.end();
    });
    ASSERT_NE(unplayable, hand.end());
    HeartsMatchFixture g(fourHere);
    g.start(HeartsMatchFixture::running(playing.state()));
    g.play(0.5);
    g.instance->game->cardPressed(*unplayable);
    g.instance->game->cardPressed(handOf(playing, (toPlay + 1) % 4).front());
    g.play(2.0);
    EXPECT_EQ(g.game().referee().state(), playing.state()) << "neither card may be played";
    g.instance->game->cardPressed(playable.front());
    g.play(2.0);
    EXPECT_EQ(cards::cardsInPile(g.game().referee().cards(), HeartsPile::trick(toPlay)).size(), 1u);
}

// A match resumed in the middle of a pass goes on passing on the round's pass group: the table
// rests while it waits for the passes, and the exchange plays once the last one lands.
TEST(HeartsGame, APassResumedMidwayIsExchangedOnceComplete) {
    const std::vector<platform::PlayerSlotState<Hearts>> fourHere(4, testing::localSeat());
    HeartsMatchReferee passing(19);
    passing.drop({handOf(passing, 2).front()}, HeartsPile::trade(2));
    HeartsMatchFixture f(fourHere);
    f.start(HeartsMatchFixture::running(passing.state()));
    f.play(0.5);
    EXPECT_TRUE(f.game().isIdle()) << "nothing plays while the others choose";
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        while (cards::cardsInPile(f.game().referee().cards(), HeartsPile::trade(seat)).size() < 3 &&
               !HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger())) {
            f.instance->game->cardPressed(handOf(f.game(), seat).front());
            f.play(0.5);
        }
    }
    EXPECT_TRUE(HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger()));
    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(handOf(f.game(), seat).size(), 13u);
    }
}

// Each round dealt on the table logs its shuffle, with the seed in hexadecimal, and its deal once.
TEST(HeartsGame, ANewMatchLogsItsShuffleSeedInHexAndItsDealOnce) {
    struct Case {
        std::int64_t seed;
        const char* shuffle;
    };
    for (const Case& c : {Case{7, "shuffle cards in round 0 with seed 0x7"},
                          Case{0x5eedfa11, "shuffle cards in round 0 with seed 0x5eedfa11"},
                          Case{-255, "shuffle cards in round 0 with seed 0x-ff"}}) {
        SCOPED_TRACE(c.seed);
        host::ScopedLogCapture log;
        HeartsMatchFixture f;
        f.start(HeartsMatchFixture::newGame(c.seed));
        f.play(2.0);
        EXPECT_EQ(host::countLogLines(log, c.shuffle), 1u);
        EXPECT_EQ(host::countLogLines(log, "shuffle cards in round"), 1u);
        EXPECT_EQ(host::countLogLines(log, "deal cards in round 0"), 1u);
    }
}

// A match resumed at its first round's last trick was shuffled elsewhere: only the second round
// is shuffled here, with the seed the table drew from the score piles.
TEST(HeartsGame, TheNextRoundLogsItsShuffleAndDealOnceWhenTheLastTrickIsTaken) {
    HeartsMatchReferee table(12);
    const auto scored = [&] {
        return std::count_if(table.cards().begin(), table.cards().end(),
                             [](const HeartsCodableCard& card) { return card.pile.isScore(); });
    };
    while (scored() < 48) {
        const std::int64_t seat = table.seatsToAct().front();
        table.drop({table.movableCards(seat).front()}, *table.nextPileFor(seat));
    }
    host::ScopedLogCapture log;
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::running(table.state()));
    playOutFirstRound(f, 30.0);
    f.play(5.0);
    ASSERT_EQ(f.game().referee().ledger().rounds().size(), 2u);
    const auto seed = f.game().referee().shuffleSeed();
    ASSERT_TRUE(seed);
    std::array<char, 24> hex{};
    char* end = std::to_chars(hex.data(), hex.data() + hex.size(), *seed, 16).ptr;
    EXPECT_EQ(
        host::countLogLines(log, "shuffle cards in round 1 with seed 0x" + std::string(hex.data(), end)), 1u);
    EXPECT_EQ(host::countLogLines(log, "shuffle cards in round"), 1u);
    EXPECT_EQ(host::countLogLines(log, "deal cards in round 1"), 1u);
    EXPECT_EQ(host::countLogLines(log, "deal cards in round 0"), 0u);
}

// The pass hint goes as soon as the player's third card is passed: while the exchange plays it
// says nothing (or that the others still choose), never which way to pass.
TEST(HeartsGame, ThePassHintGoesWithThePlayersPass) {
    struct Case {
        const char* name;
        double botsFirst; // seconds the bots have to pass before the player does
    };
    for (const Case& c : {Case{"the bots passed first", 3.0}, Case{"the player passes first", 0.0}}) {
        SCOPED_TRACE(c.name);
        HeartsMatchFixture f;
        f.start(HeartsMatchFixture::newGame(7));
        f.play(c.botsFirst);
        const auto passLeft = platform::QFString::localized("Hearts.Hint.TradeLeft");
        ASSERT_EQ(f.table->hint, passLeft);
        for (int card = 0; card < 3; ++card) {
            ASSERT_FALSE(f.table->playable.empty());
            f.table->press(f.table->playable.front());
            f.play(0.05);
        }
        // Each step after the last card is passed, until the table settles after the exchange.
        for (double t = 0; t < 8.0; t += 0.1) {
            f.play(0.1);
            EXPECT_NE(f.table->hint, passLeft) << t;
        }
    }
}

// The seats that may act have the turn, in the seat table and on the table's score card: every
// seat while the pass is open, the seat to play once it is done, nobody after the match.
TEST(HeartsGame, TheTurnFollowsTheSeatsThatMayAct) {
    HeartsMatchFixture f;
    auto turns = [&] {
        std::vector<bool> active;
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            active.push_back(platform::GamePlayerSlots<Hearts>{f.slots}.isActiveTurn(seat));
        }
        return active;
    };
    auto acting = [&] {
        std::vector<bool> active(numberOfSeats, false);
        for (const std::int64_t seat : f.game().referee().seatsToAct()) {
            active[static_cast<std::size_t>(seat)] = true;
        }
        return active;
    };
    f.start(HeartsMatchFixture::newGame(7));
    EXPECT_EQ(f.table->activeSeats, std::vector<bool>(numberOfSeats, true)) << "everybody passes";
    EXPECT_EQ(turns(), f.table->activeSeats);

    // The bots pass while the player waits: the player alone still has the turn.
    f.play(3.0);
    EXPECT_EQ(f.table->activeSeats, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(turns(), f.table->activeSeats);

    // Through the pass and the first tricks, whenever the table has settled, the seat to play
    // alone has the turn; during the animations the markers keep the turn before them.
    int settled = 0;
    for (double t = 0; t < 40.0 && f.game().isPlaying(); t += 0.1) {
        if (!f.table->playable.empty()) {
            f.table->press(f.table->playable.front());
        }
        f.play(0.1);
        if (!f.game().isIdle() || !HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger())) {
            continue;
        }
        ++settled;
        EXPECT_EQ(f.table->activeSeats, acting()) << t;
        EXPECT_EQ(turns(), f.table->activeSeats) << t;
        EXPECT_EQ(std::count(f.table->activeSeats.begin(), f.table->activeSeats.end(), true), 1) << t;
    }
    EXPECT_GT(settled, 10);

    HeartsMatchFixture finished;
    finished.start(HeartsMatchFixture::running(testing::playedOut(3).state()));
    finished.play(0.1);
    EXPECT_EQ(finished.table->activeSeats, std::vector<bool>(numberOfSeats, false));
}

TEST(HeartsGame, APressTravelsAsARequestAndTheBotsPassAfterTheirPause) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(7));
    const auto first = f.table->playable.front();
    ASSERT_TRUE(f.table->press(first));
    EXPECT_FALSE(f.table->press(first)) << "a card on its way is not sent twice";
    EXPECT_EQ(cards::firstCardForRankAndSuit(f.game().referee().cards(), first)->pile, HeartsPile::hand(0));
    f.loop.runUntilIdle();
    EXPECT_EQ(cards::firstCardForRankAndSuit(f.game().referee().cards(), first)->pile, HeartsPile::trade(0));
    // The rest of the pass may be chosen at once, before the first card's execution is back.
    f.play(0.1);
    const auto rest = f.table->playable;
    ASSERT_GE(rest.size(), 2u);
    ASSERT_TRUE(f.table->press(rest[0]));
    ASSERT_TRUE(f.table->press(rest[1]));
    EXPECT_TRUE(f.table->playable.empty()) << "three cards chosen";
    f.loop.runUntilIdle();
    f.play(3.0);
    EXPECT_TRUE(HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger()));
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        EXPECT_EQ(handOf(f.game(), seat).size() +
                      cards::cardsInPile(f.game().referee().cards(), HeartsPile::trick(seat)).size(),
                  13u);
    }
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), the
// pass is traded and the bots play on until the local player's card is wanted; the table then
// waits for the player without a step.
TEST(HeartsGame, SteppedOnlyWhenDueThePassAndTheBotsCardsPlayOut) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(7));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(f.stallPlayingOnlyWhenDue([&] { return !f.table->playable.empty(); }), std::nullopt);
        ASSERT_TRUE(f.table->press(f.table->playable.front()));
    }
    const auto playersCard = [&] {
        return HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger()) && f.game().isIdle() &&
               !f.table->playable.empty();
    };
    EXPECT_EQ(f.stallPlayingOnlyWhenDue(playersCard), std::nullopt);
    EXPECT_EQ(f.instance->secondsUntilDue(), host::FrameDue(host::notDue)) << "waiting for the player";
}

// Requests name no seat: the arbitrator finds it from the cards they move and carries one out
// only for the participant holding that seat (a bot's seat: only itself).
TEST(HeartsGame, ARequestActsForTheSeatHoldingItsCards) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(9));
    const platform::NetworkParticipant local = f.network->localParticipant();
    platform::NetworkParticipant stranger = local;
    stranger.id = 77;
    const auto mine = handOf(f.game(), 0).front();
    const auto bots = handOf(f.game(), 2).front();
    struct Case {
        const char* what;
        Update update;
        platform::NetworkParticipant sender;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"own card", {Update::move{{mine}, HeartsPile::trade(0)}}, local, true},
        {"own card from a stranger", {Update::move{{mine}, HeartsPile::trade(0)}}, stranger, false},
        {"a bot's card from the arbitrator", {Update::drop{{bots}, HeartsPile::trade(2)}}, local, true},
        {"a bot's card from a stranger", {Update::pickup{{bots}}}, stranger, false},
        {"no cards at all", {Update::move{{}, HeartsPile::trade(0)}}, local, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::mayRequestUpdate<Hearts>(*f.slots, *f.receiver, c.update, c.sender, local),
                  c.allowed)
            << c.what;
    }
    EXPECT_EQ(f.receiver->requestingSeat({Update::move{{bots}, HeartsPile::trade(0)}}), 2);
}

TEST(HeartsGame, ExecutionsTheRulesRefuseAreLoggedAndChangeNothing) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(9));
    const auto before = f.game().referee().state();
    const auto mine = handOf(f.game(), 0);
    const auto theirs = handOf(f.game(), 1);
    const std::vector<Update> refused = {
        {Update::move{{theirs[0]}, HeartsPile::trade(0)}},
        {Update::move{{mine[0]}, HeartsPile::trick(0)}},
        {Update::drop{{mine[0], mine[1], mine[2], mine[3]}, HeartsPile::trade(0)}},
        {Update::move{{mine[0], mine[0]}, HeartsPile::trade(0)}},
        {Update::move{{mine[0]}, HeartsPile::score(0)}},
    };
    for (const Update& update : refused) {
        EXPECT_TRUE(f.receiver->refusalOfRequest(update));
        f.receiver->receiveStateUpdate(update);
    }
    EXPECT_EQ(f.game().referee().state(), before);
    f.receiver->receiveStateUpdate({Update::move{{mine[0]}, HeartsPile::trade(0)}});
    EXPECT_EQ(cards::firstCardForRankAndSuit(f.game().referee().cards(), mine[0])->pile,
              HeartsPile::trade(0));
}

// A refused drop or move logs which check refused it: the cards could not be picked up at all, or
// the pile does not take them now.
TEST(HeartsGame, RefusedDropsAndMovesLogWhatWasTriedAndWhyInTheirOwnWords) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(9));
    const auto mine = handOf(f.game(), 0);
    const std::vector<cards::RankAndSuit> one{mine[0]}, twice{mine[0], mine[0]};
    const std::string oneText = cards::description(one), twiceText = cards::description(twice);
    const std::pair<Update, std::string> cases[] = {
        {{Update::move{twice, HeartsPile::trade(0)}},
         "Tried to perform networked move but " + twiceText + " can not be picked up"},
        {{Update::move{{}, HeartsPile::trade(0)}},
         "Tried to perform networked move but " + cards::description(std::vector<cards::RankAndSuit>{}) +
             " can not be picked up"},
        {{Update::move{one, HeartsPile::trick(0)}},
         "Tried to perform networked move but " + oneText + " can not be dropped on " +
             description(HeartsPile::trick(0))},
        {{Update::move{one, HeartsPile::trade(1)}},
         "Tried to perform networked move but " + oneText + " can not be dropped on " +
             description(HeartsPile::trade(1))},
        {{Update::drop{twice, HeartsPile::trade(0)}},
         "Tried to perform networked drop but " + twiceText + " can not be picked up"},
        {{Update::drop{one, HeartsPile::score(0)}},
         "Tried to perform networked drop but " + oneText + " can not be dropped on " +
             description(HeartsPile::score(0))},
        {{Update::pickup{twice}},
         "Tried to perform networked pickup but " + twiceText + " can not be picked up"},
    };
    for (const auto& [update, line] : cases) {
        SCOPED_TRACE(line);
        host::ScopedLogCapture logs;
        f.receiver->receiveStateUpdate(update);
        EXPECT_TRUE(logs.contains(line));
        EXPECT_EQ(host::countLogLines(logs, "Tried to perform networked"), 1u);
    }
}

TEST(HeartsGame, ASavedMatchResumesToTheSameState) {
    HeartsCreateSessionMessageData saved;
    {
        HeartsMatchFixture f;
        f.start(HeartsMatchFixture::newGame(12));
        playLocalSeat(f, 8.0);
        ASSERT_FALSE(f.game().referee().ledger().currentRound().tricks.empty());
        EXPECT_GT(f.saves->saves, 1);
        saved = f.receiver->currentCreationData();
    }
    HeartsMatchFixture resumed;
    resumed.start(saved);
    const auto& running = std::get<HeartsCreateSessionMessageData::runningGame>(saved.value);
    EXPECT_EQ(resumed.game().referee().state(), running.state);
    EXPECT_EQ(resumed.game().matchID(), running.matchID);
    EXPECT_EQ(resumed.game().referee().seatsToAct(),
              HeartsMatchReferee::fromState(running.state, nullptr)->seatsToAct());
}

TEST(HeartsGame, AFinishedMatchResumedShowsItsResultWithoutRecordingItAgain) {
    HeartsMatchFixture f;
    const auto achievements = recordAchievements(f);
    f.start(HeartsMatchFixture::running(testing::playedOut(3).state()));
    f.play(0.1);
    EXPECT_TRUE(achievements->reports.empty());
    EXPECT_FALSE(f.instance->isPlaying());
    EXPECT_EQ(f.pages->wins, 1);
    EXPECT_EQ(f.saves->finishes, 0);
    EXPECT_TRUE(f.results.empty());
    EXPECT_TRUE(f.table->playable.empty());
}

TEST(HeartsGame, ARunningStateThatIsNoTableIsRefused) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(5));
    const auto before = f.game().referee().state();
    auto broken = before;
    broken.cards.resize(40);
    EXPECT_TRUE(f.receiver->refusalOfRestart(HeartsMatchFixture::running(broken)));
    EXPECT_FALSE(f.receiver->refusalOfRestart(HeartsMatchFixture::running(before)));
    EXPECT_FALSE(f.receiver->refusalOfRestart(HeartsMatchFixture::newGame(3)));
    f.receiver->restart(HeartsMatchFixture::running(broken), platform::GamePlayerSlots<Hearts>{f.slots});
    EXPECT_EQ(f.game().referee().state(), before);
}

TEST(HeartsGame, AWholeMatchAgainstThreeBotsIsRecordedOnce) {
    HeartsMatchFixture f;
    const auto achievements = recordAchievements(f);
    f.start(HeartsMatchFixture::newGame(31));
    playLocalSeat(f, 400.0);
    f.play(1.0);
    ASSERT_FALSE(f.instance->isPlaying());
    EXPECT_EQ(f.game().referee().ledger().rounds().size(), 5u);
    EXPECT_EQ(f.saves->finishes, 1);
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.pages->wins, 1);
    const auto totals = f.pages->roundup->totals;
    const bool localWon = placement(totals, 0) == 0;
    EXPECT_EQ(f.results.front(),
              localWon ? platform::Analytics::Result::win : platform::Analytics::Result::lose);
    EXPECT_EQ(achievements->count(platform::AchievementIdentifier::heartsWin), localWon ? 1 : 0);
}

// The results open a second after the last round's animations have played, not at once, and
// the match's end is told to analytics then.
TEST(HeartsGame, TheResultsOpenASecondAfterTheLastRound) {
    HeartsMatchFixture f;
    f.start(HeartsMatchFixture::newGame(31));
    for (double t = 0; t < 400.0 && f.game().isPlaying(); t += f.frameSeconds) {
        if (!f.table->playable.empty()) {
            f.table->press(f.table->playable.front());
        }
        f.play(f.frameSeconds);
    }
    ASSERT_FALSE(f.game().isPlaying());
    f.play(0.9);
    EXPECT_EQ(f.pages->wins, 0) << "the table rests first";
    EXPECT_TRUE(f.results.empty()) << "the end is told with the results";
    f.play(0.2);
    EXPECT_EQ(f.pages->wins, 1);
    EXPECT_EQ(f.results.size(), 1u);
}

// Shooting the moon is this device's achievement only when its player holds the shooter's seat;
// a bot's moon reports nothing.
TEST(HeartsGame, ShootingTheMoonIsReportedOnceForTheLocalSeatOnly) {
    const std::int64_t shooter = 1;
    const auto lastTrick = lastTrickOfAMoon(shooter);
    ASSERT_TRUE(lastTrick);
    for (const std::int64_t local : {shooter, std::int64_t{0}}) {
        SCOPED_TRACE(local);
        std::vector<platform::PlayerSlotState<Hearts>> seats(numberOfSeats, testing::botSeat());
        seats[static_cast<std::size_t>(local)] = testing::localSeat();
        HeartsMatchFixture f(seats);
        const auto achievements = recordAchievements(f);
        f.start(HeartsMatchFixture::running(*lastTrick));
        playOutFirstRound(f, 20.0);
        f.play(1.0);
        ASSERT_EQ(f.game().referee().ledger().rounds().size(), 2u);
        EXPECT_EQ(f.game().referee().ledger().rounds()[0].pointsTaken(shooter), 26);
        EXPECT_EQ(achievements->count(platform::AchievementIdentifier::heartsShootTheMoon),
                  local == shooter ? 1 : 0);
    }
}

} // namespace
} // namespace hearts
