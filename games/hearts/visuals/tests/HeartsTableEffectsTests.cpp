#include "games/hearts/visuals/HeartsDealTimelines.hpp"
#include "games/hearts/visuals/HeartsTableEffects.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/HeartsTableMatchFixture.hpp"
#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include "platform/entities/EntityHelpers.hpp"

#include "host/scene/ModelComponent.hpp"

#include <functional>

namespace hearts {
namespace {

using cards::Rank;
using cards::Suit;

// The 52 cards, each in the pile `where` gives it, in deck order within a pile.
std::vector<HeartsCodableCard> tableWith(const std::function<HeartsPile(Suit, Rank)>& where) {
    std::vector<HeartsCodableCard> table;
    std::map<std::pair<int, std::int64_t>, std::int64_t> counts;
    for (const Suit suit : cards::allSuits) {
        for (const Rank rank : cards::allRanks) {
            const HeartsPile pile = where(suit, rank);
            const std::int64_t order = counts[{static_cast<int>(pile.kind), pile.seatNumber}]++;
            table.push_back({suit, rank, pile, cards::Face::up, order});
        }
    }
    return table;
}

bool isPoint(Suit suit, Rank rank) {
    return suit == Suit::hearts || (suit == Suit::spades && rank == Rank::queen);
}

// What the effects read off a table: broken hearts, a round in play, the seat that shot the moon.
TEST(HeartsTableEffects, TheTableTellsBrokenHeartsPlayAndTheMoon) {
    struct Case {
        const char* name;
        std::function<HeartsPile(Suit, Rank)> where;
        bool broken, inPlay;
        std::optional<std::int64_t> shooter;
    };
    const Case cases[] = {
        {"dealt", [](Suit s, Rank) { return HeartsPile::hand(static_cast<int>(s)); }, false, false,
         std::nullopt},
        {"a spade led",
         [](Suit s, Rank r) {
             return s == Suit::spades && r == Rank::two ? HeartsPile::trick(1) : HeartsPile::hand(2);
         },
         false, true, std::nullopt},
        {"a heart taken",
         [](Suit s, Rank r) {
             return s == Suit::hearts && r == Rank::five ? HeartsPile::score(2) : HeartsPile::hand(0);
         },
         true, true, std::nullopt},
        {"seat 3 took every point",
         [](Suit s, Rank r) { return isPoint(s, r) ? HeartsPile::score(3) : HeartsPile::score(0); }, true,
         false, 3},
        {"the queen went elsewhere",
         [](Suit s, Rank r) {
             return s == Suit::spades && r == Rank::queen ? HeartsPile::score(1)
                    : isPoint(s, r)                       ? HeartsPile::score(3)
                                                          : HeartsPile::score(0);
         },
         true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = tableWith(c.where);
        EXPECT_EQ(areHeartsBroken(table), c.broken);
        EXPECT_EQ(isRoundInPlay(table), c.inPlay);
        EXPECT_EQ(moonShooter(table), c.shooter);
    }
}

// A table laid out mid-round shows the phase the ledger has: the pass trays while a passing
// round is not fully traded, the trick trays otherwise; the heart only once every seat has
// passed (so not at all in a round that passes nothing).
TEST(HeartsTableEffects, ATableLaidOutShowsItsRoundsPhase) {
    struct Case {
        const char* name;
        TradeDirection direction;
        bool fullyTraded;
        bool passTrays, heart;
    };
    const Case cases[] = {
        {"round 0, two seats passed", TradeDirection::left, false, true, false},
        {"round 0, the passes exchanged", TradeDirection::left, true, false, true},
        {"round 3, nothing to pass", TradeDirection::none, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = testing::thickBoldTable(host::Entity::make("game root"));
        const auto cards = tableWith([&](Suit s, Rank r) {
            if (!c.fullyTraded && c.direction != TradeDirection::none && r == Rank::two &&
                (s == Suit::clubs || s == Suit::diamonds))
                return HeartsPile::trade(s == Suit::clubs ? 0 : 1);
            return HeartsPile::hand(static_cast<int>(s));
        });
        table->setPassDirection(c.direction);
        table->setRoundFullyTraded(c.fullyTraded);
        table->showCards(cards);
        EXPECT_EQ(table->tray(HeartsPile::trade(2))->visible(), c.passTrays);
        EXPECT_EQ(table->tray(HeartsPile::trick(2))->visible(), !c.passTrays);
        EXPECT_EQ(table->brokenHeart()->effect()->isEnabled(), c.heart);
    }
}

using EffectsFixture = testing::HeartsTableMatchFixture;

// Through a match: no heart during the pass, the heart whole once the pass is exchanged, broken
// (its halves tilted apart) after the first heart is played, gone when the round ends (while the
// next round is dealt and passed).
TEST(HeartsTableEffects, TheHeartGrowsWithThePlayAndBreaksAtTheFirstHeart) {
    EffectsFixture f;
    const auto& heart = f.view->brokenHeart();
    f.start(testing::HeartsMatchFixture::newGame(11));
    EXPECT_FALSE(heart->effect()->isEnabled());
    const glm::quat restLeft = heart->leftHeart()->orientation();

    bool sawWhole = false, sawBroken = false, sawGone = false;
    for (double t = 0; t < 300.0 && f.game().isPlaying() && !sawGone; t += 0.1) {
        for (const auto& card : f.game().referee().movableCards(0)) {
            if (f.game().acceptsCard(card)) {
                f.instance->game->cardPressed(card);
                break;
            }
        }
        f.play(0.1);
        const auto& round = f.game().referee().ledger().currentRound();
        if (round.round == 1 && heart->effect()->scale() == glm::vec3(0.0f)) {
            sawGone = true; // the heart went with the first round, before the next one's play
        }
        if (!f.game().isIdle())
            continue;
        const bool broken = areHeartsBroken(f.game().referee().cards());
        if (round.round == 0 && HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger())) {
            EXPECT_TRUE(heart->effect()->isEnabled()) << t;
            EXPECT_NEAR(heart->effect()->scale().x, 1.0f, 1e-4f) << t;
            EXPECT_EQ(heart->look(), broken ? BrokenHearts::Look::broken : BrokenHearts::Look::whole) << t;
            sawWhole |= !broken;
            if (broken && !sawBroken) {
                sawBroken = true;
                EXPECT_GT(glm::length(glm::vec4(heart->leftHeart()->orientation().x - restLeft.x,
                                                heart->leftHeart()->orientation().y - restLeft.y,
                                                heart->leftHeart()->orientation().z - restLeft.z,
                                                heart->leftHeart()->orientation().w - restLeft.w)),
                          0.1f);
            }
        }
    }
    EXPECT_TRUE(sawWhole);
    EXPECT_TRUE(sawBroken);
    EXPECT_TRUE(sawGone);
}

// The round that a seat ends with every point: the trophy springs up and plays its clip, then
// the hint names the shooter and the points pass to the other seats on the scores, then trophy
// and hint go and the heart too.
TEST(HeartsTableEffects, ShootingTheMoonShowsTheTrophyAndNamesTheShooter) {
    loc::installLocalizations();
    auto root = host::Entity::make("game root");
    auto view =
        HeartsTablePresentation::make(testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold),
                                      root, {true, false, false, false});
    platform::PlayerData player;
    player.color = platform::PlayerColor::green;
    view->setOccupants({platform::PlayerSlotOccupant::localPlayer({}),
                        platform::PlayerSlotOccupant::ai(platform::AIColor::red),
                        platform::PlayerSlotOccupant::remotePlayer(player),
                        platform::PlayerSlotOccupant::ai(platform::AIColor::blue)});
    // The last trick is still on the table; seat 2 has taken every point.
    const auto before = tableWith([](Suit s, Rank r) {
        if (s == Suit::clubs && r == Rank::two)
            return HeartsPile::trick(1);
        return isPoint(s, r) ? HeartsPile::score(2) : HeartsPile::score(0);
    });
    view->setRoundFullyTraded(true);
    view->showCards(before);
    EXPECT_TRUE(view->brokenHeart()->effect()->isEnabled()) << "the round is in play";
    // Totals 10 and 16 from the round before; in this one seat 2 took all 26 points.
    using Ledger = HeartsScoreLedger;
    Ledger::Round earlier{0, {}, {}};
    std::vector<cards::RankAndSuit> hearts;
    for (const Rank r : cards::allRanks)
        hearts.push_back({r, Suit::hearts});
    earlier.record(0, {hearts.begin(), hearts.begin() + 10});
    std::vector<cards::RankAndSuit> rest{hearts.begin() + 10, hearts.end()};
    rest.push_back({Rank::queen, Suit::spades});
    earlier.record(1, rest);
    Ledger::Round shot{1, {}, {}};
    hearts.push_back({Rank::queen, Suit::spades});
    shot.record(2, hearts);
    const Ledger ledger({earlier, shot});
    const auto collected =
        tableWith([](Suit s, Rank r) { return isPoint(s, r) ? HeartsPile::score(2) : HeartsPile::score(0); });
    platform::MetaAnimator animator;
    view->animateStep({HeartsTableStep::Kind::trickCollected, collected, 0, {}, ledger}, animator);
    double collecting = 0;
    while (!animator.isIdle() && collecting < 5.0) {
        collecting += 1.0 / 60.0;
        animator.update(collecting);
        view->tick(1.0 / 60.0, collecting);
    }
    // Once collected, the plate shows the points as taken, before the moon's exchange.
    EXPECT_EQ(view->shownPoints(), (std::vector<std::int64_t>{10, 16, 26, 0}));
    const auto dealt = tableWith([](Suit s, Rank) { return HeartsPile::hand(static_cast<int>(s)); });
    view->animateStep({HeartsTableStep::Kind::roundDealt, dealt, 0}, animator);

    double time = collecting;
    auto advance = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            time += 1.0 / 60.0;
            animator.update(time);
            view->tick(1.0 / 60.0, time);
        }
    };
    const auto& trophy = view->moonTrophy()->entity();
    // The trick trays and the heart go first (0.5 s), then the trophy springs up (1.2 s).
    advance(0.55);
    EXPECT_EQ(view->brokenHeart()->effect()->scale(), glm::vec3(0.0f)) << "shrunk to nothing";
    advance(1.45);
    EXPECT_TRUE(trophy->isEnabled());
    EXPECT_NEAR(trophy->scale().x, 1.0f, 1e-3f);
    EXPECT_EQ(view->shownPoints(), (std::vector<std::int64_t>{10, 16, 26, 0})) << "the clip plays first";
    // Once the clip has played, the points begin to pass and the shooter is named.
    for (double waited = 0; waited < 3.0 && view->shownPoints()[2] == 26; waited += 1.0 / 60.0)
        advance(1.0 / 60.0);
    advance(0.25);
    const auto hint = root->findEntity("Hearts Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isEnabled());
    // The 26 points pass from the shooter to the others on the scores, a point at a time.
    const auto counting = view->shownPoints();
    EXPECT_GT(counting[2], 0);
    EXPECT_LT(counting[2], 26);
    EXPECT_EQ(counting[0] - 10, 26 - counting[2]);
    EXPECT_EQ(counting[3], 26 - counting[2]);
    // The points the others have yet to take are tinted as owed on the plate.
    EXPECT_EQ(view->owedOnScorePlate(), (std::vector<bool>{true, true, false, true}));
    advance(10.0);
    EXPECT_TRUE(animator.isIdle());
    EXPECT_EQ(view->shownPoints(), (std::vector<std::int64_t>{36, 42, 0, 26}));
    EXPECT_EQ(view->owedOnScorePlate(), (std::vector<bool>{false, false, false, false}));
    // The trophy has shrunk to nothing, and once the taken cards are spread it is switched off
    // and the announcement cleared.
    EXPECT_FALSE(trophy->isEnabled());
    EXPECT_EQ(trophy->scale(), glm::vec3(0.0f));
    EXPECT_FALSE(hint->isEnabled());
    EXPECT_EQ(view->brokenHeart()->effect()->scale(), glm::vec3(0.0f));
    platform::installQFStringLocalizer(nullptr);
}

// Each effect plays its own sound as it begins: the heart's break, the trophy's springing up and
// its going; growing and shrinking the heart make none.
TEST(HeartsTableEffects, TheBreakAndTheTrophyPlayTheirSoundsOnce) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Play = RecordingAudio::Event::Kind;
    host::TestMainLoop loop;
    auto breakSound = std::make_shared<RecordingAudio>(0.6);
    auto appearSound = std::make_shared<RecordingAudio>(0.9);
    auto disappearSound = std::make_shared<RecordingAudio>(0.4);
    const auto manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    auto heart = std::make_shared<BrokenHearts>(manifest.brokenHeartsModel,
                                                std::make_shared<FakeAudioGroup>(std::vector{breakSound}));
    ShootTheMoon trophy(manifest.shootTheMoonModel.entity->clone(true), manifest.shootTheMoonModel,
                        std::make_shared<FakeAudioGroup>(std::vector{appearSound}),
                        std::make_shared<FakeAudioGroup>(std::vector{disappearSound}));
    platform::MetaAnimator animator;
    double time = 0;
    const auto play = [&](platform::MetaRigPtr rig) {
        animator.enqueue(platform::MetaRigList{std::move(rig)});
        for (int frame = 0; frame < 180; ++frame) {
            time += 1.0 / 60.0;
            trophy.update(time);
            animator.update(time);
            heart->update(time);
            loop.runUntilIdle();
        }
        EXPECT_TRUE(animator.isIdle());
    };
    play(heart->appear());
    EXPECT_EQ(breakSound->count(Play::play), 0);
    play(heart->breakApart());
    EXPECT_EQ(breakSound->count(Play::play), 1);
    EXPECT_EQ(heart->look(), BrokenHearts::Look::broken);
    play(heart->disappear());
    EXPECT_EQ(breakSound->count(Play::play), 1);

