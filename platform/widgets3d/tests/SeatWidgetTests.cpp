#include "platform/widgets3d/InGameWidgets.hpp"

#include "WidgetTestSupport.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

// Sets the colour and leaves the rest of the player data at its defaults, so a seat made here
// differs from another by colour alone.
PlayerSlotOccupant human(PlayerColor color) {
    PlayerData data;
    data.color = color;
    return PlayerSlotOccupant::localPlayer(data);
}

// Members are built in the order they are declared: the widgets are made from the assets, so the
// assets have to stand above them. The loop comes first and therefore outlives both.
struct SeatFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<BasicUiAssets> assets = testing::standInUiAssets();
    InGameWidgets widgets = InGameWidgets::from(assets, nullptr, nullptr, nullptr);
};

// Plates are recognised by entity name, so this test leans on the two names that standInUiAssets
// gives after filling the plates: the gray player's plate is the white one.
TEST_F(SeatFixture, NameTagsShowTheSeatsPlateOrOnlyTheRim) {
    auto tag = widgets.makeNameTagIcon(human(PlayerColor::gray));
    auto icon = std::static_pointer_cast<QFNameTagIcon>(tag);
    EXPECT_EQ(icon->iconEntity()->name(), "plate.white");
    // Holds on to the plate of the first update, so that it can be compared with its successor and
    // asked for its parent after it has been replaced.
    auto first = icon->iconEntity();
    tag->update(human(PlayerColor::gray));
    EXPECT_NE(icon->iconEntity(), first); // a fresh clone every time
    // The replaced plate must leave the tag; otherwise old plates would pile up under it with each
    // update.
    EXPECT_EQ(first->parent(), nullptr);
    tag->update(PlayerSlotOccupant::ai(AIColor::blue));
    EXPECT_EQ(icon->iconEntity()->name(), "plate.aiBlue");
    tag->update(PlayerSlotOccupant::none());
    EXPECT_FALSE(icon->iconEntity());
    EXPECT_EQ(tag->entity()->children().size(), 1u); // the rim
}

// Each colour has its own face in the set; a seat without a player has the single player's.
TEST_F(SeatFixture, EveryColourHasItsFaceAndNoPlayerTheSinglePlayers) {
    // Works on a copy of the asset set, because the fixture's own set is the one its widgets were
    // made from.
    auto faces = std::make_shared<BasicUiAssets>(*assets);
    std::vector<std::shared_ptr<const host::RgbaBitmap>*> fields = {
        &faces->singlePlayerAvatarIcon, &faces->yellowAvatarIcon,   &faces->greenAvatarIcon,
        &faces->redAvatarIcon,          &faces->blueAvatarIcon,     &faces->pinkAvatarIcon,
        &faces->purpleAvatarIcon,       &faces->cyanAvatarIcon,     &faces->grayAvatarIcon,
        &faces->redAiAvatarIcon,        &faces->yellowAiAvatarIcon, &faces->blueAiAvatarIcon};
    // Gives the twelve fields a new bitmap apiece. The bitmaps are empty: what tells them apart is
    // their address, so two colours sharing a face by mistake would be noticed.
    for (auto* field : fields)
        *field = std::make_shared<const host::RgbaBitmap>();
    const auto withFaces = InGameWidgets::from(faces, nullptr, nullptr, nullptr);
    const std::pair<PlayerColor, std::shared_ptr<const host::RgbaBitmap>> humans[] = {
        {PlayerColor::singlePlayerGray, faces->singlePlayerAvatarIcon},
        {PlayerColor::yellow, faces->yellowAvatarIcon},
        {PlayerColor::green, faces->greenAvatarIcon},
        {PlayerColor::red, faces->redAvatarIcon},
        {PlayerColor::blue, faces->blueAvatarIcon},
        {PlayerColor::pink, faces->pinkAvatarIcon},
        {PlayerColor::purple, faces->purpleAvatarIcon},
        {PlayerColor::cyan, faces->cyanAvatarIcon},
        {PlayerColor::gray, faces->grayAvatarIcon},
        {PlayerColor::noPlayer, faces->singlePlayerAvatarIcon},
    };
    // Comparing shared pointers compares addresses, not pixels, so the very bitmap of the field
    // has to come back. The colour is printed as its number when a check fails.
    for (const auto& [color, face] : humans)
        EXPECT_EQ(withFaces.avatarIcon(color), face) << static_cast<int>(color);
    EXPECT_EQ(withFaces.aiAvatarIcon(AIColor::red), faces->redAiAvatarIcon);
    EXPECT_EQ(withFaces.aiAvatarIcon(AIColor::yellow), faces->yellowAiAvatarIcon);
    EXPECT_EQ(withFaces.aiAvatarIcon(AIColor::blue), faces->blueAiAvatarIcon);
}

