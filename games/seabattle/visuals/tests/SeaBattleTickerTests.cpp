/*
 * Checks the order and lifetime of a ticker's jobs by having them write their names into a log
 * that is emptied before each frame, so the log shows exactly who ran in that frame and in what
 * order. TickerFixture owns the ticker, the log and two entities that serve as ship identities.
 */
#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace seabattle {
namespace {

using Kind = SeaBattleTickable::Kind;

// A job that writes its name into a log each frame and finishes after `frames` frames.
class LoggingJob final : public SeaBattleTickable {
public:
    LoggingJob(std::string name, Kind kind, const host::Entity* entity, int frames,
               std::vector<std::string>& log)
        : name_(std::move(name)), kind_(kind), entity_(entity), frames_(frames), log_(log) {}
    // The kind and the entity together are what the ticker is asked about in contains; the entity
    // is a plain pointer that the job does not own.
    Kind kind() const override { return kind_; }
    const host::Entity* movedEntity() const override { return entity_; }
    bool tick(double) override {
        log_.push_back(name_);
        if (onTick)
            onTick();
        // True means finished. A job made with 3 frames returns false, false, true and so runs
        // three times; one made with 1 ends on its first tick.
        return --frames_ <= 0;
    }
    std::function<void()> onTick;

private:
    std::string name_;
    Kind kind_;
    const host::Entity* entity_;
    int frames_;
    std::vector<std::string>& log_;
};

struct TickerFixture {
    SeaBattleTicker ticker;
    std::vector<std::string> log;
    std::shared_ptr<host::Entity> carrier = host::Entity::make("carrier"),
                                  destroyer = host::Entity::make("destroyer");

    LoggingJob& add(const std::string& name, Kind kind, const host::Entity* entity, int frames,
                    bool asMover = false) {
        auto job = std::make_unique<LoggingJob>(name, kind, entity, frames, log);
        // The reference is taken before the move, which empties the pointer. It stays usable only
        // while the ticker keeps the job, so a test must not touch it after the job has finished
        // or been replaced.
        auto& added = *job;
        if (asMover)
            ticker.addShipMover(std::move(job));
        else
            ticker.add(std::move(job));
        return added;
    }
    std::vector<std::string> frame() {
        log.clear();
        ticker.tick(1.0 / 60.0);
        return log;
    }
};

TEST(SeaBattleTicker, AFinishedJobLeavesInItsFrameAndTheJobsAfterItStillRun) {
    TickerFixture f;
    // The finishing job stands first on purpose: removing it while the frame runs must not make
    // the ticker skip the missile that moves up behind it.
    f.add("sinker", Kind::shipSinker, f.carrier.get(), 1);
    f.add("missile", Kind::missile, nullptr, 3);
    EXPECT_EQ(f.frame(), (std::vector<std::string>{"sinker", "missile"}));
    EXPECT_EQ(f.frame(), std::vector<std::string>{"missile"});
    EXPECT_EQ(f.ticker.count(Kind::shipSinker), 0u);
}

TEST(SeaBattleTicker, AJobAddedWhileTheFrameRunsStartsWithTheNextFrame) {
    TickerFixture f;
    auto& missile = f.add("missile", Kind::missile, nullptr, 1);
    // The missile adds a job from inside its own last tick, so the ticker's list grows and loses
    // an entry in the same frame.
    missile.onTick = [&] {
        f.add("sinker", Kind::shipSinker, f.destroyer.get(), 5);
    };
    EXPECT_EQ(f.frame(), std::vector<std::string>{"missile"});
    EXPECT_EQ(f.frame(), std::vector<std::string>{"sinker"});
}

TEST(SeaBattleTicker, ANewMoverOfAShipReplacesItsUnfinishedOneAndLeavesTheOthers) {
    TickerFixture f;
    f.add("carrier first", Kind::shipMover, f.carrier.get(), 10, true);
    f.add("missile", Kind::missile, nullptr, 10);
    f.add("destroyer", Kind::shipMover, f.destroyer.get(), 10, true);
    f.add("carrier again", Kind::shipMover, f.carrier.get(), 10, true);
    // The new carrier mover comes last: it joins at the end and does not take over the old one's
    // place. With 10 frames per job, none of them leaves by finishing.
    EXPECT_EQ(f.frame(), (std::vector<std::string>{"missile", "destroyer", "carrier again"}));
    EXPECT_TRUE(f.ticker.contains(Kind::shipMover, f.carrier.get()));
    f.ticker.removeAllMissiles();
    EXPECT_EQ(f.frame(), (std::vector<std::string>{"destroyer", "carrier again"}));
    EXPECT_EQ(f.ticker.count(Kind::missile), 0u);
}

} // namespace
} // namespace seabattle