    play(trophy.appearance(3.0));
    EXPECT_EQ(appearSound->count(Play::play), 1);
    EXPECT_EQ(disappearSound->count(Play::play), 0);
    EXPECT_TRUE(trophy.entity()->isEnabled());
    play(trophy.disappearance(3.0));
    EXPECT_EQ(appearSound->count(Play::play), 1);
    EXPECT_EQ(disappearSound->count(Play::play), 1);
    // Gone from sight by its size alone: it stays enabled until it springs up again.
    EXPECT_TRUE(trophy.entity()->isEnabled());
    EXPECT_EQ(trophy.entity()->scale(), glm::vec3(0.0f));
}

// The first deal: the stock is riffled with the two-card shuffle's stop twice, 0.2 s apart, and
// dealt while the deal's sound plays; that sound is cut, faded, once the last card has landed,
// however long its file.
TEST(HeartsTableEffects, TheDealSweepsRiffleAndDealsWithItsSounds) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Play = RecordingAudio::Event::Kind;
    host::TestMainLoop loop;
    auto stop = std::make_shared<RecordingAudio>(0.3);
    auto deal = std::make_shared<RecordingAudio>(20.0);
    auto manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    manifest.shuffle2StopSound = std::make_shared<FakeAudioGroup>(std::vector{stop});
    manifest.dealSound = std::make_shared<FakeAudioGroup>(std::vector{deal});
    auto root = host::Entity::make("game root");
    auto view = HeartsTablePresentation::make(manifest, root, {true, false, false, false});
    view->showCards(tableWith([](Suit, Rank) { return HeartsPile::stock(); }));
    const auto dealt = tableWith([](Suit s, Rank) { return HeartsPile::hand(static_cast<int>(s)); });
    platform::MetaAnimator animator;
    view->animateStep({HeartsTableStep::Kind::roundDealt, dealt, 0}, animator);
    const timelines::DealSchedule schedule{false, 52};
    double time = 0;
    auto advanceTo = [&](double moment) {
        while (time < moment) {
            time += 1.0 / 60.0;
            animator.update(time);
            view->tick(1.0 / 60.0, time);
            loop.runUntilIdle();
        }
    };
    advanceTo(schedule.shuffleStart() + 0.1);
    EXPECT_EQ(stop->count(Play::play), 1) << "riffled";
    advanceTo(schedule.shuffleStart() + 0.25);
    EXPECT_EQ(stop->count(Play::play), 2) << "riffled again";
    advanceTo(schedule.dealtStart(0) + 0.05);
    EXPECT_EQ(deal->count(Play::play), 1);
    EXPECT_EQ(deal->count(Play::stop), 0);
    advanceTo(schedule.fanStart() + 0.3);
    EXPECT_EQ(deal->count(Play::stop), 1) << "cut once the cards have landed";
    EXPECT_EQ(stop->count(Play::play), 2);
}

