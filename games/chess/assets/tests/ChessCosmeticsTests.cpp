/*
 * Checks the skins that ChessCosmetics hands out, first by names and sound ids alone, then by
 * loading the pieces' mesh files and looking inside them. The first two tests walk tables of
 * expected values; the last two walk colours and kinds by casting counters to the enums, so they
 * reach every piece only while those enums run from zero without gaps. The model tests need the
 * resource files in place. No test leaves state behind for another.
 */
#include "games/chess/assets/ChessAudioGroups.hpp"
#include "games/chess/assets/ChessCosmetics.hpp"
#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace chess {
namespace {

// Ids 7 and -1 must both land on skin 3, not on skin 0. Skins 0 and 3 share a board, so the
// bishops' names are what tells a wrong fallback apart from the right one.
TEST(ChessCosmetics, EachIdHasItsOwnSetAndUnknownIdsTakeTheDefault) {
    struct Case {
        std::int64_t id, expectedId;
        const char* board;
        const char* whiteBishop;
        const char* blackBishop;
    };
    const Case cases[] = {
        {0, 0, "ChessClassicBoard/ChessClassicBoardnormalChessBoardModel",
         "ChessClassicPiece/ChessClassicPieceWhiteBishopModel",
         "ChessClassicPiece/ChessClassicPieceBlackBishopModel"},
        {1, 1, "ChessJadeBrassBoard/ChessJadeBrassBoardChessBoardModel",
         "ChessJadeBrassPiece/ChessJadeBrassPieceJadeBrassBishopBrassModel",
         "ChessJadeBrassPiece/ChessJadeBrassPieceJadeBrassBishopJadeModel"},
        {2, 2, "ChessMinimalisticBoard/ChessMinimalisticBoardChessboardMinimalisticModel",
         "ChessMinimalisticPiece/ChessMinimalisticPieceWhiteBishopModel",
         "ChessMinimalisticPiece/ChessMinimalisticPieceBlackBishopModel"},
        {3, 3, "ChessClassicBoard/ChessClassicBoardnormalChessBoardModel",
         "ChessTopDownPiece/ChessTopDownPieceWhiteBishopModel",
         "ChessTopDownPiece/ChessTopDownPieceBlackBishopModel"},
        {7, 3, "ChessClassicBoard/ChessClassicBoardnormalChessBoardModel",
         "ChessTopDownPiece/ChessTopDownPieceWhiteBishopModel",
         "ChessTopDownPiece/ChessTopDownPieceBlackBishopModel"},
        {-1, 3, "ChessClassicBoard/ChessClassicBoardnormalChessBoardModel",
         "ChessTopDownPiece/ChessTopDownPieceWhiteBishopModel",
         "ChessTopDownPiece/ChessTopDownPieceBlackBishopModel"},
    };
    for (const auto& c : cases) {
        const auto& skin = ChessCosmetics::skin(c.id);
        // The skin reports its own id, not the one asked for: asking for 7 gives back 3.
        EXPECT_EQ(skin.id, c.expectedId) << c.id;
        EXPECT_EQ(skin.board.name, c.board) << c.id;
        EXPECT_EQ(skin.piece(ChessPieceColor::white, ChessPieceType::bishop).name, c.whiteBishop) << c.id;
        EXPECT_EQ(skin.piece(ChessPieceColor::black, ChessPieceType::bishop).name, c.blackBishop) << c.id;
    }
}

// Each skin names its own sounds: every skin sets a piece down and strikes with the type's own
// groups; a taken piece knocks over, except in jade and brass, where all but a bishop shatter.
TEST(ChessCosmetics, EachSkinNamesTheSoundsOfItsPieces) {
    namespace G = ChessAudioGroups;
    using T = ChessPieceType;
    // The rows hold references, so no group is copied. Because the rows are brace-initialised,
    // even a group returned by value would live as long as the array.
    struct Case {
        std::int64_t skin;
        T type;
        const platform::QFAudioGroupAsset& place;
        const platform::QFAudioGroupAsset& attack;
        const platform::QFAudioGroupAsset& capture;
    };
    const Case cases[] = {
        {0, T::king, G::moveKing(), G::kingStrike(), G::takeKingKnock()},
        {1, T::king, G::moveKing(), G::kingStrike(), G::pieceShatter()},
        {1, T::bishop, G::moveBishop(), G::bishopStrike(), G::takeBishopKnock()},
        {1, T::pawn, G::movePawn(), G::pawnStrike(), G::pieceShatter()},
        {2, T::rook, G::moveRook(), G::rookStrike(), G::takeRookKnock()},
        {3, T::knight, G::moveKnight(), G::knightStrike(), G::takeKnightKnock()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skin) + " " + std::to_string(static_cast<int>(c.type)));
        const auto& skin = ChessCosmetics::skin(c.skin);
        EXPECT_EQ(skin.placeSound(c.type).id, c.place.id);
        EXPECT_EQ(skin.attackSound(c.type).id, c.attack.id);
        EXPECT_EQ(skin.captureSound(c.type).id, c.capture.id);
    }
    // The knight in skin 1 has no row above; it is read here through the field itself, not through
    // captureSound.
    EXPECT_EQ(ChessCosmetics::skin(1).audioCaptureKnight.id, G::pieceShatter().id);
    EXPECT_EQ(ChessCosmetics::skin(0).kingWhite.name, "ChessClassicPiece/ChessClassicPieceWhiteKingModel");
}

