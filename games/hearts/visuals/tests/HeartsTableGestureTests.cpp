// The table played through the pointer's own path: gestures go to the universal input handler,
// the input coordinator hands them to the table's cards, trays and drop spots, the controller
// sends the move and the table shows it.

#include "games/hearts/session/tests/HeartsMatchFixture.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/PlainCardManifest.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/CardFootprint.hpp"

#include "platform/input/InputCoordinator2.hpp"
#include "platform/widgets3d/tests/WidgetTestSupport.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

// The player on seat 0 against three bots, on a real table with the pointer's handler and
// coordinator over it, dealt and ready to pass.
struct PointerTable : testing::HeartsMatchFixture {
    std::shared_ptr<runner::UniversalInputHandler> pointer = runner::UniversalInputHandler::make();
    std::shared_ptr<platform::InputCoordinator2> coordinator =
        platform::InputCoordinator2::make(pointer->handlers());
    std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
    std::shared_ptr<HeartsTablePresentation> board;

    explicit PointerTable(
        std::vector<platform::PlayerSlotState<Hearts>> seats = testing::playerAndThreeBots(),
        std::vector<bool> localSeats = {true, false, false, false},
        const HeartsCreateSessionMessageData& opening = newGame(42))
        : HeartsMatchFixture(std::move(seats)) {
        HeartsTableServices services;
        services.inputCoordinator = coordinator;
        // The widget kit over stand-in models.
        services.widgets = std::make_shared<const platform::InGameWidgets>(platform::InGameWidgets::from(
            platform::testing::standInUiAssets(), coordinator, nullptr, nullptr));
        board = HeartsTablePresentation::make(testing::plainCards(), root, std::move(localSeats), services);
        presentation = board;
        start(opening);
        playUntil([&] { return game().isIdle() && !game().referee().movableCards(0).empty(); }, 20.0);
    }
    ~PointerTable() { pointer->handlers().detach(); }
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

    const std::shared_ptr<host::Entity>& entityOf(const cards::RankAndSuit& card) const {
        return board->cardEntity(card).entity();
    }
    HeartsPile pileOf(const cards::RankAndSuit& card) const {
        return cards::firstCardForRankAndSuit(game().referee().cards(), card)->pile;
    }
    void click(const std::shared_ptr<host::Entity>& entity) {
        pointer->pressBegan(entity);
        pointer->pressEnded(entity);
        loop.runUntilIdle();
    }
    void doubleClick(const std::shared_ptr<host::Entity>& entity) {
        click(entity);
        click(entity);
        pointer->doubleTapped(entity);
        loop.runUntilIdle();
    }
    // Chooses the first three cards the seat may pass and presses its pass's tray.
    void passThree(std::int64_t seat) {
        const auto movable = game().referee().movableCards(seat);
        for (std::size_t n = 0; n < 3; ++n) {
            click(entityOf(movable[n]));
        }
        click(board->tray(HeartsPile::trade(seat))->entity());
    }
    // How far the card stands out of the hand towards the table's centre.
    float raiseOf(const cards::RankAndSuit& card) const {
        return placeholders::handDistance - board->cardEntity(card).destination().position.z;
    }
};

// While the seats pass a click chooses a card, which stands out and glows, and a second click
// lets it go again; a press on the pass's tray or on its drop spot passes the chosen cards
// together, a double click passes one card at once, and a click on nothing lets them all go.
// Every seat's pass lies on three trays, one under each card of the pass: 1.2 card widths
// apart along the seat's right, the middle one on the pass pile's place.
TEST(HeartsTableGesture, APassHasATrayUnderEachOfItsThreeCards) {
    auto root = host::Entity::make("Game Root");
    auto board = HeartsTablePresentation::make(testing::plainCards(), root, {true, false, false, false}, {});
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("seat " + std::to_string(seat) + " tray " + std::to_string(i));
            const auto tray =
                root->findEntity("Hearts Pass Tray " + std::to_string(seat) + "." + std::to_string(i));
            ASSERT_TRUE(tray);
            const glm::vec3 local = glm::inverse(placeholders::seatRotation(seat)) *
                                    tray->convertPositionTo(glm::vec3(0.0f), nullptr);
            EXPECT_NEAR(local.x, (static_cast<float>(i) - 1.0f) * 0.06852f, 1e-5f);
            EXPECT_NEAR(local.z, placeholders::tradeDistance, 1e-5f);
        }
        EXPECT_FALSE(root->findEntity("Hearts Pass Tray " + std::to_string(seat) + ".3"));
        EXPECT_TRUE(root->findEntity("Hearts Trick Tray " + std::to_string(seat)));
    }
}