TEST_F(SeatFixture, ScoreCardRotatesEntriesOntoWedgesForAnyOffset) {
    struct Case {
        std::int64_t offset;
        int wedgeOfFirst;
    };
    // The expected wedge is (entry - offset) modulo 4, brought into 0 to 3: offset 5 gives -5,
    // which wraps to 3. INT64_MIN is a multiple of 4 and gives 0, and INT64_MAX leaves 3, so -3
    // wraps to 1. The two extremes are here because plainly negating INT64_MIN overflows.
    for (auto c : {Case{0, 0}, Case{1, 3}, Case{-1, 1}, Case{5, 3}, Case{INT64_MIN, 0}, Case{INT64_MAX, 1}})
        EXPECT_EQ(QFRoundScoreCard::wedgeIndex(0, c.offset), c.wedgeOfFirst) << c.offset;
}

// Reads the seat colour back from the custom value of the wedge's first material. The index is a
// wedge position, not an entry, so it has to follow the slot offset. A wedge with another kind of
// material makes std::get throw.
glm::vec4 wedgeColor(const QFRoundScoreCard& card, int wedge) {
    return std::get<host::CustomMaterial>(
               card.wedges()[static_cast<std::size_t>(wedge)]->model()->materials.front())
        .custom.value;
}

TEST_F(SeatFixture, ScoreCardColoursSeatsAndDimsInactiveOnes) {
    // Two entries for four wedges: the first is active, the second is inactive with a negative
    // score, and the remaining two wedges show how missing seats are filled up.
    auto data = ScoreCardData::fromList(
        {{PlayerSlotOccupant::ai(AIColor::red), 12, ScoreCardEntryTint::standard, true},
         {PlayerSlotOccupant::ai(AIColor::blue), -3, ScoreCardEntryTint::negative, false}});
    auto card = std::static_pointer_cast<QFRoundScoreCard>(widgets.makeRoundScoreCard(data));
    const auto [redLight, redDark] = QFRoundScoreCard::colors(PlayerSlotOccupant::ai(AIColor::red));
    EXPECT_FLOAT_EQ(wedgeColor(*card, 0).r, redLight.r);
    EXPECT_FLOAT_EQ(wedgeColor(*card, 1).a, 0.25f); // inactive: a quarter of every component
    EXPECT_EQ(wedgeColor(*card, 2), glm::vec4(0.0f, 0.0f, 0.0f, 0.25f)); // padded empty seats: black, dimmed
    // The style depends on both the tint and the occupant, so the expected one is asked for with
    // the same pair.
    EXPECT_EQ(
        card->labels()[1]->styledStrings().front().style,
        QFRoundScoreCard::scoreStyle(ScoreCardEntryTint::negative, PlayerSlotOccupant::ai(AIColor::blue)));
    EXPECT_EQ(card->labels()[1]->styledStrings().front().string.description(), "-3");

    // Labels move together with the wedges: with offset 1, entry 0 lands on (0 - 1) modulo 4 = 3,
    // so both the red colour and the "12" are looked for at index 3.
    card->setSlotOffset(1); // the first entry moves onto wedge 3
    EXPECT_FLOAT_EQ(wedgeColor(*card, 3).r, redLight.r);
    EXPECT_EQ(card->labels()[3]->styledStrings().front().string.description(), "12");
    // Flags are counted by entry, not by wedge. The first flag is false and dims wedge 3, where
    // the offset has put entry 0; the second flag switches entry 1 on.
    card->setActiveFlags({false, true, false, false, true, true}); // extra flags are ignored
    EXPECT_FLOAT_EQ(wedgeColor(*card, 3).a, 0.25f);
    // The stored score data has to follow the flags too, not just the colours on the wedges.
    EXPECT_TRUE(card->lastScoreData().second.isActive);
}

