/*
 * Plays Klondike matches in a test fixture and checks what the referee, the table, the buttons,
 * the saves and the reports hold after each step. A test starts a match from a seed or a prepared
 * state, presses cards or piles through the table's player, and then lets the event loop or a
 * stretch of frames carry the request to its execution. Other tests hand updates and restarts
 * straight to the receiver, which is how messages that no honest player would send get in. Several
 * tests keep the creation data of one match and start a second fixture from it, so that a resumed
 * match can be told from a played one. A check placed between a press and the next loop run or
 * frame is there on purpose, as it pins down when the change happens.
 */
#include "games/klondike/session/tests/KlondikeMatchFixture.hpp"

#include "games/klondike/rules/KlondikeDeal.hpp"

#include "host/async/Sleep.hpp"
#include "host/log/Log.hpp"
#include "host/storage/UserDefaults.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/network/RequestAuthority.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace klondike {
namespace {

using testing::KlondikeMatchFixture;
using Update = KlondikeStateUpdateMessageData;
using Grab = std::vector<cards::RankAndSuit>;

// The one card the nearly won table leaves off its foundation, so pressing it is the winning move
// in the tests that start from that table.
const cards::RankAndSuit kingHearts{cards::Rank::king, cards::Suit::hearts};

// Every card on its foundation but the king of hearts, which lies on the waste.
KlondikeGameStateData oneMoveFromTheWin() {
    std::vector<KlondikeCodableCard> table = foundationsUpTo(13);
    for (KlondikeCodableCard& card : table) {
        if (cards::rankAndSuit(card) == kingHearts) {
            card.pile = KlondikePile::waste;
            card.sortOrder = 1;
        }
    }
    // The 120 is the number of moves already made. The winning move makes it 121, which the test
    // of the recorded win expects, so the two numbers must change together.
    return {9, table, {3, 120, 95.0}, {}};
}

// A table's cards in one order whatever order its list holds them in.
std::vector<KlondikeCodableCard> byCard(std::vector<KlondikeCodableCard> table) {
    // Each suit and rank occurs once in a deck, so this order leaves no ties, and two lists with
    // the same cards come out in the same sequence. The list is taken by value, which leaves the
    // caller's own untouched.
    std::sort(table.begin(), table.end(), [](const KlondikeCodableCard& a, const KlondikeCodableCard& b) {
        return std::pair(a.suit, a.rank) < std::pair(b.suit, b.rank);
    });
    return table;
}

// Names the card on top of a pile. The pile must hold at least one card, because the result of the
// lookup is dereferenced directly.
cards::RankAndSuit topOf(const KlondikeGame& game, KlondikePile pile) {
    return cards::rankAndSuit(*cards::topCardInPile(game.referee().cards(), pile));
}

// The deck lies shuffled in the stock until the first frame deals it; that frame counts no play
// time.
TEST(KlondikeGame, ANewMatchDealsFromItsSeedOnTheFirstFrameAndListensOnceTheDealHasPlayed) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    EXPECT_EQ(f.game().referee().cards(), KlondikeDeal::shuffledStock(6466)) << "the match holds its stock";
    EXPECT_EQ(f.game().state(), KlondikeGameState{KlondikeGameState::start{}});
    EXPECT_EQ(f.table->cards, KlondikeDeal::shuffledStock(6466));
    EXPECT_TRUE(f.table->kinds.empty());
    EXPECT_FALSE(f.table->interactive);
    EXPECT_TRUE(f.table->player()->liftableGrab(topOf(f.game(), KlondikePile::waste)).empty());
    EXPECT_TRUE(f.buttons->isDisabled(KlondikeCustomButton::undo));
    // One frame is enough to move the state from start to running and to hand the table its deal
    // step. The animation of that deal goes on over the frames that follow.
    f.frame();
    EXPECT_EQ(f.game().state(), KlondikeGameState{KlondikeGameState::running{}});
    EXPECT_EQ(f.table->kinds, std::vector{KlondikeTableStep::Kind::dealt});
    EXPECT_EQ(f.game().referee().cards(), KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw));
    EXPECT_EQ(f.table->cards, f.game().referee().cards());
    EXPECT_EQ(f.game().referee().statistics().durationTime, 0.0);
    // Ticks the instance directly with a chosen step, so the play time can be compared with an
    // exact number. The tolerance only absorbs floating-point rounding.
    f.instance->tick(0.25);
    EXPECT_NEAR(f.game().referee().statistics().durationTime, 0.25, 1e-9) << "the second frame counts";
    f.play(5.0);
    EXPECT_EQ(f.table->kinds, std::vector{KlondikeTableStep::Kind::dealt}) << "dealt once";
    EXPECT_TRUE(f.table->interactive);
    EXPECT_TRUE(f.game().isIdle());
    EXPECT_FALSE(f.table->player()->liftableGrab(topOf(f.game(), KlondikePile::waste)).empty());
}

