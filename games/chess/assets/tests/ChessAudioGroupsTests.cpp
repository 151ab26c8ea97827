#include "games/chess/assets/ChessAudioGroups.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

namespace G = ChessAudioGroups;

std::vector<std::string> fileNames(const platform::QFAudioGroupAsset& group) {
    std::vector<std::string> names;
    const auto& definition = group.groupDefinition;
    for (std::size_t i = 0; i < definition.audioFileCount(); ++i)
        names.push_back(definition.audioFile(static_cast<std::ptrdiff_t>(i)).url);
    return names;
}

// Every piece kind has its own set-down and strike; the jade and brass skin shatters every taken
// piece but the bishop, which is knocked over as in every other skin.
TEST(ChessAudioGroups, EachSkinAndKindHasItsSounds) {
    using T = ChessPieceType;
    for (std::int64_t skin : {0, 1, 2, 3, 7}) {
        for (T type : {T::pawn, T::bishop, T::knight, T::rook, T::queen, T::king}) {
            SCOPED_TRACE(std::to_string(skin) + " " + std::to_string(static_cast<int>(type)));
            const auto sounds = G::pieceSounds(skin, type);
            ASSERT_TRUE(sounds.place && sounds.attack && sounds.capture);
            const bool shatters = skin == 1 && type != T::bishop;
            EXPECT_EQ(*sounds.capture == G::pieceShatter(), shatters);
            EXPECT_EQ(G::pieceSounds(0, type).place->id, sounds.place->id);
        }
    }
    EXPECT_EQ(G::pieceSounds(1, ChessPieceType::bishop).capture->id, G::takeBishopKnock().id);
    EXPECT_EQ(G::pieceSounds(2, ChessPieceType::knight).place->id, G::moveKnight().id);
}

// The files as the catalogue names them: the knight's moves are "Move_Night", the queen's have
// no 002; the strikes are single files; a group keeps its identity however often it is named.
TEST(ChessAudioGroups, GroupsNameTheCataloguesFiles) {
    const auto knight = fileNames(G::moveKnight());
    ASSERT_EQ(knight.size(), 5u);
    EXPECT_NE(knight.front().find("Chess/Audio/Pieces/Generic/Move_Night-001"), std::string::npos)
        << knight.front();
    const auto queen = fileNames(G::moveQueen());
    ASSERT_EQ(queen.size(), 4u);
    EXPECT_NE(queen[1].find("Move_Queen-003"), std::string::npos);
    EXPECT_EQ(fileNames(G::takeQueenKnock()).size(), 5u);
    EXPECT_EQ(fileNames(G::bishopStrike()).size(), 1u);
    EXPECT_NE(fileNames(G::bishopStrike()).front().find("Bishop_strike"), std::string::npos);
    EXPECT_EQ(fileNames(G::placingPiece()).size(), 12u);
    EXPECT_EQ(fileNames(G::clockClick()).size(), 5u);
    EXPECT_EQ(G::slide().id, G::slide().id);
    EXPECT_NE(G::slide().id, G::pieceShatter().id);
    EXPECT_EQ(G::hoverPiece().id, platform::QFAudioGroupAsset::uiHover().id);
    EXPECT_EQ(G::grabPiece().id, platform::QFAudioGroupAsset::grab().id);
    EXPECT_EQ(G::placingPiece().id, platform::QFAudioGroupAsset::placingPieceSoft().id);
}

// Set-down sounds are quiet and barely vary; impacts vary their pitch from 0.9 to 1.2; the clock
// never does.
TEST(ChessAudioGroups, TuningsByKind) {
    struct Case {
        const char* name;
        const platform::QFAudioGroupAsset& group;
        double gain, speed, randomSpeedRange;
    };
    const Case cases[] = {
        {"move", G::movePawn(), -16.0, 1.0, 0.05},
        {"knock", G::takeRookKnock(), -6.0, 1.0, 0.05},
        {"impact", G::kingStrike(), 0.0, 1.05, 0.29999999999999993},
        {"clock", G::clockClick(), -12.0, 1.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.group.groupDefinition.gain(), c.gain);
        EXPECT_EQ(c.group.groupDefinition.speed(), c.speed);
        EXPECT_EQ(c.group.groupDefinition.tuning().randomSpeedRangeInternal, c.randomSpeedRange);
        EXPECT_EQ(c.group.groupDefinition.randomGainRange(), 4.0);
        EXPECT_FALSE(c.group.groupDefinition.shouldLoop());
    }
}

} // namespace
} // namespace chess
