/*
 * Supplies the game's side of a headless match: the shortened English puzzle, a device instance on
 * the match's clock, and a simulated typist. canAct decides whether the typist may press, and act
 * then chooses one press from the current state and broadcasts it through the networked store. The
 * typist's memory, meaning the target word and the last press, lives in the device's table, so
 * both functions must see the same table. The match can end early once the present devices agree
 * on a finished puzzle.
 */
#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/session/WordGameInstance.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <algorithm>

namespace wordgame {

namespace {

using E = wordgamecore::EnglishLetter;
using Action = wordgamecore::Action<E>;
using State = wordgamecore::State<E>;
using Device = WordGameMatchTraits::Device;

// Returns a copy, so a caller's snapshot stays fixed while the store moves on. The puzzle must be
// the English one, since instance<E>() is null for another language.
State stateOf(const Device& device) {
    return device.instance->instance<E>()->state();
}

// The seconds after which a press that never came back no longer holds the person back.
constexpr double pressTimeout = 3.0;

} // namespace

CreateMessage headlessPuzzle(const WordGameHeadlessMatchOptions& options) {
    auto start = WordGameDailyPuzzles::startState(Language::americanEnglish, options.dayNumber);
    State state = std::get<CreateMessage::english>(start.value)._0;
    // Zero, a negative count, or a count not below the number of words leaves the puzzle whole.
    // With 20 words, a count of 6 keeps six and a count of 20 cuts nothing.
    if (options.wordCount > 0 && static_cast<std::size_t>(options.wordCount) < state.scoringWords.size()) {
        // The words kept are the first in the set's own sort order, so equal options give the same
        // puzzle each time.
        auto end = state.scoringWords.begin();
        std::advance(end, options.wordCount);
        state.scoringWords = std::set<wordgamecore::Word<E>>(state.scoringWords.begin(), end);
    }
    return CreateMessage::of(std::move(state));
}

} // namespace wordgame

template <> int wordgame::WordGameHeadlessGame::moves(const Device& device) {
    return static_cast<int>(wordgame::stateOf(device).foundWords.size());
}

template <> bool wordgame::WordGameHeadlessGame::isBusy(const Device& device) {
    return !wordgame::stateOf(device).isGameOver();
}

template <> auto wordgame::WordGameHeadlessGame::record(const Device& device) -> Record {
    return device.instance->currentCreationData();
}

template <> bool wordgame::WordGameHeadlessGame::canAct(const Device& device) {
    using namespace wordgame;
    // Slot 0 is the only seat; a device that does not hold it just watches.
    if (!device.slots->isLocalPlayerSlot(0))
        return false;
    const State state = stateOf(device);
    if (state.isGameOver() || state.showingPanel)
        return false;
    const auto& typist = *device.table;
    // A press holds the typist back while the state still equals the one it was made on. If it was
    // made at second 10 and nothing changes, the next is allowed only after second 13.
    return !typist.pressedOn || !(*typist.pressedOn == state) ||
           host::MainLoop::current().now() - typist.pressedAt > pressTimeout;
}

// Makes at most one press per call, judged afresh from the state. Pending letters that are not a
// prefix of the target are erased first. The length test has to precede std::equal, which would
// otherwise read past the end of the target.
template <> void wordgame::WordGameHeadlessGame::act(Device& device, std::mt19937_64& random) {
    using namespace wordgame;
    auto instance = device.instance->instance<E>();
    const State state = instance->state();
    HeadlessWordGameTable& typist = *device.table;
    // Notes the state and time of the press for canAct before sending it. The broadcast does not
    // apply the action during the call, so the snapshot is still the state the press was made on.
    auto press = [&](Action action) {
        typist.pressedOn = state;
        typist.pressedAt = host::MainLoop::current().now();
        instance->store().broadcast(action);
    };
    // A mistyped letter is erased at once; now and then the letters are shuffled.
    if (!state.pendingWord.empty() &&
        (state.pendingWord.size() > typist.target.size() ||
         !std::equal(state.pendingWord.begin(), state.pendingWord.end(), typist.target.begin())))
        return press({Action::didPressErase{}});
    if (state.pendingWord.empty() && random() % 8 == 0)
        return press({Action::didPressShuffle{}});
    // A target is chosen only while no letters are pending, so it stays the same while a word is
    // being typed. After a shuffle or an erased slip a new one is drawn.
    if (state.pendingWord.empty()) {
        std::vector<wordgamecore::Word<E>> open;
        for (const auto& word : state.scoringWords) {
            if (std::find(state.foundWords.begin(), state.foundWords.end(), word) == state.foundWords.end())
                open.push_back(word);
        }
        if (open.empty())
            return;
        typist.target = platform::pickAtRandom(open, random).letters;
        // For the target "cat" a slip may type "t"; the next call finds it is no prefix of the
        // target and erases it. If the puzzle has no letter other than the target's first, the
        // typist goes on with the right letter.
        if (random() % 6 == 0) {
            // A slip of the finger: a letter that is not the word's first.
            const auto letters = state.allLetters().elements();
            for (E letter : letters) {
                if (letter != typist.target.front())
                    return press({Action::didPressLetter{letter}});
            }
        }
    }
    // The pending letters are a prefix of the target here, so their count is the index of the next
    // one: with "ca" pending for "cat", target[2] is typed.
    if (state.pendingWord.size() < typist.target.size())
        return press({Action::didPressLetter{typist.target[state.pendingWord.size()]}});
    press({Action::didPressSubmit{}});
}