// The table is offered to the pointer only once the deal has played, or at once when a dealt
// match is resumed; nine drop spots lie on it, the stock's first, all hidden until a card is
// carried.
TEST(HeartsTableGesture, TheTableListensOnceTheDealHasPlayedOrAtOnceWhenResumed) {
    HeartsGameStateData dealt;
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "new match");
        testing::HeartsMatchFixture f(testing::playerAndThreeBots());
        auto pointer = runner::UniversalInputHandler::make();
        auto coordinator = platform::InputCoordinator2::make(pointer->handlers());
        HeartsTableServices services;
        services.inputCoordinator = coordinator;
        auto root = host::Entity::make("Game Root");
        auto board =
            HeartsTablePresentation::make(testing::plainCards(), root, {true, false, false, false}, services);
        EXPECT_FALSE(board->isListening()) << "nothing listens before the match starts";
        const std::vector<HeartsPile> spotPiles{
            HeartsPile::stock(),  HeartsPile::trick(0), HeartsPile::trick(1),
            HeartsPile::trick(2), HeartsPile::trick(3), HeartsPile::trade(0),
            HeartsPile::trade(1), HeartsPile::trade(2), HeartsPile::trade(3)};
        for (const HeartsPile& pile : spotPiles) {
            ASSERT_NE(board->dropSpot(pile), nullptr) << description(pile);
            EXPECT_FALSE(board->dropSpot(pile)->visible());
        }
        f.presentation = board;
        if (!resumed) {
            f.start(testing::HeartsMatchFixture::newGame(42));
            EXPECT_FALSE(board->isListening()) << "the deal plays first";
            f.play(0.5);
            EXPECT_FALSE(board->isListening());
            ASSERT_TRUE(f.playUntil([&] { return board->isListening(); }, 20.0));
            EXPECT_TRUE(cards::cardsInPile(f.game().referee().cards(), HeartsPile::stock()).empty());
            dealt = f.game().referee().state();
        } else {
            f.start(testing::HeartsMatchFixture::running(dealt));
            EXPECT_TRUE(board->isListening()) << "a dealt table listens at once";
        }
        f.instance->game->tearDown();
        EXPECT_FALSE(board->isListening());
        // Torn down, every card stays on the table at its origin, with nothing left to play.
        for (const HeartsCodableCard& card : f.game().referee().cards()) {
            const auto& entity = board->cardEntity({card.rank, card.suit}).entity();
            EXPECT_EQ(entity->position(), glm::vec3(0.0f));
            EXPECT_EQ(entity->orientation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            EXPECT_NE(entity->parent(), nullptr);
        }
        pointer->handlers().detach();
    }
}