// The capture fight looks up parts by name inside a piece and plays the clips named after them.
TEST(ChessCosmetics, JadeAndBrassPiecesCarryTheFightsPartsAndClips) {
    for (std::int64_t color = 0; color < 2; ++color) {
        for (std::int64_t type = 0; type < 6; ++type) {
            const auto& model = ChessCosmetics::skin(1).piece(static_cast<ChessPieceColor>(color),
                                                              static_cast<ChessPieceType>(type));
            const auto loaded =
                host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
            // The assertion ends the whole test at the first model that fails to load, because the
            // lines after it dereference the entity.
            ASSERT_TRUE(loaded) << model.name << ": " << loaded.error;
            std::vector<std::string> clips;
            for (const auto& clip : loaded.entity->availableAnimations())
                clips.push_back(clip->name());
            // A braced list in a range-for needs elements of one type, so the bare literal is
            // wrapped in std::string to match the constants.
            for (const auto& part :
                 {ChessCosmetics::staticModelEntityName, ChessCosmetics::attackReferenceEntityName,
                  ChessCosmetics::shatterReferenceEntityName, std::string("Vfx_Sparks")}) {
                auto entity = loaded.entity->findEntity(part);
                ASSERT_TRUE(entity) << model.name << " has no " << part;
                // A node that merely groups others under the right name is not enough; the part
                // must be a model entity itself.
                EXPECT_TRUE(entity->isModelEntity()) << model.name << " " << part;
                // The resting look needs no clip. The other three parts each need one whose name
                // equals the part's exactly.
                if (part != ChessCosmetics::staticModelEntityName) {
                    EXPECT_NE(std::find(clips.begin(), clips.end(), part), clips.end())
                        << model.name << " has no clip " << part;
                }
            }
        }
    }
}

// Every piece is hit where its resting look stands: its colliders reach from its base to its
// top, measured against the model the forge made.
TEST(ChessCosmetics, EveryPiecesCollidersCoverItsRestingLook) {
    // Four skins, two colours and six kinds make 48 models, each loaded from its file.
    for (std::int64_t id = 0; id < 4; ++id) {
        for (std::int64_t color = 0; color < 2; ++color) {
            for (std::int64_t type = 0; type < 6; ++type) {
                const auto& model = ChessCosmetics::skin(id).piece(static_cast<ChessPieceColor>(color),
                                                                   static_cast<ChessPieceType>(type));
                // The group is optional, so it is tested before the next line reaches through it.
                ASSERT_TRUE(model.modelDefinition.colliderGroupName) << model.name;
                const auto& colliders = model.modelDefinition.colliderGroupName->colliders;
                ASSERT_FALSE(colliders.empty()) << model.name;
                // The range starts inside out so that the first collider replaces both ends. A box
                // 0.04 high centred at 0.02 has a half of 0.02, which turns 1 and -1 into 0 and
                // 0.04. This holds for pieces that lie within one unit of the origin.
                float bottom = 1.0f, top = -1.0f;
                for (const auto& collider : colliders) {
                    using Shape = platform::QFColliderShape;
                    // Half the shape's extent along y. An exact overload wins over the generic
                    // one, which gives any other shape a half of 0, so that such a collider counts
                    // by its centre alone. Each lambda spells out float because std::visit needs
                    // one return type from all of them.
                    const float half = std::visit(
                        platform::overloaded{
                            [](const Shape::box& box) -> float { return box.size.y / 2; },
                            [](const Shape::capsule& capsule) -> float { return capsule.height / 2; },
                            [](const Shape::sphere& sphere) -> float { return sphere.radius; },
                            [](const auto&) -> float { return 0.0f; },
                        },
                        collider.shape.value);
                    bottom = std::min(bottom, collider.translation.y - half);
                    top = std::max(top, collider.translation.y + half);
                }
                const auto loaded =
                    host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
                ASSERT_TRUE(loaded) << model.name << ": " << loaded.error;
                auto look = loaded.entity->findEntity(ChessCosmetics::staticModelEntityName);
                ASSERT_TRUE(look) << model.name;
                // This is the upper y of the bounds, not their span, so it equals the piece's
                // height when its base stands at y 0, the level the check on bottom also assumes.
                const float height = look->visualBounds(true, loaded.entity.get()).max.y;
                EXPECT_LE(bottom, 0.001f) << model.name << " from its base";
                EXPECT_GE(top, 0.95f * height) << model.name << " to its top";
                // For a look 0.05 high, top must lie between 0.0475 and 0.065.
                EXPECT_LE(top, 1.3f * height) << model.name << " and not far above it";
            }
        }
    }
}

} // namespace
} // namespace chess