// Every seat's digits stand out from its wedge by 4.5:1 at least, in either tint: the light
// wedges (the single player's grey, yellow, green) take dark digits, the dark ones light digits.
TEST_F(SeatFixture, ScoreCardDigitsStandOutFromEveryWedge) {
    // Three bots, the empty seat and nine player colours make 13 seats, each checked in two tints.
    std::vector<std::pair<std::string, PlayerSlotOccupant>> seats = {
        {"bot red", PlayerSlotOccupant::ai(AIColor::red)},
        {"bot yellow", PlayerSlotOccupant::ai(AIColor::yellow)},
        {"bot blue", PlayerSlotOccupant::ai(AIColor::blue)},
        {"empty", PlayerSlotOccupant::none()}};
    for (const PlayerColor colour :
         {PlayerColor::singlePlayerGray, PlayerColor::gray, PlayerColor::yellow, PlayerColor::green,
          PlayerColor::red, PlayerColor::blue, PlayerColor::pink, PlayerColor::purple, PlayerColor::cyan}) {
        seats.emplace_back("player " + std::to_string(static_cast<int>(colour)), human(colour));
    }
    // Relative luminance of an sRGB colour: the channels are made linear first and then weighted,
    // green most. Alpha plays no part.
    const auto luminance = [](const host::Rgba& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    for (const auto& [name, occupant] : seats) {
        for (const auto tint : {ScoreCardEntryTint::standard, ScoreCardEntryTint::negative}) {
            // The contrast is measured against the second colour of the pair, while the wedge test
            // above compares with the first.
            const host::Rgba wedge = QFRoundScoreCard::colors(occupant).second;
            const host::Rgba ink = QFRoundScoreCard::scoreStyle(tint, occupant).colors.front();
            const double a = luminance(wedge), b = luminance(ink);
            // The contrast ratio puts the lighter colour on top, so it does not matter whether ink
            // or wedge is the brighter. It runs from 1 for equal colours to 1.05 / 0.05 = 21 for
            // black on white.
            EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5)
                << name << (tint == ScoreCardEntryTint::negative ? ", owed points" : "");
        }
    }
    const auto card =
        std::static_pointer_cast<QFRoundScoreCard>(widgets.makeRoundScoreCard(ScoreCardData::fromList(
            {{human(PlayerColor::singlePlayerGray), 7, ScoreCardEntryTint::standard, true}})));
    EXPECT_EQ(card->labels()[0]->styledStrings().front().style.colors.front(), host::Rgba::black())
        << "the single player's light grey wedge shows dark digits";
}

