/*
 * Checks that erasing the game type from a tree of debug categories loses nothing: ids, names,
 * order and actions carry over. The sample tree holds the three kinds of action, namely creation
 * data to go to, a switch and a date picker. After erasure creation data travels as std::any, so
 * the tests cast it back to the game's own type before comparing.
 */
#include "platform/contract/DebugStates.hpp"

#include "TestGame.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testgame::TestCreationData;
using testgame::TestGame;

// Checked at compile time: the empty variant must satisfy the same concept as the full one.
static_assert(EmberwickGameDebugStates<DebugStates<TestGame>>);
static_assert(EmberwickGameDebugStates<NoDebugStates<TestGame>>);

TestCreationData dataNamed(std::string id) {
    TestCreationData data;
    data.matchId = std::move(id);
    data.cells = {-1, -1};
    return data;
}

// Both lambdas of the switch hold the shared flag by value, so they act on the caller's bool and
// keep it alive after this function returns. The repeated name "Empty row" is deliberate; the two
// entries differ in their match id.
DebugStates<TestGame> sampleStates(std::shared_ptr<bool> flag) {
    using Action = DebugAction<TestGame>;
    return {DebugStateCategoryBuilder<TestGame>::build(
        DebugStateCategory<TestGame>(
            "Openings",
            DebugStateBuilder<TestGame>::build(DebugState<TestGame>("Empty row", dataNamed("empty")),
                                               DebugState<TestGame>("Empty row", dataNamed("empty-again")))),
        DebugStateCategory<TestGame>(
            "Settings",
            DebugStateBuilder<TestGame>::build(
                DebugState<TestGame>("Fast bots",
                                     Action{typename Action::BoolBinding{[flag] { return *flag; },
                                                                         [flag](bool on) {
                                                                             *flag = on;
                                                                         }}}),
                DebugState<TestGame>("Daily", Action{typename Action::DatePicker{[](host::Date date) {
                                         // The cast drops the fraction: a double would print as
                                         // "86400.000000".
                                         return dataNamed(std::to_string(
                                             static_cast<long long>(date.timeIntervalSinceReferenceDate)));
                                     }}}))))};
}

TEST(DebugStatesTests, ErasingKeepsIdentitiesNamesOrderAndWhatEachEntryDoes) {
    auto flag = std::make_shared<bool>(false);
    const auto states = sampleStates(flag);
    // Erased twice from the same states, to show that ids are carried over and not made anew at
    // each call.
    const auto first = erasedCategories(states);
    const auto second = erasedCategories(states);
    // Asserted, not expected, because the loop and the lines after it index by these sizes.
    ASSERT_EQ(first.size(), 2u);
    for (std::size_t c = 0; c < first.size(); ++c) {
        EXPECT_EQ(first[c].id, states.debugStates[c].id);
        EXPECT_EQ(first[c].id, second[c].id);
        EXPECT_EQ(first[c].name, states.debugStates[c].name);
        ASSERT_EQ(first[c].debugStates.size(), 2u);
        for (std::size_t s = 0; s < 2; ++s) {
            EXPECT_EQ(first[c].debugStates[s].id, second[c].debugStates[s].id);
            EXPECT_EQ(first[c].debugStates[s].name, states.debugStates[c].debugStates[s].name);
        }
    }
    // Two entries of the same name are still two entries.
    EXPECT_NE(first[0].debugStates[0].id, first[0].debugStates[1].id);

    // Takes the second of the two like-named entries, so a mix-up by name would give "empty"
    // instead. std::get and any_cast throw if the kind of action or the type inside is another.
    const auto& go = std::get<AnyDebugAction::GoToState>(first[0].debugStates[1].action.value);
    EXPECT_EQ(std::any_cast<TestCreationData>(go.state), dataNamed("empty-again"));

    const auto& binding = std::get<AnyDebugAction::BoolBinding>(first[1].debugStates[0].action.value);
    // The erased setter must reach the original flag, not a copy of it.
    binding.set(true);
    EXPECT_TRUE(*flag);
    EXPECT_TRUE(binding.get());

    const auto& picker = std::get<AnyDebugAction::DatePicker>(first[1].debugStates[1].action.value);
    const auto made = std::any_cast<TestCreationData>(picker.make(host::Date{86400}));
    EXPECT_EQ(made.matchId, "86400");
}

TEST(DebugStatesTests, NoDebugStatesOffersNothing) {
    EXPECT_TRUE(erasedCategories(NoDebugStates<TestGame>{}).empty());
}

} // namespace
} // namespace platform