// The table needs frames while the deal plays and then only when the shown play time turns
// to its next second: a frame then shows it, and none is asked for in between.
TEST(KlondikeGame, IsDueWhileTheDealPlaysThenAtEachWholeSecondOfPlayTime) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    // Zero means a frame is wanted right away, which is the case as long as the deal is pending or
    // playing.
    EXPECT_EQ(f.instance->secondsUntilDue(), host::FrameDue(0.0));
    f.play(5.0);
    ASSERT_TRUE(f.game().isIdle());
    const auto due = f.instance->secondsUntilDue();
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(*due, 0.0);
    EXPECT_LE(*due, 1.0);
    const auto shown = f.table->score.seconds;
    // The wait was read once and is spent in two halves. With 0.4 seconds due, the first tick of
    // 0.2 must leave the shown second alone and the second one must turn it over.
    f.instance->tick(*due * 0.5);
    EXPECT_EQ(f.table->score.seconds, shown);
    // The extra millionth of a second carries the clock past the boundary even if the two halves
    // round down. The next wait is then about 0.999999 seconds, hence the wider tolerance in the
    // last check.
    f.instance->tick(*due * 0.5 + 1e-6);
    EXPECT_EQ(f.table->score.seconds, shown + 1);
    EXPECT_NEAR(*f.instance->secondsUntilDue(), 1.0, 1e-5);
}

// Follows one draw from press to undo. The press only sends a request, and the piles change when
// the loop delivers the execution, so a check that expects the new table must come after the loop
// has run.
TEST(KlondikeGame, AClickOnTheStockTravelsAsARequestAndDrawsOnItsExecution) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    f.play(5.0);
    // Remembered before the press, because a one-card draw moves exactly this card to the waste
    // and the undo has to bring the same card back.
    const auto stockTop = topOf(f.game(), KlondikePile::stock);
    f.table->player()->pilePressed(KlondikePile::stock);
    EXPECT_NE(topOf(f.game(), KlondikePile::waste), stockTop) << "nothing changes before the execution";
    f.loop.runUntilIdle();
    EXPECT_EQ(topOf(f.game(), KlondikePile::waste), stockTop);
    EXPECT_EQ(f.table->score.moves, 1);
    EXPECT_FALSE(f.buttons->isDisabled(KlondikeCustomButton::undo));
    f.play(1.0);
    f.instance->handleInGameUIEvent(KlondikeInGameEvent::undo);
    f.loop.runUntilIdle();
    EXPECT_EQ(topOf(f.game(), KlondikePile::stock), stockTop);
    // The draw was the only action in the history, so taking it back leaves nothing to undo and
    // the button goes dead again.
    EXPECT_TRUE(f.buttons->isDisabled(KlondikeCustomButton::undo));
}

// Covers the click mode in which a press on a card only marks it and a later press on a pile sends
// it there. It also covers the two ways around that: a double press, which moves the card at once,
// and a second press, which drops the selection.
TEST(KlondikeGame, TheSelectModeSendsTheSelectionToThePileClickedNext) {
    KlondikeGameConfiguration configuration;
    configuration.singleClickMode = KlondikeSingleClickMode::select;
    KlondikeMatchFixture f(configuration);
    // A table whose waste king may go to the empty first tableau; the king of clubs lies hidden
    // in the stock, so nothing completes by itself.
    auto state = oneMoveFromTheWin();
    // Moving the two black kings leaves tableau2 as the one occupied tableau, and the foundations
    // of spades and clubs end at their queens.
    for (auto& card : state.cards) {
        if (card.suit == cards::Suit::spades && card.rank == cards::Rank::king) {
            // Replaces the whole card, with its fields in the order suit, rank, pile, face and
            // order number. The rig entries further down put the face before the pile.
            card = {card.suit, card.rank, KlondikePile::tableau2, cards::Face::up, 1};
        }
        if (card.suit == cards::Suit::clubs && card.rank == cards::Rank::king) {
            card = {card.suit, card.rank, KlondikePile::stock, cards::Face::down, 1};
        }
    }
    f.start(KlondikeMatchFixture::running(state));
    auto player = f.table->player();
    player->cardPressed(kingHearts);
    EXPECT_EQ(f.table->selection, Grab{kingHearts});
    player->cardDoublePressed(kingHearts);
    f.loop.runUntilIdle();
    EXPECT_EQ(topOf(f.game(), KlondikePile::foundationHearts), kingHearts)
        << "a double click moves it at once";
    f.play(0.5);
    // Takes the double press back, so the king lies on the waste again and the selection can be
    // tried from the same table as before.
    f.instance->handleInGameUIEvent(KlondikeInGameEvent::undo);
    f.loop.runUntilIdle();
    f.play(0.5);
    player->cardPressed(kingHearts);
    EXPECT_EQ(f.table->selection, Grab{kingHearts});
    // A king may go to any empty tableau, which is six of the seven since tableau2 is taken, and
    // to its own foundation, which ends at the queen. The lists are compared in order, so the
    // tableaus must come first and the foundation last.
    EXPECT_EQ(f.table->targets, (std::vector<KlondikePile>{KlondikePile::tableau1, KlondikePile::tableau3,
                                                           KlondikePile::tableau4, KlondikePile::tableau5,
                                                           KlondikePile::tableau6, KlondikePile::tableau7,
                                                           KlondikePile::foundationHearts}));
    player->cardPressed(kingHearts);
    EXPECT_TRUE(f.table->selection.empty()) << "a second click on the selection takes it back";
    player->cardPressed(kingHearts);
    // The target is an empty pile with no card to press, so the press names the pile itself. It
    // sends the selected king there and also ends the selection.
    player->pilePressed(KlondikePile::tableau1);
    f.loop.runUntilIdle();
    EXPECT_EQ(topOf(f.game(), KlondikePile::tableau1), kingHearts);
    EXPECT_TRUE(f.table->selection.empty());
}

