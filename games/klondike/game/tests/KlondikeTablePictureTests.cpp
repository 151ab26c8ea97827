// The Klondike table as a player sees it: the deck loaded through the session's asset loader
// from the forge's files, the table built by the presentation the session factory uses, and
// pictures taken off-screen at the start, in the middle and at the win.
#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/session/tests/KlondikeMatchFixture.hpp"
#include "games/klondike/visuals/KlondikeCardGlow.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace klondike {
namespace {

using testing::KlondikeMatchFixture;

struct PictureFixture : KlondikeMatchFixture {
    host::testing::TemporaryFolder dir{"playden-klondike"};
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> anchor = host::Entity::make("anchor");
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    host::SceneBackground background;
    std::shared_ptr<KlondikeTablePresentation> board;

    explicit PictureFixture(KlondikeGameConfiguration c = {}) : KlondikeMatchFixture(c) {
        scene->addAnchor(anchor);
        anchor->addChild(gameRoot);
        host::PhysicallyBasedMaterial felt;
        felt.baseColor.tint = {0.12f, 0.36f, 0.2f, 1.0f};
        felt.roughness = {0.9f, std::nullopt};
        auto table =
            host::ModelEntity::make("table", {host::MeshResource::generateBox({1.2f, 0.04f, 1.0f}), {felt}});
        table->setPosition({0.0f, -0.02f, 0.0f});
        anchor->addChild(table);
        background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
        // From above and a little from the player's side, as the table's point of interest frames it.
        const glm::vec3 focus{0.0f, 0.0f, -0.05f};
        camera->look(focus, focus + glm::normalize(glm::vec3(0.0f, 1.0f, 0.25f)) * 0.72f, {0.0f, 1.0f, 0.0f},
                     nullptr);
        anchor->addChild(camera);

        const auto manifest =
            runner::testing::loadCatalogueManifest<Klondike>(loop, dir.path(), configuration);
        board = KlondikeTablePresentation::make(manifest, gameRoot, configuration.gameMode);
        presentation = board;
    }

    std::optional<host::RgbaBitmap> take(const std::string& name) {
        std::string error;
        auto pictures = host::OffscreenPicture::create(&error);
        if (!pictures) {
            return std::nullopt;
        }
        host::RgbaBitmap image = pictures->render(*scene, *camera, background, 1280, 720);
        if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
            std::filesystem::create_directories(folder);
            host::writePng(image, std::string(folder) + "/" + name + ".png");
        }
        return image;
    }

    // Every card rests where the placeholders put it on the controller's table.
    void expectCardsAtRest() {
        const auto& table = game().referee().cards();
        for (const auto& card : table) {
            const auto rest = board->placeholders().restingTransform(card, table);
            const auto& entity = board->cardEntity(cards::rankAndSuit(card)).entity();
            EXPECT_LT(glm::length(entity->position() - rest.position), 1e-4f) << description(card);
            EXPECT_GT(std::abs(glm::dot(entity->orientation(), rest.orientation)), 0.9999f)
                << description(card);
        }
    }
};

struct Tally {
    int light = 0, red = 0, blue = 0;
};

Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.light += p.r > 215 && p.g > 215 && p.b > 205;
        t.red += p.r > 150 && p.g < 90 && p.b < 90;
        t.blue += p.b > 150 && p.b > p.r + 50 && p.b > p.g + 20;
    });
    return t;
}

TEST(KlondikeTablePicture, TheDealLaysSevenColumnsWithTheirTopCardsShown) {
    PictureFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    // The deck is dealt from in front of the fourth tableau pile; what stays in the stock waits
    // there, face down, until the piles are dealt.
    f.play(0.4);
    const glm::vec3 deck =
        f.board->placeholders().cardPosition(KlondikePile::tableau4, 0, {}) + glm::vec3(0.0f, 0.0f, 0.3f);
    for (const auto& card : cards::cardsInPile(f.game().referee().cards(), KlondikePile::stock)) {
        const auto& entity = f.board->cardEntity(cards::rankAndSuit(card)).entity();
        EXPECT_LT(glm::length(glm::vec2(entity->position().x - deck.x, entity->position().z - deck.z)), 0.01f)
            << description(card);
        EXPECT_LT((entity->orientation() * glm::vec3(0.0f, 1.0f, 0.0f)).y, -0.99f) << description(card);
    }
    f.take("klondike-deal");
    f.play(5.0);
    ASSERT_TRUE(f.game().isIdle());
    f.expectCardsAtRest();
    for (const KlondikePile pile : KlondikePiles::tableauPiles) {
        const auto top = *cards::topCardInPile(f.game().referee().cards(), pile);
        EXPECT_EQ(top.face, cards::Face::up);
    }
    const auto image = f.take("klondike-start");
    if (!image) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    const Tally t = tally(*image);
    EXPECT_GT(t.light, 20000) << "eight card faces";
    EXPECT_GT(t.red + t.blue, 3000) << "card backs and red pips";
}

