#pragma once

#include "games/wordgame/session/WordGameGameInstance.hpp"
#include "games/wordgame/session/SilentWordGameTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace wordgame {

// How a headless word-game match is played: the English puzzle of `dayNumber`, cut down to
// its first `wordCount` words (0: all of them) so that a match ends soon, on the seat holder's
// device; the other devices watch.
struct WordGameHeadlessMatchOptions : platform::HeadlessMatchOptions<1> {
    std::int64_t dayNumber = 20250;
    int wordCount = 6;
};

// The puzzle of the options: the day's English start state with only its first words.
CreateMessage headlessPuzzle(const WordGameHeadlessMatchOptions& options);

// The word game shows no pages of its own to a headless device.
struct NoWordGamePages {};

// The silent table of a headless device, with what its person is typing: the word, and the
// state their last press was taken on (the next press waits until that one has come back, as a
// press on a state already left behind would be dropped).
struct HeadlessWordGameTable final : SilentWordGameTable<wordgamecore::EnglishLetter> {
    std::vector<wordgamecore::EnglishLetter> target;
    std::optional<wordgamecore::State<wordgamecore::EnglishLetter>> pressedOn;
    double pressedAt = 0;
};

struct WordGameMatchTraits : platform::DefaultHeadlessTraits<WordGameMatchTraits, WordGame> {
    using Table = HeadlessWordGameTable;
    using Pages = NoWordGamePages;
    using TableView = WordGameTable<wordgamecore::EnglishLetter>;
    using PagesView = NoWordGamePages;
    using Options = WordGameHeadlessMatchOptions;
    using Record = CreateMessage;
    static constexpr const char* refusedExecuteText = "[WORDGAME] - refused an executed update";

    static std::shared_ptr<Instance> makeInstance(Parts parts, const CreateMessage& start);
    static CreateMessage start(const Options& options);
    static bool stopsEarly(const std::vector<Device>& devices, const Options& options);
};

// One whole word-game match played headlessly (see platform/headless/HeadlessMatch.hpp): the
// person at the seat's device picks a word not yet found and types it a key at a time, then
// submits; now and then they shuffle, or type a wrong letter and erase it. `moves` counts the
// words found; the match ends when every word is found.
using WordGameHeadlessGame = platform::HeadlessGame<WordGameMatchTraits>;

} // namespace wordgame