// The one seat acts for every update: only its holder may ask, and only for what the rules and
// the table allow. What a peer forges is refused on every device and changes nothing.
TEST(KlondikeGame, RequestsAndExecutionsAreCheckedAgainstTheSeatAndTheTable) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(31));
    f.play(5.0);
    const platform::NetworkParticipant local = f.network->localParticipant();
    // A copy of the local participant in which only the id differs, so the different answers to
    // the same draw can come only from who is asking.
    platform::NetworkParticipant stranger = local;
    stranger.id = 77;
    const Update draw{Update::drawNewCardFromStock{}};
    EXPECT_TRUE(platform::mayRequestUpdate<Klondike>(*f.slots, *f.receiver, draw, local, local));
    EXPECT_FALSE(platform::mayRequestUpdate<Klondike>(*f.slots, *f.receiver, draw, stranger, local));

    const auto before = f.game().referee().state();
    const auto tableau7 =
        cards::rankAndSuits(cards::cardsInPile(f.game().referee().cards(), KlondikePile::tableau7));
    // Each entry breaks another rule: a buried card is moved, one card is listed twice, no card is
    // listed at all, and an undo is asked for while the history is still empty.
    const std::vector<Update> forged = {
        {Update::move{{tableau7.front()}, KlondikePile::tableau1}},
        {Update::drop{{tableau7.back(), tableau7.back()}, KlondikePile::foundationClubs}},
        {Update::move{{}, KlondikePile::tableau1}},
        {Update::undo{}},
    };
    for (const Update& update : forged) {
        // Both ways in are tried. The first call only asks whether the request would be refused,
        // while the second delivers the update as if it had already been approved, so the
        // execution has to run its own check.
        EXPECT_TRUE(f.receiver->refusalOfRequest(update));
        f.receiver->receiveStateUpdate(update);
    }
    EXPECT_EQ(f.game().referee().state(), before);
    // A legal draw still goes through afterwards, which shows the receiver was not simply refusing
    // everything. The count of one also shows that none of the forged updates was counted as a
    // move.
    f.receiver->receiveStateUpdate(draw);
    EXPECT_EQ(f.game().referee().statistics().numberOfMoves, 1);
}

