/*
 * Plays capture fights between two bare pieces and checks which pairs can fight, what is seen and
 * heard at given moments, and where the pieces end up. A fixture puts both pieces under one root,
 * gives each a shadow effect and lends them to a fight with recorded sounds. The tests drive the
 * fight by handing it times through advanceTo, then read its effects from the entities, the
 * recordings and the shadow handler. The captured piece keeps its broken look after the fight is
 * done, until restoreCaptured is called.
 */
#include "games/chess/visuals/ChessCaptureFight.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

namespace chess {
namespace {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;
using Play = RecordingAudio::Event::Kind;

// Height of the board's surface in the root's space. The fight gets it as the level the pieces
// stand on: a capturing piece that starts 0.01 above it has come down to it by the end of the
// approach.
constexpr float boardTop = 0.012f;

// A piece with the fight's parts, each a model (or without those named in `missing`), at rest.
std::shared_ptr<host::Entity> fightingPiece(const std::string& name,
                                            const std::vector<std::string>& missing = {}) {
    auto piece = host::Entity::make(name);
    for (const std::string part : {"StaticModel", "AttackReference", "ShatterReference", "Vfx_Sparks"}) {
        if (std::find(missing.begin(), missing.end(), part) == missing.end())
            piece->addChild(host::ModelEntity::make(part));
    }
    // Resting has to be set after the parts are added, since freshly made parts would otherwise
    // all show at once; at rest only the StaticModel is seen.
    ChessCaptureFight::showResting(*piece);
    return piece;
}

bool shows(host::Entity& piece, const std::string& part) {
    // A part the piece does not have counts as not shown, so the same check serves pieces made
    // with parts missing.
    auto found = piece.findEntity(part);
    return found && found->isEnabled();
}

struct FightFixture {
    // Declared first, so the loop is built before the entities and sounds and destroyed after
    // them.
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> capturing = fightingPiece("capturing");
    std::shared_ptr<host::Entity> captured = fightingPiece("captured");
    std::shared_ptr<RecordingAudio> strike = std::make_shared<RecordingAudio>(1.5);
    std::shared_ptr<RecordingAudio> shatter = std::make_shared<RecordingAudio>(0.5);
    std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows =
        runner::SimpleAmbientOcclusionHandler::make(true, root, 1.0f);