// The digits as drawn, laid on the colour each seat's wedge shows on screen (bots' wedges sampled
// from the running game, the player's grey and the empty seat's black as the material lights
// them): every covered pixel is the one ink, with no shadow around it to smear into the wedge,
// and the strokes' solid core stands out from the wedge by 4.5:1 at least, in either tint.
TEST_F(SeatFixture, ScoreCardDigitsAreOneInkThatReadsOnTheWedgeItShows) {
    const struct {
        const char* name;
        PlayerSlotOccupant occupant;
        host::Rgba shown;
    } seats[] = {
        {"bot red", PlayerSlotOccupant::ai(AIColor::red), host::Rgba::hex(0xAA331F)},
        {"bot blue", PlayerSlotOccupant::ai(AIColor::blue), host::Rgba::hex(0x4067AC)},
        {"bot yellow", PlayerSlotOccupant::ai(AIColor::yellow), host::Rgba::hex(0xCE9C2A)},
        {"player grey", human(PlayerColor::singlePlayerGray),
         QFRoundScoreCard::colors(human(PlayerColor::singlePlayerGray)).second},
        {"empty", PlayerSlotOccupant::none(), host::Rgba::black()},
    };
    // Takes three channels instead of a colour, so that a pixel blended in doubles can be measured
    // directly.
    const auto luminance = [](double r, double g, double b) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    for (const auto& seat : seats) {
        for (const auto tint : {ScoreCardEntryTint::standard, ScoreCardEntryTint::negative}) {
            const std::string what =
                std::string(seat.name) + (tint == ScoreCardEntryTint::negative ? ", owed" : "");
            auto card = std::static_pointer_cast<QFRoundScoreCard>(
                widgets.makeRoundScoreCard(ScoreCardData::fromList({{seat.occupant, 48, tint, true}})));
            // Lets the loop finish its pending work before the label's children are searched for
            // the drawn digits.
            loop.runUntilIdle();
            // Points into a texture resource reached through the card's label, so the card has to
            // stay alive while the pixels are read.
            const host::RgbaBitmap* bitmap = nullptr;
            for (const auto& child : card->labels()[0]->entity()->children()) {
                if (child->name() != "TextPlane" || !child->isModelEntity())
                    continue;
                const auto& material =
                    static_cast<const host::ModelEntity&>(*child).model()->materials.front();
                // The text plane may be lit or unlit; get_if gives null for the kind it is not,
                // and a material of neither kind leaves the bitmap unset.
                const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material);
                const auto* unlit = std::get_if<host::UnlitMaterial>(&material);
                const auto* texture = pbr ? &pbr->baseColor.texture : unlit ? &unlit->color.texture : nullptr;
                if (texture && *texture && (*texture)->resource)
                    bitmap = &(*texture)->resource->bitmap();
            }
            // An assertion, because the pixels are read through this pointer next. A failure here
            // ends the whole test, including the seats still to come.
            ASSERT_TRUE(bitmap && bitmap->isValid()) << what;
            const host::Rgba ink = card->labels()[0]->styledStrings().front().style.colors.front();
            const double wedge = luminance(seat.shown.r, seat.shown.g, seat.shown.b);
            int stray = 0, core = 0, faint = 0;
            // Four bytes to a pixel, with alpha as the fourth.
            for (std::size_t p = 0; p < bitmap->pixels.size(); p += 4) {
                const double a = bitmap->pixels[p + 3] / 255.0;
                if (a < 0.25)
                    continue; // the strokes' faint rim
                const double c[3] = {bitmap->pixels[p] / 255.0, bitmap->pixels[p + 1] / 255.0,
                                     bitmap->pixels[p + 2] / 255.0};
                const double i[3] = {ink.r, ink.g, ink.b};
                // The tolerance of 0.08 is about 20 steps of 255. The three comparisons are joined
                // into one truth value, so a pixel counts once however many channels differ.
                stray += std::abs(c[0] - i[0]) > 0.08 || std::abs(c[1] - i[1]) > 0.08 ||
                         std::abs(c[2] - i[2]) > 0.08;
                // Pixels on the soft edges of the strokes mix with the wedge and would fall short
                // of the ratio, so contrast is asked of nearly opaque ones alone.
                if (a < 0.9)
                    continue;
                ++core;
                const double w[3] = {seat.shown.r, seat.shown.g, seat.shown.b};
                // Lays the pixel over the wedge by its alpha: at 0.9, a black pixel on a channel
                // of 0.5 shows 0.05.
                const double shown = luminance(c[0] * a + w[0] * (1 - a), c[1] * a + w[1] * (1 - a),
                                               c[2] * a + w[2] * (1 - a));
                faint += (std::max(shown, wedge) + 0.05) / (std::min(shown, wedge) + 0.05) < 4.5;
            }
            EXPECT_EQ(stray, 0) << what << ": pixels of another colour than the ink (a shadow)";
            // Without this a blank bitmap would pass, as it has neither stray nor faint pixels.
            EXPECT_GT(core, 20) << what;
            EXPECT_EQ(faint, 0) << what;
        }
    }
}