// A refused execution says in the log what was tried and which check refused it, in the words
// logs have always used (the move's two blanks included); an executed drop names its cards and pile.
TEST(KlondikeGame, RefusedExecutionsLeaveALineNamingWhatWasTried) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(31));
    f.play(5.0);
    const auto tableau7 =
        cards::rankAndSuits(cards::cardsInPile(f.game().referee().cards(), KlondikePile::tableau7));
    // Piles are listed bottom first. After the deal the front card of the seventh tableau is face
    // down and cannot be lifted, while the back card is face up and can be.
    const Grab hidden{tableau7.front()}, top{tableau7.back()};
    // The foundations are empty after the deal and take nothing but an ace, so any other rank
    // makes sure that the clubs foundation refuses this card. Another seed must keep to this as
    // well.
    ASSERT_NE(top.front().rank, cards::Rank::ace) << "seed 31 must not show an ace on the seventh pile";
    const std::string hiddenText = cards::description(hidden), topText = cards::description(top);
    // The lifting check comes before the check of the target. The hidden card is therefore
    // reported as one that cannot be picked up, whatever pile it was meant for, and only the top
    // card gets as far as a refusal by the pile.
    const std::pair<Update, std::string> cases[] = {
        {{Update::pickup{hidden}},
         "Tried to perform networked pickup but " + hiddenText + " can not be picked up"},
        {{Update::drop{hidden, KlondikePile::tableau1}},
         "Tried to perform networked drop but " + hiddenText + " can not be picked up"},
        {{Update::drop{top, KlondikePile::foundationClubs}},
         "Tried to perform networked drop but " + topText + " can not be dropped on " +
             description(KlondikePile::foundationClubs)},
        {{Update::move{hidden, KlondikePile::tableau1}},
         "Tried to perform networked move but " + hiddenText + " can  not be picked up"},
        {{Update::move{top, KlondikePile::foundationClubs}},
         "Tried to perform networked move but " + topText + " can  not be dropped on " +
             description(KlondikePile::foundationClubs)},
    };
    for (const auto& [update, line] : cases) {
        SCOPED_TRACE(line);
        // A fresh capture for each case, so a line logged by an earlier update cannot satisfy a
        // later check.
        host::ScopedLogCapture logs;
        f.receiver->receiveStateUpdate(update);
        // The line alone, which the headless matches count.
        EXPECT_TRUE(logs.contains(line));
        EXPECT_FALSE(logs.contains("[KLONDIKE] - refused an executed update: " + line));
    }
    {
        // An undo with nothing to take back is silent and saves nothing.
        const int saves = f.saves->saves;
        host::ScopedLogCapture logs;
        f.receiver->receiveStateUpdate({Update::undo{}});
        EXPECT_FALSE(logs.contains("refused"));
        EXPECT_EQ(f.saves->saves, saves);
    }

    // With stock and waste both empty a draw is refused in its own words.
    KlondikeGameStateData emptyStock = oneMoveFromTheWin();
    // Taking the king off the waste leaves both stock and waste empty, so there is neither a card
    // to draw nor a waste to turn over.
    for (KlondikeCodableCard& card : emptyStock.cards)
        if (cards::rankAndSuit(card) == kingHearts)
            card.pile = KlondikePile::tableau1;
    KlondikeMatchFixture g;
    g.start(KlondikeMatchFixture::running(emptyStock));
    host::ScopedLogCapture logs;
    g.receiver->receiveStateUpdate({Update::drawNewCardFromStock{}});
    EXPECT_TRUE(
        logs.contains("Tried to perform networked deal new card from waste pile but it was not allowed"));
    // This drop is legal, as the king completes the hearts foundation. The expected line has two
    // blanks before the word drop, and the text must match them exactly.
    g.receiver->receiveStateUpdate({Update::drop{{kingHearts}, KlondikePile::foundationHearts}});
    EXPECT_TRUE(logs.contains("got command to  drop " + cards::description(Grab{kingHearts}) + " on " +
                              description(KlondikePile::foundationHearts)));
}