TEST(HeartsTableGesture, ChosenCardsArePassedTogetherByAPressOnThePass) {
    enum class Press { tray, dropSpot, doubleClick, nothing };
    const struct {
        const char* name;
        Press press;
    } cases[] = {
        {"the pass's tray", Press::tray},
        {"the pass's drop spot", Press::dropSpot},
        {"a double click on one card", Press::doubleClick},
        {"nothing at all", Press::nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerTable t;
        const auto movable = t.game().referee().movableCards(0);
        ASSERT_GE(movable.size(), 13u) << "the pass is open";
        const cards::RankAndSuit first = movable[2], second = movable[7], dropped = movable[10];

        t.click(t.entityOf(first));
        t.click(t.entityOf(dropped));
        t.click(t.entityOf(second));
        t.click(t.entityOf(dropped));
        EXPECT_EQ(t.board->selectedCards(), (std::vector<cards::RankAndSuit>{first, second}));
        EXPECT_NEAR(t.raiseOf(first), placeholders::selectedRaise, 1e-4f) << "a chosen card stands out";
        EXPECT_NEAR(t.raiseOf(dropped), placeholders::playableRaise, 1e-4f) << "one let go sits back";
        EXPECT_EQ(t.board->cardEntity(first).glow().kind, cards::CardGlow::Kind::filled);
        const auto* spot = t.board->dropSpot(HeartsPile::trade(0));
        const auto* tray = t.board->tray(HeartsPile::trade(0));
        ASSERT_TRUE(spot && tray);
        EXPECT_TRUE(spot->visible()) << "the pass shows where the chosen cards go";
        EXPECT_FALSE(t.board->dropSpot(HeartsPile::trick(0))->visible());

        std::vector<cards::RankAndSuit> passed;
        switch (c.press) {
        case Press::tray:
            t.coordinator->hover(tray->entity(), {});
            t.play(0.1);
            EXPECT_TRUE(tray->hovered()) << "the tray under the pointer lights up";
            t.click(tray->entity());
            passed = {first, second};
            break;
        case Press::dropSpot:
            t.click(spot->entity());
            passed = {first, second};
            break;
        case Press::doubleClick:
            t.doubleClick(t.entityOf(dropped));
            passed = {dropped};
            break;
        case Press::nothing:
            t.click(nullptr);
            break;
        }
        ASSERT_TRUE(t.playUntil([&] { return t.game().isIdle(); }, 5.0));
        for (const auto& card : movable) {
            const bool wasPassed = std::find(passed.begin(), passed.end(), card) != passed.end();
            EXPECT_EQ(t.pileOf(card), wasPassed ? HeartsPile::trade(0) : HeartsPile::hand(0));
        }
        if (c.press == Press::doubleClick) {
            EXPECT_EQ(t.board->selectedCards(), (std::vector<cards::RankAndSuit>{first, second}))
                << "a double click on another card leaves the chosen ones";
        } else {
            EXPECT_TRUE(t.board->selectedCards().empty());
            EXPECT_FALSE(spot->visible());
            if (c.press == Press::nothing) {
                EXPECT_NEAR(t.raiseOf(first), placeholders::playableRaise, 1e-4f) << "back in the hand's row";
            }
        }
    }
}

// Two clicks in quick succession on two cards of the hand (the pointer's double click) choose
// both; neither is passed at once.
TEST(HeartsTableGesture, AQuickClickOnTheNextCardChoosesIt) {
    PointerTable t;
    const auto movable = t.game().referee().movableCards(0);
    t.click(t.entityOf(movable[4]));
    t.click(t.entityOf(movable[5]));
    t.pointer->doubleTapped(t.entityOf(movable[5]));
    t.loop.runUntilIdle();
    t.play(1.0);
    EXPECT_EQ(t.board->selectedCards(), (std::vector<cards::RankAndSuit>{movable[4], movable[5]}));
    EXPECT_EQ(t.pileOf(movable[5]), HeartsPile::hand(0));
}

// The pass takes three cards: a fourth chosen lets the first go, and cards already passed
// leave room for fewer.
TEST(HeartsTableGesture, NoMoreCardsAreChosenThanThePassTakes) {
    PointerTable t;
    const auto movable = t.game().referee().movableCards(0);
    for (std::size_t n = 0; n < 4; ++n) {
        t.click(t.entityOf(movable[n]));
    }
    EXPECT_EQ(t.board->selectedCards(),
              (std::vector<cards::RankAndSuit>{movable[1], movable[2], movable[3]}));
    t.click(t.entityOf(movable[1]));
    t.click(t.board->tray(HeartsPile::trade(0))->entity());
    ASSERT_TRUE(t.playUntil([&] { return t.pileOf(movable[3]) == HeartsPile::trade(0); }, 5.0));
    for (std::size_t n = 4; n < 7; ++n) {
        t.click(t.entityOf(movable[n]));
    }
    EXPECT_EQ(t.board->selectedCards(), (std::vector<cards::RankAndSuit>{movable[6]}))
        << "one card is left to pass";
}

// Once the pass is made, a click on a card the player may play lays it on the trick; a click on
// one it may not play does nothing and chooses nothing.
TEST(HeartsTableGesture, InATrickAClickPlaysThePlayableCard) {
    PointerTable t;
    t.passThree(0);
    ASSERT_TRUE(t.playUntil(
        [&] { return t.game().isIdle() && t.game().referee().nextPileFor(0) == HeartsPile::trick(0); }, 30.0))
        << "the pass is exchanged and the player is to play";
    const auto playable = t.game().referee().movableCards(0);
    ASSERT_FALSE(playable.empty());
    std::optional<cards::RankAndSuit> unplayable;
    for (const auto& card : cards::cardsInPile(t.game().referee().cards(), HeartsPile::hand(0))) {
        if (std::find(playable.begin(), playable.end(), cards::rankAndSuit(card)) == playable.end()) {
            unplayable = cards::rankAndSuit(card);
        }
    }
    if (unplayable) {
        t.click(t.entityOf(*unplayable));
        t.play(0.5);
        EXPECT_EQ(t.pileOf(*unplayable), HeartsPile::hand(0));
    }
    t.click(t.entityOf(playable.front()));
    EXPECT_TRUE(t.board->selectedCards().empty());
    ASSERT_TRUE(t.playUntil([&] { return t.pileOf(playable.front()) != HeartsPile::hand(0); }, 3.0));
    EXPECT_TRUE(t.pileOf(playable.front()).isTrick() || t.pileOf(playable.front()).isScore());
}

// A carried card marks the place in the hand it came from. Let go mostly over that mark it goes
// back, the carry called off, although it also touches the pass's drop spot; let go mostly over
// the drop spot it is passed.
TEST(HeartsTableGesture, ACardLetGoOverThePlaceItCameFromGoesBack) {
    const struct {
        const char* name;
        float towardsHome;
        bool passed;
    } cases[] = {{"mostly over the place it came from", 0.75f, false},
                 {"mostly over the drop spot", 0.25f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerTable t;
        const cards::RankAndSuit card = t.game().referee().movableCards(0)[6];
        const auto& entity = t.entityOf(card);
        const glm::vec3 home = entity->position();
        const auto* cancel = t.board->cancelSpot(HeartsPile::hand(0));
        const auto* spot = t.board->dropSpot(HeartsPile::trade(0));
        ASSERT_TRUE(cancel && spot);
        EXPECT_FALSE(cancel->visible());

        host::Transform from;
        from.translation = entity->position(nullptr);
        t.pointer->pressBegan(entity);
        t.pointer->dragBegan(entity, from);
        EXPECT_TRUE(cancel->visible()) << "the place the card came from is marked";
        EXPECT_NEAR(cancel->entity()->position().x, home.x, 1e-4f);
        EXPECT_NEAR(cancel->entity()->position().z, placeholders::handDistance, 1e-4f);

        const glm::vec3 target =
            glm::mix(spot->entity()->position(), cancel->entity()->position(), c.towardsHome);
        host::Transform over = from;
        over.translation = target + glm::vec3(0.0f, 0.03f, 0.0f);
        t.pointer->dragChanged(over);
        const auto& size = cards::FrenchCardSize::dimensions;
        const cards::TableRect footprint = cards::footprintOf({entity->position(), entity->orientation()});
        for (const auto* place : {spot->entity().get(), cancel->entity().get()}) {
            EXPECT_GT(footprint.overlapArea(cards::TableRect::around(place->position(), size.x, size.z)),
                      0.0f)
                << "the card touches both";
        }
        t.pointer->pressEnded(entity);
        t.pointer->dragEnded();
        t.loop.runUntilIdle();
        EXPECT_FALSE(cancel->visible());

        ASSERT_TRUE(
            t.playUntil([&] { return t.game().isIdle() && !t.board->cardEntity(card).isAnimating(); }, 5.0));
        t.play(0.5);
        EXPECT_EQ(t.pileOf(card), c.passed ? HeartsPile::trade(0) : HeartsPile::hand(0));
        if (!c.passed) {
            EXPECT_LT(glm::distance(entity->position(), t.board->cardEntity(card).destination().position),
                      0.002f);
            EXPECT_NEAR(entity->position().x, home.x, 0.002f) << "back in its place in the row";
        }
    }
}

// The pass's tray holds three places and a carried card lit only the first: let go over any of
// them it is passed all the same. Let go over the middle of the table, where it may not go, it
// goes back into the hand, not chosen.
TEST(HeartsTableGesture, ACardLetGoAnywhereOverThePassTrayIsPassed) {
    const struct {
        const char* name;
        std::optional<std::size_t> place;
    } cases[] = {
        {"the pass's first place", 0}, {"its second", 1}, {"its third", 2}, {"the middle of the table", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerTable t;
        const cards::RankAndSuit card = t.game().referee().movableCards(0)[3];
        const auto& entity = t.entityOf(card);
        host::Transform from;
        from.translation = entity->position(nullptr);
        t.pointer->pressBegan(entity);
        t.pointer->dragBegan(entity, from);
        host::Transform over = from;
        over.translation =
            (c.place ? placeholders::restingTransform(HeartsPile::trade(0), {*c.place, 3}).position
                     : glm::vec3(0.0f)) +
            glm::vec3(0.0f, 0.03f, 0.0f);
        t.pointer->dragChanged(over);
        t.pointer->pressEnded(entity);
        t.pointer->dragEnded();
        t.loop.runUntilIdle();

        ASSERT_TRUE(
            t.playUntil([&] { return t.game().isIdle() && !t.board->cardEntity(card).isAnimating(); }, 5.0));
        t.play(0.5);
        EXPECT_EQ(t.pileOf(card), c.place ? HeartsPile::trade(0) : HeartsPile::hand(0));
        EXPECT_TRUE(t.board->selectedCards().empty());
    }
}

// Once the chosen cards make up the whole pass, the player's box says to click the drop spot;
// letting one go brings back which way to pass, and once the pass is sent neither is said.
TEST(HeartsTableGesture, AWholePassChosenIsToldToClickTheDropSpot) {
    PointerTable t;
    const auto says = [&] {
        return t.board->messageBox(0)->message();
    };
    const auto passLeft = platform::QFString::localized("Hearts.Hint.TradeLeft");
    const auto clickSpot = platform::QFString::localized("Hearts.Hint.PassChosen");
    const auto movable = t.game().referee().movableCards(0);
    ASSERT_EQ(says(), passLeft);
    t.click(t.entityOf(movable[0]));
    t.click(t.entityOf(movable[1]));
    EXPECT_EQ(says(), passLeft) << "two of three chosen";
    t.click(t.entityOf(movable[2]));
    EXPECT_EQ(says(), clickSpot);
    // 2.7 card lengths in from the hand: just before the table's centre.
    const float passHintDistance = 0.01497f;
    EXPECT_LT(glm::distance(t.board->messageBox(0)->entity()->position(),
                            placeholders::seatPoint(0, {0.0f, 0.001f, passHintDistance})),
              1e-4f)
        << "where the way to pass was said";
    t.click(t.entityOf(movable[2]));
    EXPECT_EQ(says(), passLeft) << "one let go again";
    t.click(t.entityOf(movable[2]));
    EXPECT_EQ(says(), clickSpot);
    t.click(t.board->dropSpot(HeartsPile::trade(0))->entity());
    ASSERT_TRUE(t.playUntil([&] { return t.game().isIdle() && says() != clickSpot; }, 15.0));
    EXPECT_NE(t.pileOf(movable[0]), HeartsPile::hand(0)) << "passed";
    EXPECT_NE(says(), passLeft) << "the pass is sent: nothing more to choose";
}

// A pass fills from its seat's left end whichever way it goes: passing left (the first round)
// and passing right (the second round), the drop spot and the first card lie at the left end.
TEST(HeartsTableGesture, APassFillsFromItsSeatsLeftEnd) {
    HeartsMatchReferee secondRound(42);
    while (secondRound.ledger().currentRound().round == 0) {
        const std::int64_t seat = secondRound.seatsToAct().front();
        secondRound.drop({secondRound.movableCards(seat).front()}, *secondRound.nextPileFor(seat));
    }
    const struct {
        const char* name;
        HeartsCreateSessionMessageData opening;
        float side; // -1: the left end of the seat's pass, +1: the right end
    } cases[] = {
        {"passing left", testing::HeartsMatchFixture::newGame(42), -1.0f},
        {"passing right", testing::HeartsMatchFixture::running(secondRound.state()), -1.0f},
    };
    const float end = 1.2f * cards::FrenchCardSize::dimensions.x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerTable t(testing::playerAndThreeBots(), {true, false, false, false}, c.opening);
        const auto movable = t.game().referee().movableCards(0);
        ASSERT_GE(movable.size(), 13u) << "the pass is open";
        t.click(t.entityOf(movable[4]));
        const auto* spot = t.board->dropSpot(HeartsPile::trade(0));
        ASSERT_TRUE(spot && spot->visible());
        EXPECT_NEAR(spot->entity()->position().x, c.side * end, 1e-4f) << "the drop spot";
        t.click(spot->entity());
        ASSERT_TRUE(t.playUntil(
            [&] { return t.game().isIdle() && !t.board->cardEntity(movable[4]).isAnimating(); }, 5.0));
        ASSERT_EQ(t.pileOf(movable[4]), HeartsPile::trade(0));
        EXPECT_NEAR(t.board->cardEntity(movable[4]).destination().position.x, c.side * end, 1e-4f)
            << "the first card passed";
        t.click(t.entityOf(t.game().referee().movableCards(0)[0]));
        EXPECT_NEAR(spot->entity()->position().x, 0.0f, 1e-4f) << "the second place is the middle";
    }
}

// Two seats played on one device, each with its own hint box on its side of the table, read
// from that seat: both are told which way to pass; a seat that has passed waits for the others
// while the other is still told to pass; in a trick only the seat to play is told to play,
// beyond its trick. The bots' boxes say nothing.
TEST(HeartsTableGesture, EachSeatOfTheDeviceHasItsOwnHintBox) {
    using testing::botSeat;
    using testing::localSeat;
    PointerTable t({localSeat(), botSeat(), localSeat(), botSeat()}, {true, false, true, false});
    const auto says = [&](std::int64_t seat) {
        return t.board->messageBox(seat)->message();
    };
    const auto localized = [](const char* key) {
        return platform::QFString::localized(key);
    };
    const auto empty = platform::QFString::empty();
    const auto at = [&](std::int64_t seat, float distance) {
        const glm::vec3 expected = placeholders::seatPoint(seat, {0.0f, 0.001f, distance});
        return glm::distance(t.board->messageBox(seat)->entity()->position(), expected) < 1e-4f;
    };
    ASSERT_TRUE(
        t.playUntil([&] { return t.game().isIdle() && !t.game().referee().movableCards(2).empty(); }, 10.0));
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        ASSERT_NE(t.board->messageBox(seat), nullptr);
        EXPECT_EQ(t.board->messageBox(seat)->entity()->name(), "HeartsMessageBox-" + std::to_string(seat));
    }
    const auto passLeft = localized("Hearts.Hint.TradeLeft");
    EXPECT_EQ(says(0), passLeft);
    EXPECT_EQ(says(2), passLeft);
    EXPECT_EQ(says(1), empty);
    EXPECT_EQ(says(3), empty);
    const float passHint = 0.01497f;
    EXPECT_TRUE(at(0, passHint) && at(2, passHint)) << "just before the centre, on each seat's side";
    EXPECT_GT(
        std::abs(glm::dot(t.board->messageBox(2)->entity()->orientation(), placeholders::seatRotation(2))),
        0.9999f)
        << "seat 2's box reads from seat 2";

    t.passThree(0);
    ASSERT_TRUE(t.playUntil([&] { return t.game().isIdle() && says(0) != passLeft; }, 5.0));
    EXPECT_EQ(says(0), localized("Hearts.Hint.WaitingForOthers"));
    EXPECT_EQ(says(2), passLeft);

    t.passThree(2);
    ASSERT_TRUE(t.playUntil(
        [&] {
            const auto& referee = t.game().referee();
            return t.game().isIdle() && (referee.nextPileFor(0) == HeartsPile::trick(0) ||
                                         referee.nextPileFor(2) == HeartsPile::trick(2));
        },
        30.0))
        << "the pass is exchanged and a seat of the device is to play";
    const std::int64_t toPlay = t.game().referee().nextPileFor(0) ? 0 : 2;
    EXPECT_EQ(says(toPlay), localized("Hearts.Hint.PlayCard"));
    EXPECT_TRUE(at(toPlay, placeholders::trickDistance + 0.95f * cards::FrenchCardSize::dimensions.z));
    EXPECT_EQ(says(2 - toPlay), empty);
}

} // namespace
} // namespace hearts
