/*
 * Drives a bot avatar's brain by hand and checks what it shows and when it is ready to move. The
 * tests build avatars around a recording presentation, put them in a mode or restore a state, feed
 * them frame times, then read the recorded emotions, the timers and the ready flag. A cool-down
 * runs out first, then an activity time, and resetBrain() starts both again. The coding tests take
 * the same data through JSON, where damaged text must raise a decoding error.
 */
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"

#include "host/json/Json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace seabattle {
namespace {

using Emotion = SeaBattleBotEmotion;
using Mode = SeaBattleBotVisuals::Mode;
using Role = SeaBattleBotVisuals::FightingMode;
using Serialized = SeaBattleGameStateSerialized;

struct RecordingPresentation final : AnySeaBattleBotPresentation {
    std::vector<Emotion> shown;
    void setActive(bool) override {}
    void showEmotion(Emotion emotion) override { shown.push_back(emotion); }
    void tick(double) override {}
};

// The presentation is declared before visuals because members are initialised in declaration order
// and visuals takes the pointer. last() needs at least one recorded emotion; the greeting shown at
// construction provides it.
struct Avatar {
    std::shared_ptr<RecordingPresentation> presentation = std::make_shared<RecordingPresentation>();
    SeaBattleBotVisuals visuals;
    explicit Avatar(std::int64_t seat = 0) : visuals(seat, presentation) {}
    Emotion last() const { return presentation->shown.back(); }
};

// Frames of `step` seconds until the brain is ready; the seconds that took (or -1).
double secondsUntilReady(SeaBattleBotVisuals& visuals, double step, bool fighting) {
    // Readiness is read after each step, so the answer is a whole number of steps and at least
    // one. The cap of 1000 frames ends the loop for a brain that does not get ready.
    for (int frame = 1; frame <= 1000; ++frame) {
        fighting ? visuals.updateFightingBrain(step) : visuals.updatePlacingShipsBrain(step);
        if (visuals.isReady())
            return frame * step;
    }
    return -1.0;
}

TEST(SeaBattleBotVisuals, ANewAvatarGreetsAndWaitsOutTheOpeningsTimers) {
    Avatar a;
    EXPECT_EQ(a.presentation->shown, std::vector{Emotion::greet});
    EXPECT_EQ(a.visuals.data().mode, Mode::intro);
    EXPECT_EQ(a.visuals.data().brainActivityTimer, 0.5);
    EXPECT_EQ(a.visuals.data().brainCoolDownTimer, 1.0);
    EXPECT_FALSE(a.visuals.isReady());
}

TEST(SeaBattleBotVisuals, APlacingBrainThinksWhenItsCoolDownEndsAndIsReadyAfterItsActivity) {
    Avatar a;
    a.visuals.setMode(Mode::placingShips);
    a.visuals.resetBrain();
    const auto before = a.presentation->shown.size();
    // Quarter-second frames: the cool-down ends in the first (thinking), the activity counts
    // from the next one on.
    a.visuals.updatePlacingShipsBrain(0.25);
    ASSERT_EQ(a.presentation->shown.size(), before + 1);
    EXPECT_EQ(a.last(), Emotion::thinking);
    // The 0.4 s of activity needs two frames of 0.25 s: 0.15 s is left after the first and nothing
    // after the second, which gives 0.5. The frame that ended the cool-down is not in this count.
    EXPECT_DOUBLE_EQ(secondsUntilReady(a.visuals, 0.25, false), 0.5);
    // Once asked, the brain starts over.
    a.visuals.resetBrain();
    EXPECT_FALSE(a.visuals.isReady());
    EXPECT_EQ(a.visuals.data().brainCoolDownTimer, 0.25);
    EXPECT_EQ(a.visuals.data().brainActivityTimer, 0.4);
}

// Seat 0 fires at seat 1, so seat 2 only watches. Frames of 0.5, 0.75 and 0.25 s bring the time to
// 0.5, 1.25 and 1.5 s: the role's mood has to appear by the second, and after the third the
// attacker alone is ready.
TEST(SeaBattleBotVisuals, InATurnOnlyTheAttackerGetsReadyAndEachRoleShowsItsMood) {
    struct Case {
        std::int64_t seat;
        Role role;
        Emotion mood;
        bool getsReady;
    };
    for (const Case& c : {Case{0, Role::isAttacker, Emotion::thinking, true},
                          Case{1, Role::isTarget, Emotion::nervous, false},
                          Case{2, Role::isSpectator, Emotion::neutral, false}}) {
        Avatar a(c.seat);
        a.visuals.setMode(Mode::fighting);
        a.visuals.beginFightingTurn(0, 1);
        EXPECT_EQ(a.visuals.data().fightingMode, c.role) << "seat " << c.seat;
        a.visuals.updateFightingBrain(0.5);
        EXPECT_EQ(a.last(), Emotion::greet) << "nothing shown before the cool-down ends";
        // The frame that ends the cool-down also counts the activity.
        a.visuals.updateFightingBrain(0.75);
        EXPECT_EQ(a.last(), c.mood) << "seat " << c.seat;
        a.visuals.updateFightingBrain(0.25);
        EXPECT_EQ(a.visuals.isReady(), c.getsReady) << "seat " << c.seat;
    }
}

TEST(SeaBattleBotVisuals, ASeatShowsTheSameMoodsWhilePlacingInEveryMatch) {
    const auto moods = [](std::int64_t seat) {
        Avatar a(seat);
        a.visuals.setMode(Mode::placingShips);
        for (int i = 0; i < 12; ++i)
            a.visuals.resetBrain();
        // The first recorded emotion is the greeting from construction, the same for both seats,
        // so it is left out of the comparison.
        return std::vector(a.presentation->shown.begin() + 1, a.presentation->shown.end());
    };
    const auto first = moods(0);
    EXPECT_EQ(first, moods(0));
    for (Emotion e : first)
        EXPECT_TRUE(e == Emotion::nervous || e == Emotion::happy || e == Emotion::neutral);
    EXPECT_NE(first, moods(1)) << "another seat draws its own moods";
}

TEST(SeaBattleBotVisuals, ARestoredStateSetsModeAndRoleAndStartsTheBrainOver) {
    struct Case {
        Serialized state;
        std::int64_t seat;
        Mode mode;
        Role role;
        Emotion shown;
    };
    // Seat 1 attacks seat 0, so the two fighting cases below expect opposite roles from one state.
    const Serialized fighting{Serialized::fighting{{false, 1, 0}}};
    for (const Case& c :
         {Case{{Serialized::fightIntro{}},
               0,
               Mode::waitingForOthersToPlaceShips,
               Role::isSpectator,
               Emotion::celebrate},
          Case{fighting, 1, Mode::fighting, Role::isAttacker, Emotion::nervous},
          Case{fighting, 0, Mode::fighting, Role::isTarget, Emotion::nervous},
          Case{{Serialized::gameOver{}}, 0, Mode::gameOver, Role::isSpectator, Emotion::greet}}) {
        Avatar a(c.seat);
        a.visuals.applyState(c.state);
        EXPECT_EQ(a.visuals.data().mode, c.mode);
        EXPECT_EQ(a.visuals.data().fightingMode, c.role);
        EXPECT_EQ(a.last(), c.shown);
        // A restored avatar waits as long as a new one, whatever its mode; a reset while placing
        // gives 0.25 s instead.
        EXPECT_EQ(a.visuals.data().brainCoolDownTimer, 1.0);
    }
}

// Six states map onto four modes: loading shares the intro's, and fightIntro keeps placingShips. A
// restored fightIntro differs, as applyState() puts the avatar in waitingForOthersToPlaceShips.
TEST(SeaBattleBotVisuals, TheStatesOfPlayPutTheAvatarsInTheirModes) {
    using State = SeaBattleGameState;
    const std::pair<State, Mode> cases[] = {{State::loading, Mode::intro},
                                            {State::intro, Mode::intro},
                                            {State::placingShips, Mode::placingShips},
                                            {State::fightIntro, Mode::placingShips},
                                            {State::fighting, Mode::fighting},
                                            {State::gameOver, Mode::gameOver}};
    for (const auto& [state, mode] : cases)
        EXPECT_EQ(SeaBattleBotVisuals::modeOf(state), mode) << caseName(state);
}

} // namespace
} // namespace seabattle