// Draws a few cards, keeps the creation data, and starts a second fixture from it. The resumed
// match must give back equal data, keep the match id and still be able to undo.
TEST(KlondikeGame, ASavedMatchResumesToTheSameState) {
    KlondikeCreateSessionMessageData saved;
    {
        // The inner scope ends the first match before the second one starts, so the resumed match
        // has nothing but the saved data to build on.
        KlondikeMatchFixture f;
        f.start(KlondikeMatchFixture::newGame(12));
        f.play(5.0);
        for (int n = 0; n < 4; ++n) {
            f.table->player()->pilePressed(KlondikePile::stock);
            f.play(0.5);
        }
        EXPECT_EQ(f.saves->saves, 4) << "each draw saves; the deal itself does not";
        saved = f.receiver->currentCreationData();
    }
    KlondikeMatchFixture resumed;
    resumed.start(saved);
    // Refers into the saved value, which lives to the end of the test. If the data held another
    // kind of message, the variant access would throw and the test would fail here.
    const auto& running = std::get<KlondikeCreateSessionMessageData::runningGame>(saved.value);
    EXPECT_EQ(resumed.receiver->currentCreationData(), saved);
    EXPECT_EQ(resumed.game().matchID(), running.matchID);
    // The snapshot lists the stock first, then the waste, the tableaus and the foundations, each
    // pile bottom first and numbered from 0: the dealt card and four draws are the waste's 0 to 4.
    std::vector<KlondikePile> order;
    // Notes a pile each time it differs from the one before, so the list shows the sequence of
    // piles. The deal puts 28 of the 52 cards on the tableaus, and with five on the waste 19
    // remain in the stock, so neither of the first two piles is empty.
    for (const KlondikeCodableCard& card : running.state.cards) {
        if (order.empty() || order.back() != card.pile)
            order.push_back(card.pile);
    }
    EXPECT_EQ(order.front(), KlondikePile::stock);
    EXPECT_EQ(order[1], KlondikePile::waste);
    std::vector<std::int64_t> waste;
    for (const KlondikeCodableCard& card : running.state.cards) {
        if (card.pile == KlondikePile::waste)
            waste.push_back(card.sortOrder);
    }
    EXPECT_EQ(waste, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(resumed.table->interactive) << "a laid-out table listens at once";
    EXPECT_FALSE(resumed.buttons->isDisabled(KlondikeCustomButton::undo));
}

// Wins a match with one press and then resumes the won table. The resumed match shows the win page
// again, but it neither finishes the save nor records a result a second time.
TEST(KlondikeGame, AWonMatchIsRecordedOnceAndNotAgainWhenResumed) {
    KlondikeCreateSessionMessageData won;
    {
        KlondikeMatchFixture f;
        f.start(KlondikeMatchFixture::running(oneMoveFromTheWin()));
        f.table->player()->cardPressed(kingHearts);
        f.play(3.0);
        EXPECT_FALSE(f.instance->isPlaying());
        EXPECT_EQ(f.saves->saves, 1) << "the won table is saved before its save ends";
        EXPECT_EQ(f.saves->finishes, 1);
        EXPECT_EQ(f.results, std::vector<platform::Analytics::Result>{platform::Analytics::Result::win});
        EXPECT_EQ(f.pages->wins, 1);
        EXPECT_EQ(f.pages->statistics.numberOfMoves, 121);
        EXPECT_FALSE(f.table->interactive);
        // Read after the win, so the data describes a finished match. Taken any earlier, it would
        // resume as a match that can still be won.
        won = f.receiver->currentCreationData();
    }
    KlondikeMatchFixture resumed;
    resumed.start(won);
    resumed.play(0.5);
    EXPECT_EQ(resumed.pages->wins, 1);
    EXPECT_EQ(resumed.saves->finishes, 0);
    EXPECT_TRUE(resumed.results.empty());
}

// A win reports the achievement once and gives the daily leaderboard the score of a standard
// daily challenge only; a resumed won match reports nothing again.
TEST(KlondikeGame, AWinReportsItsAchievementAndItsDailyScoreOnce) {
    struct Case {
        const char* name;
        KlondikeGameConfiguration configuration;
        bool submits;
    };
    KlondikeGameConfiguration daily{cards::CardAssetDatabase::Theme::classic, KlondikeGameMode::oneCardDraw,
                                    KlondikeDifficulty::makeDaily(20801), KlondikeScoringSystem::standard,
                                    KlondikeSingleClickMode::autoMove};
    // Differs from the daily case in its scoring alone, so a missing submission can only be due to
    // that setting.
    KlondikeGameConfiguration dailyWithoutScoring = daily;
    dailyWithoutScoring.scoring = KlondikeScoringSystem::none;
    const std::vector<Case> cases = {
        {"custom", {}, false}, {"daily without scoring", dailyWithoutScoring, false}, {"daily", daily, true}};
    for (const Case& c : cases) {
        KlondikeCreateSessionMessageData won;
        {
            KlondikeMatchFixture f(c.configuration);
            f.start(KlondikeMatchFixture::running(oneMoveFromTheWin()));
            f.table->player()->cardPressed(kingHearts);
            f.play(3.0);
            ASSERT_FALSE(f.instance->isPlaying()) << c.name;
            EXPECT_EQ(f.recordedAchievements->reports,
                      std::vector{platform::AchievementIdentifier::klondikeWin})
                << c.name;
            // Asks the referee for the standard score instead of fixing a number, since the result
            // depends on moves and play time. The value is read in each case but expected on the
            // leaderboard only where the case submits.
            const std::int64_t score = f.game().referee().score(KlondikeScoringSystem::standard);
            EXPECT_EQ(*f.submitted, c.submits ? std::vector{score} : std::vector<std::int64_t>{}) << c.name;
            won = f.receiver->currentCreationData();
        }
        // Resumed under the same configuration, so the daily case would submit again if resuming
        // counted as winning.
        KlondikeMatchFixture resumed(c.configuration);
        resumed.start(won);
        resumed.play(0.5);
        EXPECT_TRUE(resumed.recordedAchievements->reports.empty()) << c.name;
        EXPECT_TRUE(resumed.submitted->empty()) << c.name;
    }
}

// Each turnover of the waste counts towards the hundred-turnovers achievement.
TEST(KlondikeGame, TurningTheWasteOverCountsTowardsItsAchievement) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    f.play(5.0);
    auto stock = [&f] {
        return cards::cardsInPile(f.game().referee().cards(), KlondikePile::stock);
    };
    // The deal leaves 23 cards in the stock, so 23 draws empty it. The limit of 30 only ends the
    // loop should a draw stop working, and the assertion after it then reports the cards that
    // remain.
    for (int draw = 0; draw < 30 && !stock().empty(); ++draw) {
        f.table->player()->pilePressed(KlondikePile::stock);
        f.play(0.5);
    }
    ASSERT_TRUE(stock().empty());
    EXPECT_TRUE(f.recordedAchievements->reports.empty());
    // The same press as a draw, but on an empty stock it turns the waste over. The draws before it
    // must have reported nothing, so the single report belongs to this turnover.
    f.table->player()->pilePressed(KlondikePile::stock);
    f.play(1.5);
    EXPECT_EQ(f.recordedAchievements->reports,
              std::vector{platform::AchievementIdentifier::klondikeFlipDeck100Times});
}

