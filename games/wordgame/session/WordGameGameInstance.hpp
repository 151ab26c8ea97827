#pragma once

#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/session/RunningWordPuzzle.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "games/wordgame/session/WordGameTable.hpp"

#include "host/text/Locale.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace wordgame {

template <wordgamecore::Letter L> class WordGameInstance;

// The word game's game instance and network receiver in one: it holds the running puzzle of
// the creation message's language and routes every operation to it. A message of another
// language, a whole state sent as an update, or an end of the day this device's clock does not
// agree with is logged and refused; the puzzle goes on. Main loop only.
class WordGameGameInstance final : public platform::Tickable,
                                   public std::enable_shared_from_this<WordGameGameInstance> {
public:
    using Game = WordGame;

    struct Dependencies {
        Configuration configuration;
        // Sends an update to every participant as a request.
        std::function<void(const UpdateMessage&)> send;
        // Stores the running puzzle; optional.
        std::function<void()> save;
        std::function<host::Date()> now = [] {
            return host::Date::now();
        };
        // The locale the end-of-day countdown is written in.
        std::function<host::Locale()> locale = [] {
            return host::Locale::current();
        };
        // Stores the puzzle with its statistics at once, after a word was found; optional
        // (`save` then).
        std::function<void()> saveAtOnce = nullptr;
    };

    // `makeTable(const State<L>&)` makes the table of the creation message's language.
    template <class MakeTable>
    static std::shared_ptr<WordGameGameInstance> create(Dependencies dependencies,
                                                        const CreateMessage& message, MakeTable&& makeTable) {
        std::shared_ptr<WordGameGameInstance> entry(new WordGameGameInstance(std::move(dependencies)));
        std::visit(
            [&](const auto& payload) {
                using L = typename std::decay_t<decltype(payload._0.pendingWord)>::value_type;
                std::shared_ptr<WordGameTable<L>> table = makeTable(payload._0);
                entry->start<L>(payload._0, std::move(table));
            },
            message.value);
        return entry;
    }

    // The contract.
    void tick(double deltaTime) override;
    host::FrameDue secondsUntilDue() const override;
    void handleInGameUIEvent(WordGameUIEvent event);
    void tearDown();
    // Always: the day's puzzle stays open after its end, and every save stores it.
    bool isPlaying() const { return true; }

    // The receiver.
    void receiveStateUpdate(const UpdateMessage& update);
    CreateMessage currentCreationData() const;
    void playerSlotsChanged(const platform::GamePlayerSlots<WordGame>&) {}
    void restart(const CreateMessage& data, const platform::GamePlayerSlots<WordGame>&);
    // Why an update may not be carried out or applied here, or nothing.
    std::optional<std::string> refusalOfRequest(const UpdateMessage& update) const;
    std::optional<std::string> refusalOfRestart(const CreateMessage& data) const;

    // A key of the physical keyboard; true when the puzzle took it.
    bool keyPressed(const host::KeyEvent& event);

    Language language() const;
    // The running puzzle of letter type L, or null when it runs in another language.
    template <wordgamecore::Letter L> std::shared_ptr<WordGameInstance<L>> instance() const {
        const auto* held = std::get_if<std::shared_ptr<WordGameInstance<L>>>(&instance_);
        return held ? *held : nullptr;
    }

private:
    explicit WordGameGameInstance(Dependencies dependencies) : deps_(std::move(dependencies)) {}

    // Starts the puzzle of letters L on the table. Compiled once per language, in the units of
    // WordGameGameInstanceStart.hpp, not in every user of the entry point.
    template <wordgamecore::Letter L>
    void start(const wordgamecore::State<L>& state, std::shared_ptr<WordGameTable<L>> table);

    Dependencies deps_;
    std::variant<std::shared_ptr<WordGameInstance<wordgamecore::EnglishLetter>>,
                 std::shared_ptr<WordGameInstance<wordgamecore::GermanLetter>>,
                 std::shared_ptr<WordGameInstance<wordgamecore::SpanishLetter>>,
                 std::shared_ptr<WordGameInstance<wordgamecore::ItalianLetter>>,
                 std::shared_ptr<WordGameInstance<wordgamecore::FrenchLetter>>,
                 std::shared_ptr<WordGameInstance<wordgamecore::SwedishLetter>>>
        instance_;
    // The same puzzle, as the entry point drives it.
    std::shared_ptr<RunningWordPuzzle> running_;
};

} // namespace wordgame