namespace seabattle {
namespace {

TEST(SeaBattleBotVisualsCoding, TheBrainIsCodedWithItsCasesAsOneKeyObjects) {
    SeaBattleBotVisuals::DataNetworked data;
    data.seat = 1;
    data.brainActivityTimer = 0.5;
    data.brainCoolDownTimer = 600.0;
    data.brainIsReadyToBrain = true;
    data.mode = Mode::waitingForOthersToPlaceShips;
    data.fightingMode = Role::isAttacker;
    const std::string text = host::encodeJson(data);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["seat"], 1);
    EXPECT_EQ(json["brainCoolDownTimer"], 600.0);
    EXPECT_EQ(json["brainIsReadyToBrain"], true);
    // Comparing parsed values leaves spacing free. A case is an object whose one key is the case's
    // name, with an empty object as its value.
    EXPECT_EQ(json["mode"], nlohmann::json::parse(R"({"waitingForOthersToPlaceShips": {}})"));
    EXPECT_EQ(json["fightingMode"], nlohmann::json::parse(R"({"isAttacker": {}})"));

    const auto back = host::decodeJson<SeaBattleBotVisuals::DataNetworked>(text);
    EXPECT_EQ(back.seat, 1);
    EXPECT_EQ(back.brainActivityTimer, 0.5);
    EXPECT_TRUE(back.brainIsReadyToBrain);
    EXPECT_EQ(back.mode, Mode::waitingForOthersToPlaceShips);
    EXPECT_EQ(back.fightingMode, Role::isAttacker);
}

TEST(SeaBattleBotVisualsCoding, ABrainWithAMissingKeyOrAnUnclearCaseDoesNotDecode) {
    const std::string whole = R"({"seat": 0, "brainActivityTimer": 0.5, "brainCoolDownTimer": 1.0,
        "brainIsReadyToBrain": false, "mode": {"intro": {}}, "fightingMode": {"isSpectator": {}}})";
    // The untouched text has to decode, so that a failure further down comes from the damage made
    // to it.
    EXPECT_NO_THROW(host::decodeJson<SeaBattleBotVisuals::DataNetworked>(whole));
    // A missing key must be named in the error. Two case keys, no key and an unknown key share one
    // message, so sleeping counts as no key at all.
    const struct {
        std::string from, to, message;
    } damages[] = {
        {R"("seat": 0, )", "", "seat"},
        {R"("brainIsReadyToBrain": false, )", "", "brainIsReadyToBrain"},
        {R"({"intro": {}})", R"({"intro": {}, "fighting": {}})",
         "Invalid number of keys found, expected one."},
        {R"({"isSpectator": {}})", "{}", "Invalid number of keys found, expected one."},
        {R"({"intro": {}})", R"({"sleeping": {}})", "Invalid number of keys found, expected one."},
    };
    for (const auto& damage : damages) {
        // Each round damages a fresh copy. The text to replace must occur in it exactly as
        // written: otherwise find() gives npos and replace() throws std::out_of_range, which the
        // handler below does not catch.
        std::string text = whole;
        text.replace(text.find(damage.from), damage.from.size(), damage.to);
        try {
            host::decodeJson<SeaBattleBotVisuals::DataNetworked>(text);
            ADD_FAILURE() << "decoded " << text;
        } catch (const host::DecodingError& error) {
            EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace seabattle