TEST(KlondikeTablePicture, ADraggedCardLetGoOffAnyPileFliesBackAndADrawTurnsTheStock) {
    // With standard scoring, so that the picture shows the score beyond the foundations.
    KlondikeGameConfiguration scored;
    scored.scoring = KlondikeScoringSystem::standard;
    PictureFixture f(scored);
    f.start(KlondikeMatchFixture::newGame(6466));
    f.play(5.0);
    for (int n = 0; n < 3; ++n) {
        f.player().pilePressed(KlondikePile::stock);
        f.play(0.8);
    }
    EXPECT_EQ(f.game().referee().statistics().numberOfMoves, 3);
    // The waste's top carried far off the table and let go there.
    const auto top =
        cards::rankAndSuit(*cards::topCardInPile(f.game().referee().cards(), KlondikePile::waste));
    const auto& entity = f.board->cardEntity(top).entity();
    f.player().grabLifted({top});
    entity->setPosition(entity->position() + glm::vec3(0.0f, 0.03f, 0.3f));
    // What the table's input does when the pointer lets go.
    const_cast<cards::CardEntity&>(f.board->cardEntity(top)).settle();
    f.player().grabReleased({top}, std::nullopt);
    f.play(1.5);
    f.expectCardsAtRest();
    EXPECT_EQ(f.game().referee().statistics().numberOfMoves, 3);
    f.take("klondike-middle");
}

// A click on a card that can go nowhere makes it flare up red on the table, and the red goes
// again.
TEST(KlondikeTablePicture, ACardThatCanGoNowhereFlaresUpRed) {
    PictureFixture f;
    f.start(KlondikeMatchFixture::newGame(6466));
    f.play(5.0);
    std::optional<cards::RankAndSuit> stuck;
    for (const KlondikePile pile : KlondikePiles::tableauPiles) {
        const auto top = cards::rankAndSuit(*cards::topCardInPile(f.game().referee().cards(), pile));
        if (!stuck && !f.game().referee().autoMoveTarget({top})) {
            stuck = top;
        }
    }
    ASSERT_TRUE(stuck);
    const auto before = f.take("klondike-refusal-before");
    if (!before) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    f.player().cardPressed(*stuck);
    f.play(0.15);
    EXPECT_GT(refusalGlowOf(*f.board->cardEntity(*stuck).entity()), 0.5f);
    const auto glowing = f.take("klondike-refusal");
    f.play(1.0);
    const auto after = f.take("klondike-refusal-after");
    // Pixels clearly redder than they are green and blue: the red pips, and a reddened face.
    const auto reddish = [](const host::RgbaBitmap& image) {
        int n = 0;
        platform::forEachPixel(image, [&](platform::PixelColor p) { n += p.r > p.g + 60 && p.r > p.b + 60; });
        return n;
    };
    EXPECT_GT(reddish(*glowing), reddish(*before) + 2000) << "a card face turned red";
    EXPECT_NEAR(reddish(*after), reddish(*before), 200);
}

TEST(KlondikeTablePicture, TheWonTableCollectsItselfOntoTheFoundations) {
    PictureFixture f;
    // Every card on its foundation but the four kings, three on the tableau and one on the waste.
    std::vector<KlondikeCodableCard> table = foundationsUpTo(12);
    table.push_back({cards::Suit::clubs, cards::Rank::king, KlondikePile::tableau1, cards::Face::up, 1});
    table.push_back({cards::Suit::spades, cards::Rank::king, KlondikePile::tableau3, cards::Face::up, 1});
    table.push_back({cards::Suit::diamonds, cards::Rank::king, KlondikePile::tableau6, cards::Face::up, 1});
    table.push_back({cards::Suit::hearts, cards::Rank::king, KlondikePile::waste, cards::Face::up, 1});
    f.start(KlondikeMatchFixture::running({4, table, {0, 80, 200.0}, {}}));
    f.player().cardPressed({cards::Rank::king, cards::Suit::hearts});
    f.play(4.0);
    EXPECT_TRUE(f.game().referee().isWon());
    EXPECT_EQ(f.pages->wins, 1);
    f.expectCardsAtRest();
    f.take("klondike-end");
}

} // namespace
} // namespace klondike