// A saved one-card deal nothing was played on goes back into the stock and is dealt again, the same
// table, with its animation, and listens after it; so is a table whose cards all lie in the stock;
// a three-card deal, or a one-card table whose history holds an action (taken back, so its piles
// look dealt), is laid out at once.
TEST(KlondikeGame, AResumedDealNothingWasPlayedOnIsDealtAgain) {
    // Drawing a card and taking it back puts the piles as they were dealt, but the history is no
    // longer that of an untouched deal. This state shows that comparing the piles alone would not
    // be enough.
    KlondikeMatchReferee touched(31, KlondikeGameMode::oneCardDraw);
    ASSERT_TRUE(touched.draw());
    ASSERT_TRUE(touched.undo());
    const struct {
        const char* what;
        KlondikeGameMode mode;
        KlondikeGameStateData state;
        bool dealtAgain;
    } cases[] = {
        {"untouched one-card deal", KlondikeGameMode::oneCardDraw,
         KlondikeMatchReferee(31, KlondikeGameMode::oneCardDraw).state(), true},
        {"untouched three-card deal", KlondikeGameMode::threeCardDraw,
         KlondikeMatchReferee(31, KlondikeGameMode::threeCardDraw).state(), false},
        {"one-card deal with a draw taken back", KlondikeGameMode::oneCardDraw, touched.state(), false},
        {"every card in the stock", KlondikeGameMode::threeCardDraw,
         KlondikeMatchReferee::shuffled(31, KlondikeGameMode::threeCardDraw).state(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KlondikeGameConfiguration configuration;
        configuration.gameMode = c.mode;
        KlondikeMatchFixture f(configuration);
        // Slows the table's steps to one second, so that a deal is still playing when the checks
        // right after the start and the first frame run.
        f.table->stepSeconds = 1.0;
        f.start(KlondikeMatchFixture::running(c.state));
        EXPECT_EQ(f.table->interactive, !c.dealtAgain);
        EXPECT_TRUE(f.table->kinds.empty());
        if (c.dealtAgain) {
            // Sorting sets aside only the sequence in which the list holds its cards, which may
            // differ once a dealt table has been put back into the stock.
            EXPECT_EQ(byCard(f.game().referee().cards()), byCard(KlondikeDeal::shuffledStock(31)))
                << "back in the stock";
            EXPECT_EQ(byCard(f.table->cards), byCard(KlondikeDeal::shuffledStock(31)));
            EXPECT_EQ(f.game().state(), KlondikeGameState{KlondikeGameState::start{}});
        } else {
            // A table that is laid out at once keeps its whole state, with its history and
            // statistics, and not just the places of its cards.
            EXPECT_EQ(f.game().referee().state(), c.state);
        }
        f.frame();
        EXPECT_EQ(f.table->kinds, c.dealtAgain ? std::vector{KlondikeTableStep::Kind::dealt}
                                               : std::vector<KlondikeTableStep::Kind>{});
        // Holds for all four cases: whether the table was dealt again or laid out as saved, the
        // same seed and mode lead to the same cards after one frame.
        EXPECT_EQ(f.game().referee().state().cards, KlondikeMatchReferee(31, c.mode).state().cards)
            << "the same table";
        f.play(2.0);
        EXPECT_TRUE(f.table->interactive);
        EXPECT_EQ(f.table->cards, f.game().referee().cards());
    }
}

// Restarts a match while its deal is still being shown, and then checks that a restart which
// cannot be accepted leaves the running match as it was.
TEST(KlondikeGame, ARestartDuringTheDealStopsItAndDealsTheNewSeed) {
    KlondikeMatchFixture f;
    f.table->stepSeconds = 1.0;
    f.start(KlondikeMatchFixture::newGame(5));
    // With steps of one second, 0.3 seconds ends in the middle of the deal, which is the moment
    // this restart has to hit.
    f.play(0.3);
    ASSERT_FALSE(f.game().isIdle());
    EXPECT_FALSE(f.table->interactive);
    f.receiver->restart({KlondikeCreateSessionMessageData::restart{host::UUID::random(), 6}},
                        platform::GamePlayerSlots<Klondike>{f.slots});
    // Checked without a frame in between, because a restart deals within the call. A new match
    // waits for its first frame instead.
    EXPECT_EQ(f.game().referee().cards(), KlondikeDeal::dealtTable(6, KlondikeGameMode::oneCardDraw));
    f.play(5.0);
    EXPECT_TRUE(f.game().isIdle());
    EXPECT_TRUE(f.table->interactive);

    auto broken = f.game().referee().state();
    // One card short of a full deck, so no match can be built from it. The refusal is asked for
    // first, and then the restart is sent anyway to show that it changes nothing.
    broken.cards.pop_back();
    EXPECT_TRUE(f.receiver->refusalOfRestart(KlondikeMatchFixture::running(broken)));
    EXPECT_TRUE(f.receiver->refusalOfRestart(
        {KlondikeCreateSessionMessageData::restart{host::UUID::random(), INT64_MIN}}));
    const auto before = f.game().referee().state();
    f.receiver->restart(KlondikeMatchFixture::running(broken), platform::GamePlayerSlots<Klondike>{f.slots});
    EXPECT_EQ(f.game().referee().state(), before);
}

// A restart of a running match deals its seed at once and leaves the saved game alone: the old
// match stays saved until the fresh deal's first move.
TEST(KlondikeGame, ARestartDealsAtOnceAndSavesNothing) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(5));
    f.play(5.0);
    // The draw gives the old match a save and an entry in its history. Without it, the later
    // checks on the save count and the disabled undo button would hold even if the restart did
    // nothing.
    f.table->player()->pilePressed(KlondikePile::stock);
    f.play(1.0);
    const int savesBefore = f.saves->saves;
    host::ScopedLogCapture logs;
    f.receiver->restart({KlondikeCreateSessionMessageData::restart{host::UUID::random(), 5}},
                        platform::GamePlayerSlots<Klondike>{f.slots});
    EXPECT_TRUE(logs.contains("restart session message"));
    EXPECT_EQ(f.game().state(), KlondikeGameState{KlondikeGameState::running{}});
    EXPECT_EQ(f.table->kinds.back(), KlondikeTableStep::Kind::dealt);
    EXPECT_EQ(f.table->cards, KlondikeDeal::dealtTable(5, KlondikeGameMode::oneCardDraw));
    // Counted after the restart has already handed over its deal, so the same count five seconds
    // later means that no later frame dealt again.
    const auto deals =
        std::count(f.table->kinds.begin(), f.table->kinds.end(), KlondikeTableStep::Kind::dealt);
    f.play(5.0);
    EXPECT_EQ(std::count(f.table->kinds.begin(), f.table->kinds.end(), KlondikeTableStep::Kind::dealt), deals)
        << "the restart's deal plays once";
    EXPECT_EQ(f.saves->saves, savesBefore);
    EXPECT_TRUE(f.buttons->isDisabled(KlondikeCustomButton::undo));
    f.table->player()->pilePressed(KlondikePile::stock);
    f.play(1.0);
    EXPECT_EQ(f.saves->saves, savesBefore + 1);
}