    FightFixture(host::Vec3 capturingAt, host::Vec3 capturedAt) {
        root->addChild(capturing);
        root->addChild(captured);
        // The root keeps its default placement, so the positions given here, those the tests read
        // back and those on the table are the same numbers.
        capturing->setPosition(capturingAt);
        captured->setPosition(capturedAt);
        for (const auto& piece : {capturing, captured})
            shadows->addEffect(piece, runner::SimpleAmbientOcclusionHandler::Shape::circular(0.02f),
                               runner::SimpleAmbientOcclusionHandler::AffectedSurface::table());
        loop.runUntilSettled();
    }
    ChessCaptureFight fight() {
        // Each group holds a single recording, so whatever the fight plays from a group must be
        // counted on strike or shatter. The fight works on the fixture's own pieces and shadows,
        // which is why the tests can read the results from the fixture.
        return ChessCaptureFight(capturing, captured, root.get(), boardTop,
                                 {std::make_shared<FakeAudioGroup>(std::vector{strike}),
                                  std::make_shared<FakeAudioGroup>(std::vector{shatter})},
                                 shadows);
    }
    bool castsShadow(const std::shared_ptr<host::Entity>& piece) const {
        for (const auto& effect : shadows->effects()) {
            if (effect.entity == piece)
                return effect.effectShouldBeEnabled;
        }
        // A missing effect fails the test outright; returning false alone would let a lost effect
        // pass for a shadow that was switched off on purpose.
        ADD_FAILURE() << "no shadow for " << piece->name();
        return false;
    }
};

TEST(ChessCaptureFight, OnlyPiecesWithAnAttackingAndABreakingLookFight) {
    struct Case {
        const char* what;
        std::vector<std::string> capturingLacks, capturedLacks;
        bool fights;
    };
    const Case cases[] = {
        {"both have their parts", {}, {}, true},
        {"the capturing piece cannot attack", {"AttackReference"}, {}, false},
        {"the captured piece cannot break", {}, {"ShatterReference"}, false},
        {"plain pieces",
         {"AttackReference", "ShatterReference", "Vfx_Sparks"},
         {"AttackReference", "ShatterReference", "Vfx_Sparks"},
         false},
    };
    for (const auto& c : cases) {
        auto capturing = fightingPiece("capturing", c.capturingLacks);
        auto captured = fightingPiece("captured", c.capturedLacks);
        EXPECT_EQ(ChessCaptureFight::canFight(*capturing, *captured), c.fights) << c.what;
        // Asking whether two pieces can fight must not start anything: the capturing piece still
        // shows its resting look, whatever the answer was.
        EXPECT_TRUE(shows(*capturing, "StaticModel")) << c.what;
        EXPECT_FALSE(shows(*capturing, "AttackReference") || shows(*capturing, "Vfx_Sparks")) << c.what;
    }
}

// The looks and sounds along the fight: the attack and the breaking look from the start, the
// capture sound at the hit, where the captured piece's shadow goes, and the capturing piece at
// rest again once it has held its attack; the captured piece's shadow is back once it is filed.
TEST(ChessCaptureFight, LooksAndSoundsFollowTheFightsTimeline) {
    FightFixture f({0.0f, boardTop, 0.025f}, {0.0f, boardTop, 0.0f});
    ChessCaptureFight fight = f.fight();
    // The rows run in order on one fight, with times counted from its start. The hit falls between
    // 1.83 and 1.84 and the end between 3.49 and 3.5. The sound counts are running totals, so a 1
    // that is still 1 at 9.0 shows that no later step plays the sound again.
    struct Row {
        double at;
        bool attacking, effects, breaking, hit, done;
        int strikes, shatters;
    };
    ASSERT_EQ(f.shadows->effects().size(), 2u);
    const Row rows[] = {
        {0.0, true, true, true, false, false, 1, 0},  {0.5, true, true, true, false, false, 1, 0},
        {1.83, true, true, true, false, false, 1, 0}, {1.84, true, true, true, true, false, 1, 1},
        {3.49, true, true, true, true, false, 1, 1},  {3.5, false, false, true, true, true, 1, 1},
        {9.0, false, false, true, true, true, 1, 1},
    };
    for (const auto& row : rows) {
        fight.advanceTo(row.at);
        // Lets work queued on the main loop by this step finish before the looks, sounds and
        // shadows are read.
        f.loop.runUntilIdle();
        EXPECT_EQ(shows(*f.capturing, "AttackReference"), row.attacking) << row.at;
        EXPECT_EQ(shows(*f.capturing, "StaticModel"), !row.attacking) << row.at;
        EXPECT_EQ(shows(*f.capturing, "Vfx_Sparks"), row.effects) << row.at;
        EXPECT_EQ(shows(*f.captured, "ShatterReference"), row.breaking) << row.at;
        EXPECT_FALSE(shows(*f.captured, "Vfx_Sparks")) << "only the capturing piece's effects play";
        EXPECT_EQ(fight.hasHit(), row.hit) << row.at;
        EXPECT_EQ(fight.isDone(), row.done) << row.at;
        EXPECT_EQ(f.strike->count(Play::play), row.strikes) << row.at;
        EXPECT_EQ(f.shatter->count(Play::play), row.shatters) << row.at;
        EXPECT_EQ(f.castsShadow(f.captured), !row.hit) << row.at;
        EXPECT_TRUE(f.castsShadow(f.capturing)) << row.at;
    }
    fight.restoreCaptured();
    EXPECT_TRUE(shows(*f.captured, "StaticModel"));
    EXPECT_FALSE(shows(*f.captured, "ShatterReference"));
    EXPECT_TRUE(f.castsShadow(f.captured));
}

// Where the two stand after closing in, and which way they face.
TEST(ChessCaptureFight, ThePiecesCloseInFacingEachOther) {
    struct Case {
        const char* what;
        host::Vec3 capturingAt, capturedAt;
        host::Vec3 capturingEnds, capturedEnds;
        bool turns;
    };
    // The first case traced: the midpoint of z 0.025 and 0 is 0.0125, and half of 0.04 on either
    // side gives 0.0325 and -0.0075. In the second the pieces are 0.06 apart, more than 0.04, so
    // only the height changes. In the third there is no direction from one piece to the other,
    // hence neither spreading nor turning.
    const Case cases[] = {
        {"0.025 apart: spread to 0.04 about their midpoint",
         {0.0f, boardTop, 0.025f},
         {0.0f, boardTop, 0.0f},
         {0.0f, boardTop, 0.0325f},
         {0.0f, boardTop, -0.0075f},
         true},
        {"far enough apart: each stays, on the board",
         {0.06f, boardTop + 0.01f, 0.0f},
         {0.0f, boardTop, 0.0f},
         {0.06f, boardTop, 0.0f},
         {0.0f, boardTop, 0.0f},
         true},
        {"on the same spot: nobody moves or turns",
         {0.01f, boardTop, 0.01f},
         {0.01f, boardTop, 0.01f},
         {0.01f, boardTop, 0.01f},
         {0.01f, boardTop, 0.01f},
         false},
    };
    for (const auto& c : cases) {
        FightFixture f(c.capturingAt, c.capturedAt);
        ChessCaptureFight fight = f.fight();
        // One step covers the whole approach, so the end positions must follow from the time given
        // and not from how many steps led there.
        fight.advanceTo(ChessCaptureFight::approachSeconds);
        const host::Vec3 capturingAt = f.capturing->position(), capturedAt = f.captured->position();
        EXPECT_NEAR(glm::distance(capturingAt, c.capturingEnds), 0.0f, 1e-5f) << c.what;
        EXPECT_NEAR(glm::distance(capturedAt, c.capturedEnds), 0.0f, 1e-5f) << c.what;
        // This case has to leave the loop here: the pieces share one position, and normalizing the
        // zero vector between them would give no usable direction.
        if (!c.turns) {
            EXPECT_NEAR(glm::angle(f.capturing->orientation()), 0.0f, 1e-5f) << c.what;
            continue;
        }
        // Each piece's front (+z) points at the other.
        const host::Vec3 towardsCaptured = glm::normalize(capturedAt - capturingAt);
        const host::Vec3 capturingFront = f.capturing->orientation() * host::Vec3(0, 0, 1);
        const host::Vec3 capturedFront = f.captured->orientation() * host::Vec3(0, 0, 1);
        // Height is dropped because the pieces turn on the table only. A dot product of 1 between
        // unit vectors means the same direction. In the first case the captured piece lies towards
        // -z, so the capturing piece must have made a half turn while the captured one still faces
        // +z.
        EXPECT_NEAR(
            glm::dot(glm::normalize(host::Vec3(towardsCaptured.x, 0, towardsCaptured.z)), capturingFront),
            1.0f, 1e-4f)
            << c.what;
        EXPECT_NEAR(
            glm::dot(glm::normalize(host::Vec3(-towardsCaptured.x, 0, -towardsCaptured.z)), capturedFront),
            1.0f, 1e-4f)
            << c.what;
    }
}

} // namespace
} // namespace chess