bool sameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// The trophy plays everything on its one animator: built, it is off at half size facing no way
// yet; its springing up (factor 3) switches it on at once and takes 1.2 s before its clip; a turn
// asked for meanwhile has its way set at once but waits for the springing up to end.
TEST(HeartsTableEffects, TheTrophyPlaysItsTurnsAndItsMomentsOneAfterTheOther) {
    const auto manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    ShootTheMoon trophy(manifest.shootTheMoonModel.entity->clone(true), manifest.shootTheMoonModel, nullptr,
                        nullptr);
    EXPECT_EQ(trophy.state(), ShootTheMoon::State::idle);
    EXPECT_EQ(trophy.direction(), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(trophy.entity()->isEnabled());
    EXPECT_EQ(trophy.entity()->scale(), glm::vec3(0.5f));

    platform::MetaAnimator queue;
    queue.enqueue(platform::MetaRigList{trophy.appearance(3.0)});
    const glm::quat towardsSeat1 = facingTowards(placeholders::seatPoint(1, {0.0f, 0.0f, 0.255f}));
    EXPECT_NEAR(towardsSeat1.y, -0.70711f, 1e-4f);
    EXPECT_NEAR(towardsSeat1.w, 0.70711f, 1e-4f);
    double time = 0.0;
    const auto step = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            time += 0.01;
            queue.update(time);
            trophy.update(time);
        }
    };
    step(0.01);
    EXPECT_TRUE(trophy.entity()->isEnabled());
    EXPECT_LT(trophy.entity()->scale().x, 0.5f) << "springs from almost nothing";
    trophy.face(towardsSeat1);
    EXPECT_TRUE(sameTurn(trophy.direction(), towardsSeat1));
    step(1.0);
    EXPECT_EQ(trophy.state(), ShootTheMoon::State::idle) << "the turn waits behind the springing up";
    EXPECT_TRUE(sameTurn(trophy.entity()->orientation(), glm::quat(1, 0, 0, 0)));
    step(0.25);
    EXPECT_NEAR(trophy.entity()->scale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(queue.isIdle()) << "the clip plays after the springing up";
    for (int n = 0; n < 1000 && !queue.isIdle(); ++n) {
        step(0.01);
    }
    step(0.05);
    EXPECT_EQ(trophy.state(), ShootTheMoon::State::animating) << "the turn follows the clip";
    step(0.7);
    EXPECT_TRUE(sameTurn(trophy.entity()->orientation(), towardsSeat1));
    EXPECT_EQ(trophy.state(), ShootTheMoon::State::idle);

    const double shrinkStart = time;
    queue.enqueue(platform::MetaRigList{trophy.disappearance(3.0)});
    for (int n = 0; n < 100 && !queue.isIdle(); ++n) {
        step(0.01);
    }
    EXPECT_NEAR(time - shrinkStart, 0.3, 0.03);
    EXPECT_TRUE(trophy.entity()->isEnabled());
    EXPECT_EQ(trophy.entity()->scale(), glm::vec3(0.0f));
}

