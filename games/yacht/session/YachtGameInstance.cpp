/*
 * Builds a match and ties its table to the session around it. The table is handed a configuration,
 * a sending function, a view of the seats and an event sink, and calls back through these. Events
 * hold the instance weakly, so a late one is dropped, as is one whose page, service or callback is
 * absent. The seat slots are held twice, in the dependencies and in the seat view, and both copies
 * have to change together.
 */
#include "games/yacht/session/YachtGameInstance.hpp"

#include "platform/analytics/AchievementManager.hpp"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace yacht {

// The seats as the table asks for them.
class YachtGameInstance::Seats final : public YachtSeats {
public:
    using PictureMaker = decltype(Dependencies::seatPicture);
    Seats(platform::GamePlayerSlots<Yacht> slots, PictureMaker pictureMaker)
        : slots(std::move(slots)), pictureMaker_(std::move(pictureMaker)) {}
    bool isAiSlot(std::int64_t seat) const override { return slots.isAiSlot(seat); }
    bool isLocalPlayerSlot(std::int64_t seat) const override { return slots.isLocalPlayerSlot(seat); }
    void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) override {
        slots.executeBotTurn(seat, data);
    }
    platform::PlayerSlotOccupant occupant(std::int64_t seat) const override { return slots.occupant(seat); }
    std::shared_ptr<const host::ImageSurface> picture(std::int64_t seat) const override {
        return picture(seat, slots.occupant(seat));
    }
    platform::GamePlayerSlots<Yacht> slots;

private:
    // Made once per seat and occupant.
    std::shared_ptr<const host::ImageSurface> picture(std::int64_t seat,
                                                      const platform::PlayerSlotOccupant& occupant) const {
        // Calling an empty std::function throws, so a session without a maker gets null for each
        // seat here.
        if (!pictureMaker_)
            return nullptr;
        // The first request for a seat inserts an empty optional, which counts as a miss. A null
        // picture is cached like a real one: if the maker returns null for seat 2, it is not asked
        // again until seat 2 has another occupant.
        auto& cached = pictures_[seat];
        if (!cached || cached->first != occupant)
            cached.emplace(occupant, pictureMaker_(occupant));
        return cached->second;
    }
    PictureMaker pictureMaker_;
    // Mutable because picture() is const yet fills it. A seat keeps just its latest occupant, so
    // one who leaves and comes back has the picture made anew.
    mutable std::map<
        std::int64_t,
        std::optional<std::pair<platform::PlayerSlotOccupant, std::shared_ptr<const host::ImageSurface>>>>
        pictures_;
};

// The table's events, passed on to the pages, the save service and the analytics.
class YachtGameInstance::Events final : public YachtTableEvents {
public:
    // Weak because the instance owns the table and the table is given these events: a strong
    // pointer kept there would close a cycle, and neither would be freed.
    explicit Events(std::weak_ptr<YachtGameInstance> instance) : instance_(std::move(instance)) {}

    void showHint(std::optional<platform::QFString> hint) override {
        if (auto instance = instance_.lock(); instance && instance->deps_.pages)
            instance->deps_.pages->showHint(hint);
    }
    void hideNotableRoll() override {
        if (auto instance = instance_.lock(); instance && instance->deps_.pages)
            instance->deps_.pages->hideNotableRoll();
    }
    void showNotableRoll(YachtCategory category) override {
        if (auto instance = instance_.lock(); instance && instance->deps_.pages) {
            instance->deps_.pages->showNotableRoll(category);
        }
    }
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) override {
        // The locked pointer keeps the instance alive until the page call returns.
        auto instance = instance_.lock();
        if (!instance || !instance->deps_.pages)
            return;
        std::vector<platform::PlayerSlotOccupant> occupants;
        // Position in the list is the seat number, so with 4 configured seats entry 3 is seat 3.
        // The occupants are read now, and a player replaced during the match appears as the
        // replacement.
        for (std::int64_t seat = 0; seat < instance->deps_.configuration.seats; ++seat) {
            occupants.push_back(instance->deps_.playerSlots.occupant(seat));
        }
        instance->deps_.pages->showWin(occupants, scores);
    }
    void saveProgress() override {
        if (auto instance = instance_.lock(); instance && instance->deps_.gameSaveService) {
            instance->deps_.gameSaveService->save();
        }
    }
    void matchEnded() override {
        if (auto instance = instance_.lock(); instance && instance->deps_.gameSaveService) {
            instance->deps_.gameSaveService->finish();
        }
    }
    void trackMatchEnd(platform::Analytics::Result result) override {
        if (auto instance = instance_.lock(); instance && instance->deps_.trackMatchEnd) {
            instance->deps_.trackMatchEnd(result);
        }
    }
    void fiveSixesThrown() override {
        if (auto instance = instance_.lock(); instance && instance->deps_.achievementManager) {
            auto manager = instance->deps_.achievementManager;
            manager->report(platform::AchievementIdentifier::yachtRollFiveSixes, 1);
        }
    }

private:
    std::weak_ptr<YachtGameInstance> instance_;
};

std::shared_ptr<YachtGameInstance> YachtGameInstance::create(Dependencies dependencies,
                                                             const YachtCreateSessionMessageData& creation) {
    // The constructor is private, which puts it out of reach of std::make_shared.
    std::shared_ptr<YachtGameInstance> instance(new YachtGameInstance(std::move(dependencies)));
    auto& deps = instance->deps_;
    instance->seats_ = std::make_shared<Seats>(deps.playerSlots, deps.seatPicture);
    YachtTableLinks links;
    links.configuration = deps.configuration;
    // The sending function holds the sender weakly, so a table that outlives the session neither
    // keeps it alive nor fails: the update is dropped.
    std::weak_ptr<platform::EmberwickGameNetworkSender<Yacht>> sender = deps.networkSender;
    links.networkSender = YachtNetworkSender{[sender](YachtStateUpdateMessageData update) {
        if (auto s = sender.lock())
            s->send(std::move(update));
    }};
    links.seats = instance->seats_;
    links.events = std::make_shared<Events>(instance);
    // Used once: nothing the maker holds outlives the making.
    const auto makeTable = std::move(deps.makeTable);
    // Until this assignment game_ is null, and tick, secondsUntilDue and tearDown use it
    // unchecked. Nothing that runs while the table is made may call them.
    instance->game_ = makeTable(std::move(links), creation);
    if (deps.gameSaveService) {
        // The service receives the instance only once its table is in place, and before the first
        // save below.
        deps.gameSaveService->setInstance(instance);
        // A new match is saved at once: it can be taken up again before its first turn ends.
        if (!std::holds_alternative<YachtCreateSessionMessageData::runningGame>(creation.value))
            deps.gameSaveService->save();
    }
    return instance;
}

void YachtGameInstance::handleInGameUIEvent(YachtInGameEvent event) {
    switch (event) {
    case YachtInGameEvent::stats:
        if (deps_.pages)
            deps_.pages->showStatistics();
        break;
    }
}

void YachtGameInstance::playerSlotsChanged(const platform::GamePlayerSlots<Yacht>& slots) {
    // This copy feeds the win page and playerSlots(), the one in seats_ answers the table. With
    // just one replaced, the table could treat a seat as a bot's while the win page still named
    // the player. Cached pictures need no clearing, since they are compared with the occupant when
    // asked for.
    deps_.playerSlots = slots;
    seats_->slots = slots;
}

} // namespace yacht
