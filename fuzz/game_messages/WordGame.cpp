#include "fuzz/game_messages/Receivers.hpp"

#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/rules/PeerActionPolicy.hpp"
#include "games/wordgamecore/WordGameCore.hpp"

#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/SplitMix64.hpp"

namespace fuzz::messages {
namespace {

using namespace wordgame;

// The puzzle of a fixed day, at its noon: the same clock for every input.
constexpr std::int64_t dayNumber = 1000;
const host::Date noon = platform::DailyPeriods::dayStart(dayNumber).addingTimeInterval(12 * 3600);

wordgamecore::Dependencies dependencies() {
    return {wordgamecore::AnyRandomNumberGenerator::wrapping(platform::SplitMix64{0}),
            wordgamecore::DateGenerator::constant(noon)};
}

template <wordgamecore::Letter L>
void reduce(wordgamecore::State<L>& state, const wordgamecore::Action<L>& action,
            wordgamecore::Dependencies& dependencies) {
    (void)wordgamecore::WordGameCore<L>::reduce(state, action, dependencies);
}

// What a player can press on a puzzle a restart handed over.
template <wordgamecore::Letter L> void pressAfterRestart(wordgamecore::State<L> state) {
    using Action = wordgamecore::Action<L>;
    auto deps = dependencies();
    for (const Action& action :
         {Action{typename Action::didPressSubmit{}}, Action{typename Action::didPressShuffle{}},
          Action{typename Action::didPressUseHint{}}, Action{typename Action::didPressErase{}}})
        reduce(state, action, deps);
}

} // namespace

// A restart replaces the puzzle with the peer's state; the player then presses on it.
void wordGameCreation(std::string_view json) {
    decodeThen<CreateMessage>(json, [](const CreateMessage& message) {
        (void)message.allLanguageState();
        std::visit([](const auto& payload) { pressAfterRestart(payload._0); }, message.value);
    });
}

// An executed action comes with the state it was taken on; a device whose puzzle is in that state
// applies it, when a player could have sent it.
void wordGameUpdates(std::string_view input) {
    forEachUpdate<UpdateMessage>(input, [](const UpdateMessage& update) {
        if (!PeerActionPolicy::accepts(update, dayNumber, noon))
            return;
        std::visit(
            [](const auto& payload) {
                auto state = payload._1;
                auto deps = dependencies();
                reduce(state, payload._0, deps);
            },
            update.value);
    });
}

} // namespace fuzz::messages