// The heart and the trophy face the first seat played here (seat 0 when none is): when the
// seating changes they turn to it over 0.6 s, their way set at once; a change during a turn is
// followed once the turn is over.
TEST(HeartsTableEffects, TheHeartAndTheTrophyTurnToANewViewersSide) {
    struct Case {
        const char* what;
        std::vector<bool> seats;
        std::int64_t facedSeat;
    };
    const Case cases[] = {
        {"seat 0 still played here", {true, true, false, false}, 0},
        {"only seat 1", {false, true, false, false}, 1},
        {"seats 2 and 3", {false, false, true, true}, 2},
        {"only seat 3", {false, false, false, true}, 3},
        {"no seat: a spectator", {false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = host::Entity::make("game root");
        auto table = testing::thickBoldTable(root);
        table->tick(0.0, 0.0);
        const glm::quat before = placeholders::seatRotation(0),
                        after = placeholders::seatRotation(c.facedSeat);
        table->setLocalSeats(c.seats);
        // Each effect checks its way after its update: a turn asked for on one frame starts on
        // the next.
        table->tick(0.0, 1.0);
        EXPECT_TRUE(sameTurn(table->brokenHeart()->direction(), after));
        EXPECT_EQ(table->brokenHeart()->isBusy(), c.facedSeat != 0);
        EXPECT_TRUE(sameTurn(table->moonTrophy()->direction(), after));
        EXPECT_EQ(table->moonTrophy()->isBusy(), c.facedSeat != 0);
        table->tick(0.0, 1.0);
        table->tick(0.3, 1.3);
        for (const auto& entity : {table->brokenHeart()->entity(), table->moonTrophy()->entity()}) {
            if (c.facedSeat == 0) {
                EXPECT_TRUE(sameTurn(entity->orientation(), before));
            } else {
                EXPECT_FALSE(sameTurn(entity->orientation(), before));
                EXPECT_FALSE(sameTurn(entity->orientation(), after));
            }
        }
        EXPECT_EQ(table->brokenHeart()->state() == BrokenHearts::State::animating, c.facedSeat != 0);
        EXPECT_EQ(table->moonTrophy()->state() == ShootTheMoon::State::animating, c.facedSeat != 0);
        table->tick(0.35, 1.65);
        for (const auto& entity : {table->brokenHeart()->entity(), table->moonTrophy()->entity()}) {
            EXPECT_TRUE(sameTurn(entity->orientation(), after));
        }
        EXPECT_EQ(table->moonTrophy()->state(), ShootTheMoon::State::idle);
        EXPECT_FALSE(table->brokenHeart()->isBusy());
    }

    // Seat 1 taken over by seat 2 while the heart turns to seat 1: it finishes that turn first.
    auto root = host::Entity::make("game root");
    auto table = testing::thickBoldTable(root);
    table->setLocalSeats({false, true, false, false});
    table->tick(0.0, 0.0);
    table->tick(0.0, 0.0);
    table->tick(0.2, 0.2);
    table->setLocalSeats({false, false, true, false});
    table->tick(0.2, 0.4);
    EXPECT_TRUE(sameTurn(table->brokenHeart()->direction(), placeholders::seatRotation(1)));
    table->tick(0.25, 0.65);
    EXPECT_TRUE(sameTurn(table->brokenHeart()->entity()->orientation(), placeholders::seatRotation(1)));
    table->tick(0.05, 0.7);
    EXPECT_TRUE(sameTurn(table->brokenHeart()->direction(), placeholders::seatRotation(2)));
    EXPECT_TRUE(table->brokenHeart()->state() == BrokenHearts::State::animating);
    table->tick(0.65, 1.35);
    EXPECT_TRUE(sameTurn(table->brokenHeart()->entity()->orientation(), placeholders::seatRotation(2)));
    EXPECT_FALSE(table->brokenHeart()->isBusy());
}

} // namespace
} // namespace hearts

