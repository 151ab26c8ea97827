#pragma once

// For the games' game type tests (gtest): the static answers every game type gives alike.

#include "platform/contract/EmberwickGame.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace platform::testing {

// `G` is the session type `sessionType` and saves under `saveSlot`; its default configuration
// and seating have `seats` seats, the device's player in the first and bots in the others.
template <typename G>
void expectTheSharedStaticAnswers(SessionType sessionType, const std::string& saveSlot, std::size_t seats) {
    EXPECT_EQ(G::sessionType, sessionType);
    EXPECT_EQ(G::metaData().saveSlotGameIdentifier, saveSlot);
    EXPECT_EQ(G::defaultConfiguration().numberOfPlayerSlots(), static_cast<std::int64_t>(seats));
    const auto defaults = defaultPlayerSlots<G>();
    ASSERT_EQ(defaults.size(), seats);
    EXPECT_TRUE(defaults[0].isPlayer());
    for (std::size_t seat = 1; seat < seats; ++seat)
        EXPECT_TRUE(defaults[seat].isAi()) << "seat " << seat;
}

// The creation data's match identifier, which some games name `matchID`.
template <typename Data> auto creationMatchId(const Data& data) {
    if constexpr (requires { data.matchId(); })
        return data.matchId();
    else
        return data.matchID();
}

// `G` starts a new match as the creation-data case `NewCase` and a restarted one as
// `RestartCase`, each call with a match identifier of its own.
template <typename G, typename NewCase, typename RestartCase>
void expectFreshMatchesOfTheirCases(const typename G::ConfigurationType& configuration) {
    const auto a = G::newGameCreationData(configuration), b = G::newGameCreationData(configuration);
    EXPECT_TRUE(std::holds_alternative<NewCase>(a.value));
    EXPECT_NE(creationMatchId(a), creationMatchId(b));
    const auto r = G::restartCreationData(configuration), s = G::restartCreationData(configuration);
    EXPECT_TRUE(std::holds_alternative<RestartCase>(r.value));
    EXPECT_NE(creationMatchId(r), creationMatchId(s));
}

} // namespace platform::testing