// Adds three markers with sub-ids 0 to 2, which are also their indices in the vector and the
// numbers the tests pass to the service. They hang under an anchored table, so the scene handed to
// the service contains them.
struct MarkerFixture : SeatFixture {
    host::Scene scene;
    std::shared_ptr<AnyFeedbackService> service = widgets.makeFeedbackService();
    std::vector<QFFeedback> markers;
    void SetUp() override {
        auto table = host::Entity::make("table");
        scene.addAnchor(table);
        for (int subId = 0; subId < 3; ++subId) {
            markers.push_back(service->createFeedback(subId, {0.1f * subId, 0.0f, 0.0f}));
            table->addChild(markers.back().entity);
        }
    }
    FeedbackType type(int i) {
        return markers[static_cast<std::size_t>(i)].entity->get<FeedbackComponent>()->type;
    }
    // How far the marker has faded in: 0 is gone, 1 is fully shown.
    double t(int i) { return markers[static_cast<std::size_t>(i)].entity->get<FeedbackComponent>()->t; }
    // Steps the three markers by a fixed 0.05, so the fade values do not depend on a clock.
    void frame() {
        for (auto& m : markers)
            QFFeedbackSystem::updateMarker(*m.entity, 0.05);
    }
};

TEST_F(MarkerFixture, ListsSwitchLooksWithCancelWinningAndWarningsKept) {
    // Compares neighbours rather than fixed numbers, so the test does not depend on where the
    // counting of component ids starts.
    EXPECT_EQ(markers[1].componentId, markers[0].componentId + 1);
    // Marker 1 is in both lists, and cancel has to win.
    service->showAvailableAndCancel(scene, {0, 1}, {1});
    EXPECT_EQ(type(0), FeedbackType::available);
    EXPECT_EQ(type(1), FeedbackType::cancel);
    // The warning replaces the available look of marker 0. Hiding the available and cancel looks
    // must then leave it alone, and hiding the warning ends in hidden, not in the earlier look.
    service->showWarnings(scene, {0});
    service->hideAvailableAndCancel(scene);
    EXPECT_EQ(type(0), FeedbackType::warning);
    EXPECT_EQ(type(1), FeedbackType::hidden);
    service->hideWarnings(scene);
    EXPECT_EQ(type(0), FeedbackType::hidden);
}

TEST_F(MarkerFixture, MarkersFadeInAndOutAtTheirSpeed) {
    frame();
    EXPECT_FALSE(markers[0].entity->isEnabled()); // a new marker is hidden
    service->showAvailableAndCancel(scene, {0}, {});
    frame();
    // One step of 0.05 moves the fade by 0.3, a speed of 6.
    EXPECT_NEAR(t(0), 0.3, 1e-9);
    EXPECT_TRUE(markers[0].entity->isEnabled());
    EXPECT_TRUE(markers[0].models[0]->isEnabled());
    // Three more steps make 0.6, 0.9 and 1.2; the last is held at 1, hence the exact comparison.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_DOUBLE_EQ(t(0), 1.0);

    // Hovering swaps model 0 for model 1. The models and the hover time are looked at after a
    // frame, since the marker update applies the change.
    service->setHovered(true, scene, {0});
    frame();
    EXPECT_FALSE(markers[0].models[0]->isEnabled());
    EXPECT_TRUE(markers[0].models[1]->isEnabled());
    EXPECT_GT(markers[0].entity->get<FeedbackComponent>()->timeHovered, 0.0);
    service->setHovered(false, scene, {0});
    frame();
    EXPECT_EQ(markers[0].entity->get<FeedbackComponent>()->timeHovered, 0.0);

    service->hideAvailableAndCancel(scene);
    // Fading out at the same speed passes 0.7, 0.4 and 0.1 and stops at 0 on the fourth step,
    // where the entity has to be disabled again.
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_DOUBLE_EQ(t(0), 0.0);
    EXPECT_FALSE(markers[0].entity->isEnabled());
}

} // namespace
} // namespace platform