namespace hearts {
namespace {

float emissiveOf(host::Entity& half) {
    auto part = platform::firstModelEntity(half);
    const auto* material =
        std::get_if<host::PhysicallyBasedMaterial>(&part->get<host::ModelComponent>()->materials.front());
    return material ? material->emissiveIntensity : -1.0f;
}

// The sign from its model: the plinth lifted out of the heart stays flat on the table while the
// heart leans back over it at half size; a break lifts the halves, tilts them 18 degrees apart
// about the tip and sets them down where they started. Its glow starts when the break is
// asked for, whatever the queue still plays before it: up to 2 at 0.9 s, out at 1.8 s.
TEST(HeartsTableEffects, TheSignIsBuiltFromItsModelAndBreaksAboutTheTip) {
    const auto manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    auto heart = std::make_shared<BrokenHearts>(manifest.brokenHeartsModel, nullptr);
    const auto sign = heart->effect()->findEntity("BrokenHearts");
    ASSERT_NE(sign, nullptr);
    const auto base = sign->findEntity("HeartBase");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->parent(), heart->leftHeart()->parent()->parent()) << "the plinth hangs beside the heart";
    EXPECT_NEAR(glm::dot(base->orientation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f) << "the plinth stays flat";
    EXPECT_NEAR(heart->leftHeart()->parent()->orientation().x, -0.58779f, 1e-4f);
    EXPECT_EQ(heart->leftHeart()->name(), "leftHeart");
    EXPECT_EQ(heart->rightHeart()->name(), "rightHeart");
    // The effect holds the model's clone alone, at half the model's size; it starts idle,
    // facing the identity.
    ASSERT_EQ(heart->effect()->children().size(), 1u);
    EXPECT_EQ(heart->effect()->children()[0], heart->entity());
    EXPECT_NEAR(heart->entity()->scale().x, 0.5f * manifest.brokenHeartsModel.entity->scale().x, 1e-6f);
    EXPECT_EQ(heart->state(), BrokenHearts::State::idle);
    EXPECT_EQ(heart->direction(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NE(platform::firstModelEntity(*heart->leftHeart()), nullptr);

    heart->show(BrokenHearts::Look::whole);
    const glm::vec3 leftAt = heart->leftHeart()->position();
    platform::MetaAnimator animator;
    // A card's landing still plays before the break.
    animator.enqueue(platform::MetaRigList{platform::metaDelay(0.5)});
    heart->startGlow();
    animator.enqueue(platform::MetaRigList{heart->breakApart()});
    float brightest = 0.0f, atHalfSecond = 0.0f;
    double brightestAt = 0.0;
    double time = 0.0;
    for (int frame = 0; frame < 150; ++frame) {
        time += 1.0 / 60.0;
        animator.update(time);
        heart->update(time);
        const float now = emissiveOf(*heart->leftHeart());
        if (now > brightest)
            brightest = now, brightestAt = time;
        if (std::abs(time - 0.5) < 0.5 / 60.0)
            atHalfSecond = now;
    }
    EXPECT_GT(atHalfSecond, 1.0f) << "glowing before the queue reaches the break";
    EXPECT_TRUE(animator.isIdle());
    EXPECT_NEAR(brightest, 2.0f, 0.05f);
    EXPECT_NEAR(brightestAt, 0.9, 0.02);
    EXPECT_NEAR(emissiveOf(*heart->leftHeart()), 0.0f, 1e-4f);
    EXPECT_FALSE(heart->isGlowing());
    const struct {
        const char* name;
        const std::shared_ptr<host::Entity>& half;
        float z;
    } halves[] = {{"left", heart->leftHeart(), 0.15643f}, {"right", heart->rightHeart(), -0.15643f}};
    for (const auto& h : halves) {
        SCOPED_TRACE(h.name);
        EXPECT_NEAR(h.half->orientation().z, h.z, 1e-4f);
        EXPECT_NEAR(h.half->orientation().w, 0.98769f, 1e-4f);
    }
    EXPECT_NEAR(glm::length(heart->leftHeart()->position() - leftAt), 0.0f, 1e-5f);
}

// As the player sees the table (the framing's view direction), the sign in the middle stays in the
// open square between the four trick cards, whole, breaking and broken: it never hides a trick
// card's index.
TEST(HeartsTableEffects, TheSignStaysClearOfTheTrickCards) {
    const auto manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    auto heart = std::make_shared<BrokenHearts>(manifest.brokenHeartsModel, nullptr);
    const glm::vec3 towardsViewer = glm::normalize(glm::vec3{0.0f, 2.0f, 1.1f});
    const float open = placeholders::trickDistance - cards::FrenchCardSize::dimensions.z / 2;
    float reach = 0.0f; // the farthest the sign reaches from the centre, seen on the table
    const auto measure = [&] {
        const host::BoundingBox box = heart->effect()->visualBounds(true, nullptr);
        ASSERT_FALSE(box.isEmpty());
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
            // Along the line of sight down to the table.
            const glm::vec3 onTable = p - towardsViewer * (p.y / towardsViewer.y);
            reach = std::max({reach, std::abs(onTable.x), std::abs(onTable.z)});
        }
    };
    heart->show(BrokenHearts::Look::whole);
    measure();
    platform::MetaAnimator animator;
    animator.enqueue(platform::MetaRigList{heart->breakApart()});
    double time = 0.0;
    for (int frame = 0; frame < 150; ++frame) {
        time += 1.0 / 60.0;
        animator.update(time);
        heart->update(time);
        measure();
    }
    EXPECT_LT(reach, open);
}

// A model without the sign's parts is logged and the sign stays empty, but it still plays.
TEST(HeartsTableEffects, ASignWithoutItsPartsIsEmptyButStillPlays) {
    auto heart = std::make_shared<BrokenHearts>(platform::QFModel{}, nullptr);
    platform::MetaAnimator animator;
    animator.enqueue(platform::MetaRigList{heart->appear()});
    animator.enqueue(platform::MetaRigList{heart->breakApart()});
    for (double time = 0.0; time < 3.0; time += 1.0 / 60.0) {
        animator.update(time);
        heart->update(time);
    }
    EXPECT_TRUE(animator.isIdle());
    EXPECT_EQ(heart->look(), BrokenHearts::Look::broken);
}

} // namespace
} // namespace hearts
