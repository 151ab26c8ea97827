// A single-player match as the application runs it: the session runner loads the table through
// the catalogue's asset loader, the session factory builds the game instance, the bot plays dark
// and the runner's ticker drives every frame.
#include "games/backgammon/game/BackgammonSessionFactory.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "platform/network/SingleplayerNetwork.hpp"
#include "runner/SimpleRunnerScene.hpp"
#include "runner/tests/RunnerTestSupport.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using Scene = runner::SimpleRunnerScene<Backgammon>;

struct Session {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    runnertest::AnalyticsFixture analytics{loop};
    std::shared_ptr<platform::SingleplayerNetwork<Backgammon>> network =
        std::make_shared<platform::SingleplayerNetwork<Backgammon>>();
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<Scene> scene;
    // A second table from the same models: where each piece should rest.
    std::unique_ptr<BackgammonBoardPresentation> reference;

    explicit Session(std::int64_t seed) { load(seed); }

    void load(std::int64_t seed) {
        const BackgammonGameConfiguration configuration = Backgammon::defaultConfiguration();
        Scene::Configuration sceneConfiguration{
            {BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}},
            configuration,
            platform::defaultPlayerSlots<Backgammon>(),
            {},
            network->localParticipant(),
            analytics.context,
            network,
            platform::AppDatabase{},
            nullptr};
        scene = std::make_shared<Scene>(std::move(sceneConfiguration));

        // The models through the session's loader, as the application loads them.
        const auto catalogue = runner::testing::makeCatalogueSessionLoader(loop, home.path());
        runner::SessionServices services;
        services.assetLoader = catalogue.loader;
        services.audioEngine = catalogue.player;
        auto s = scene;
        auto r = root;
        auto loading = host::spawn([s, r, services]() { return s->load(services, r, nullptr); });
        ASSERT_TRUE(loop.runUntil([&] { return loading.isFinished(); }));
        ASSERT_TRUE(loading.get().has_value());
        reference = std::make_unique<BackgammonBoardPresentation>(*scene->runner()->assets,
                                                                  host::Entity::make("reference"));
    }

    BackgammonGameInstance& instance() { return *scene->runner()->instance; }

    // One frame of the application: the clock, the main loop, the runner's ticker.
    void frame() {
        constexpr double seconds = 1.0 / 60.0;
        loop.advance(seconds);
        loop.runUntilSettled();
        scene->update(seconds);
        loop.runUntilIdle();
    }
    template <typename Predicate> bool playUntil(Predicate done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }

    std::shared_ptr<host::Entity> pieceEntity(BackgammonPieceId id) const {
        const std::string name =
            std::string(static_cast<int>(id) < 15 ? "Backgammon Light Piece " : "Backgammon Dark Piece ") +
            caseName(id);
        return scene->runner()->gameRoot->findEntity(name);
    }

    // The pieces that do not stand where the match has them, with where they stand.
    std::vector<std::string> misplacedPieces() {
        std::vector<std::string> misplaced;
        for (const BackgammonPiecePosition& placed : instance().gameState().board.allPieces()) {
            const auto entity = pieceEntity(placed.piece.id);
            if (!entity) {
                misplaced.push_back(std::string(caseName(placed.piece.id)) + " is missing");
                continue;
            }
            const glm::vec3 expected = reference->restingPosition(placed.position);
            const glm::vec3 at = entity->position();
            // Across the board: a lifted piece (pickable, hovered) stands a little higher.
            if (std::abs(at.x - expected.x) > 0.002f || std::abs(at.z - expected.z) > 0.002f) {
                misplaced.push_back(std::string(caseName(placed.piece.id)) + " should be on " +
                                    placed.position.debugDescription() + ", stands at x " +
                                    std::to_string(at.x) + " z " + std::to_string(at.z));
            }
        }
        return misplaced;
    }

    // The dice of the colour on turn that do not lie on their places of the board.
    std::vector<std::string> misplacedDice() {
        const BackgammonColor color = instance().gameState().currentTurn;
        const auto& layout = scene->runner()->assets->layout;
        const auto& places =
            color == BackgammonColor::light ? layout.lightDicePositions : layout.darkDicePositions;
        std::vector<std::string> misplaced;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string name = "Backgammon Die " + std::string(caseName(color)) + std::to_string(i);
            const auto die = scene->runner()->gameRoot->findEntity(name);
            if (!die || glm::distance(die->position(), places[i]) > 0.002f) {
                misplaced.push_back(name);
            }
        }
        return misplaced;
    }

    int movesInLog() {
        const auto& log = instance().gameState().moves;
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const BackgammonAction& a) {
            return a.kind == BackgammonAction::Kind::move;
        }));
    }
};

// Whoever opens (the bot with the first seed, the player with the second), the checkers stand
// where the match has them once the table has shown the moves, the bot's and the player's own
// (clicked piece, then point), and the thrown dice lie on their places.
TEST(BackgammonSessionTable, EveryMoveOfTheBotAndThePlayerReachesTheTable) {
    for (std::int64_t seed : {1, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Session session(seed);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        auto& f = session;
        // Until light may pick a piece: the bot has played any opening of its own by then.
        ASSERT_TRUE(f.playUntil(
            [&] { return !f.instance().highlights().pickable.empty() && f.instance().isIdle(); }, 30.0));
        EXPECT_EQ(f.misplacedPieces(), std::vector<std::string>{});
        EXPECT_EQ(f.misplacedDice(), std::vector<std::string>{});

        const BackgammonPieceId mover = f.instance().highlights().pickable.front();
        const auto destinations = f.instance().destinationsOf(mover);
        ASSERT_FALSE(destinations.empty());
        const int before = f.movesInLog();
        f.instance().piecePressed(mover);
        f.instance().placePressed(destinations.front());
        ASSERT_TRUE(f.playUntil([&] { return f.movesInLog() > before && f.instance().isIdle(); }, 5.0));
        EXPECT_EQ(f.misplacedPieces(), std::vector<std::string>{});
        EXPECT_TRUE(
            f.instance().gameState().positionOfPiece(mover)->position.samePlace(destinations.front()));
    }
}

} // namespace
} // namespace backgammon