// An execute while not arbitrating, a letter request from a device without the seat, and the end
// of the day asked for hours early.
template <>
auto wordgame::WordGameHeadlessGame::forgery(const Device& device, std::optional<std::int64_t>,
                                             std::mt19937_64& random) -> Forgery {
    using namespace wordgame;
    const State state = stateOf(device);
    const auto letters = state.allLetters().elements();
    // With no letters there is nothing to pick from, so no forgery is made.
    if (letters.empty())
        return std::nullopt;
    const E letter = platform::pickAtRandom(letters, random);
    switch (random() % 3) {
    case 0:
        return asExecute(UpdateMessage::of<E>({Action::didPressLetter{letter}}, state));
    case 1:
        return asRequest(UpdateMessage::of<E>({Action::didPressLetter{letter}}, state));
    default:
        return asRequest(UpdateMessage::of<E>({Action::timeOver{}}, state));
    }
}

namespace wordgame {

std::shared_ptr<WordGameGameInstance> WordGameMatchTraits::makeInstance(Parts parts,
                                                                        const CreateMessage& start) {
    WordGameGameInstance::Dependencies deps;
    // The puzzle's own day: its first hint unlocks five hours into it.
    const auto& puzzle = std::get<CreateMessage::english>(start.value)._0;
    // The day is read back from the puzzle itself, so the clock and the configuration agree with
    // the words being played. A puzzle without hint times falls back to the configured day.
    const std::int64_t day = puzzle.hintRevealTimes.empty()
                                 ? parts.configuration.dayNumber()
                                 : platform::DailyPeriods::dayNumber(puzzle.hintRevealTimes.front());
    deps.configuration = dailyConfiguration(Language::americanEnglish);
    // Must follow the assignment above, which replaces the whole configuration including its mode.
    // The day set here is the one the countdown and the check of incoming updates use.
    deps.configuration.gameMode = GameMode::dailyOf(day);
    auto sender = parts.sender;
    deps.send = [sender](const UpdateMessage& update) {
        sender->send(update);
    };
    // An hour into the puzzle's day, on the match's clock.
    const host::Date opening = platform::DailyPeriods::dayStart(day).addingTimeInterval(3600);
    // The main loop's time is added to the opening, so 90 seconds into the loop's time the puzzle
    // reads 1:01:30 after the start of its day, whatever the real date is.
    deps.now = [opening] {
        return opening.addingTimeInterval(host::MainLoop::current().now());
    };
    return WordGameGameInstance::create(deps, start, givenTableOrSilent<E>(parts.table));
}

CreateMessage WordGameMatchTraits::start(const Options& options) {
    return headlessPuzzle(options);
}

bool WordGameMatchTraits::stopsEarly(const std::vector<Device>& devices, const Options&) {
    // Compared only once every device present has applied the last word.
    if (devices.empty())
        return false;
    const auto record = [](const Device& device) {
        return WordGameHeadlessGame::record(device);
    };
    const CreateMessage reference = record(devices.front());
    // Absent devices are passed over. A present one must have finished and must match the first
    // device's whole creation message, not just its found words.
    return std::all_of(devices.begin(), devices.end(), [&](const Device& device) {
        return !device.present || (stateOf(device).isGameOver() && record(device) == reference);
    });
}

} // namespace wordgame