// Every executed draw, drop and move asks the hint search's running task to stop, whether the
// update is then carried out or refused; a pick-up leaves it running.
TEST(KlondikeGame, DrawsDropsAndMovesCancelTheHintSearch) {
    KlondikeMatchFixture f;
    f.start(KlondikeMatchFixture::newGame(31));
    f.play(5.0);
    // Read once, before the cases run. They all share one match, so the draw in the first case
    // covers this card, and the drop and the move then name a card that is no longer on top.
    const Grab waste{topOf(f.game(), KlondikePile::waste)};
    const struct {
        const char* what;
        Update update;
        bool cancels;
    } cases[] = {
        {"a draw", {Update::drawNewCardFromStock{}}, true},
        {"a refused drop", {Update::drop{waste, KlondikePile::foundationClubs}}, true},
        {"a refused move", {Update::move{waste, KlondikePile::foundationClubs}}, true},
        {"a pick-up", {Update::pickup{waste}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& calculator = f.player().possibleMovesCalculator();
        // Stands in for a real search. It sleeps for a minute, far longer than the test plays, so
        // it can end early only by being cancelled. The lambda captures nothing, as a coroutine
        // does not keep its lambda's captures alive.
        auto search = host::spawn([]() -> host::Task<KlondikePossibleMovesCalculator::ReasonForPlaying> {
            co_await host::sleepFor(60.0);
            co_return KlondikePossibleMovesCalculator::ReasonForPlaying{
                KlondikePossibleMovesCalculator::ReasonForPlaying::none{}};
        });
        calculator.currentTask = search;
        f.player().perform(c.update);
        // The local handle and the calculator's entry refer to the same task, so a cancellation
        // made through the calculator shows here. The entry must be cleared along with it.
        EXPECT_EQ(search.isCancelled(), c.cancels);
        EXPECT_EQ(calculator.currentTask.has_value(), !c.cancels);
        // Clears up after a case that left the task running. The half second lets the cancelled
        // task wind down before the next case puts in its own.
        search.cancel();
        f.play(0.5);
        calculator.currentTask.reset();
    }
    // With no task, nothing changes.
    f.player().perform({Update::drawNewCardFromStock{}});
    EXPECT_FALSE(f.player().possibleMovesCalculator().currentTask.has_value());
    EXPECT_TRUE(f.player().possibleMovesCalculator().nodeStates.empty());
}

// A rig is laid out on the next frame, with a fresh history, and the table listens; a rig that
// makes a table this game cannot reach (a face-down card on a foundation) changes nothing.
TEST(KlondikeGame, ARigIsLaidOutOnTheNextFrameUnlessItIsNoTable) {
    const auto rigOf = [](const std::vector<KlondikeCodableCard>& table) {
        std::vector<CardRigg<KlondikePile>> rig;
        for (const auto& card : table) {
            rig.push_back({card.suit, card.rank, card.face, card.pile, card.sortOrder});
        }
        return rig;
    };
    // A copy of the nearly won table with one foundation card turned face down. The rest stays the
    // same, so the hidden card is the only reason to refuse the rig.
    auto unreachable = oneMoveFromTheWin().cards;
    unreachable.front().face = cards::Face::down;
    const struct {
        const char* what;
        std::vector<KlondikeCodableCard> rigged;
        bool laidOut;
    } cases[] = {
        {"one move from the win", oneMoveFromTheWin().cards, true},
        {"a hidden card on a foundation", unreachable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KlondikeMatchFixture f;
        f.start(KlondikeMatchFixture::newGame(6466));
        f.play(5.0);
        // Makes one move first, so that the history and the move count are not empty already when
        // the rig is expected to clear them.
        f.table->player()->pilePressed(KlondikePile::stock);
        f.loop.runUntilIdle();
        f.play(1.0);
        const auto before = f.game().referee().state();
        f.instance->game->rig(rigOf(c.rigged));
        EXPECT_EQ(f.game().referee().state(), before) << "not before the next frame";
        f.play(1.0 / 60.0);
        if (!c.laidOut) {
            // Compares the cards and the history but not the whole state, because the frame that
            // turned the rig down still adds to the play time.
            EXPECT_EQ(f.game().referee().state().cards, before.cards);
            EXPECT_EQ(f.game().referee().ledger(), before.ledger);
            continue;
        }
        EXPECT_EQ(byCard(f.game().referee().cards()), byCard(c.rigged));
        EXPECT_TRUE(f.game().referee().ledger().moves.empty());
        EXPECT_EQ(f.game().referee().statistics().numberOfMoves, 0);
        EXPECT_EQ(f.table->kinds.back(), KlondikeTableStep::Kind::rigged);
        EXPECT_TRUE(f.table->interactive);
        EXPECT_EQ(f.table->player()->liftableGrab(kingHearts), Grab{kingHearts});
    }
}

// A deal won in play marks the moment for a rating and asks at once, once per installation; a
// resumed won match asks nothing.
TEST(KlondikeGame, AWonDealAsksForARatingOnce) {
    host::testing::TemporaryFolder folder{"playden-klondike-review"};
    auto settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::UserDefaults>(folder.path() / "defaults.json"));
    auto controller = std::make_shared<platform::RecordingStoreReviewController>();
    // The mark for a due review is shared by the whole process, so it is cleared here lest a win
    // in an earlier test be taken for one in this test.
    platform::AppReview::resetReviewDue();
    platform::AppReview::install(controller, settings);
    KlondikeCreateSessionMessageData won;
    // Two wins in separate matches share the same settings, and the time of the first request is
    // stored there. That is why the controller counts one request, not two.
    for (int deal = 0; deal < 2; ++deal) {
        KlondikeMatchFixture f;
        f.start(KlondikeMatchFixture::running(oneMoveFromTheWin()));
        f.table->player()->cardPressed(kingHearts);
        f.play(3.0);
        ASSERT_FALSE(f.instance->isPlaying());
        won = f.receiver->currentCreationData();
    }
    EXPECT_TRUE(platform::AppReview::isReviewDue());
    EXPECT_EQ(controller->requestCount, 1);
    EXPECT_GT(settings->value(platform::AppSettings::latestAskForAppReview()), 0.0);

    // Clears the mark the two wins left, so that the last check sees only what the resumed match
    // does.
    platform::AppReview::resetReviewDue();
    KlondikeMatchFixture resumed;
    resumed.start(won);
    resumed.play(0.5);
    EXPECT_FALSE(platform::AppReview::isReviewDue());
    // Takes the test's controller and settings out of the process-wide hook, so that later tests
    // do not reach them once the temporary folder is gone.
    platform::AppReview::install(nullptr, nullptr);
}

} // namespace
} // namespace klondike
