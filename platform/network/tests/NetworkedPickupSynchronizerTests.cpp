/*
 * Drives a simulated session of one to three devices through the life of a synchronized object's
 * transform. An owner's device reports after enough frame time has passed, the arbitrator checks
 * and relays the report, and the other devices animate towards it. Requests and reports take
 * effect once settle has delivered them, while inject hands a message straight to one device under
 * a chosen sender, which is how the refusals are tested. The later tests cover what happens to
 * ownership and motion when a participant leaves, an object is disabled or a saved state is
 * restored, and the last one runs over a real network object instead of the simulated session.
 */
#include "platform/network/tests/PickupTestSession.hpp"

#include "host/scene/Entity.hpp"
#include "platform/network/SingleplayerNetwork.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;
using namespace platform::pickuptest;

namespace {

// NaN compares false with every number, itself included, so a plain range check can let it
// through. The malformed cases below rely on it being refused explicitly.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Only the position differs from a resting object: the rotation is the identity (w comes first)
// and the scale is one. With the default duration of 1, a tick of 0.5 is half of the motion.
Message::UpdateData moveTo(std::int64_t id, glm::vec3 position, double duration = 1.0) {
    return Message::UpdateData{id, position, glm::quat(1, 0, 0, 0), glm::vec3(1.0f), duration};
}

Message update(std::vector<Message::UpdateData> updates) {
    return Message{Message::Update{std::move(updates)}};
}

// For positions that come out of interpolation in floats. Where a value is set directly or must
// not have moved at all, the tests compare exactly instead.
void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class PickupSynchronizer3 : public ::testing::Test {
protected:
    // B owns the object, so that A and C follow it.
    void ownByB(std::int64_t id) {
        // The request alone changes nothing on any device; ownership exists once settle has
        // carried it to the arbitrator and the announcement back.
        session.device(B).synchronizer->requestStartOwnership({id});
        session.settle();
    }

    SimulatedSession session{3};
    // Participant 1 is device A. B and C are participants 2 and 3, which is why the tests pass
    // those ids as senders.
    const NetworkParticipant arbitrator = participantFromId(1);
};

} // namespace

// ----- Transform reports -----

struct SendPointCase {
    double frame;
    int firstSendingFrame;
};

class FirstSendPoint : public ::testing::TestWithParam<SendPointCase> {};

// A report goes out on the first frame where the summed frame time reaches a third of a second: 20
// frames of 1/60 or 40 frames of 1/120. The loop checks each earlier frame too, so a report that
// comes early fails as well as one that comes late.
TEST_P(FirstSendPoint, FollowsTheAccumulatedFrameTime) {
    SimulatedSession session(1);
    session.enableEverywhere(7);
    session.arbitrator().synchronizer->requestStartOwnership({7});
    session.settle();

    double sum = 0.0;
    for (int frame = 1; frame <= GetParam().firstSendingFrame; ++frame) {
        session.tickAll(GetParam().frame);
        sum += GetParam().frame;
        session.settle();
        const auto reports = session.sentOf<Message::RequestUpdate>(A);
        ASSERT_EQ(reports.size(), frame == GetParam().firstSendingFrame ? 1u : 0u) << "frame " << frame;
    }
    const auto report = session.sentOf<Message::RequestUpdate>(A).at(0);
    const auto& updates = std::get<Message::RequestUpdate>(report.message.value).updates;
    ASSERT_EQ(updates.size(), 1u);
    // Exact equality holds because sum is built by the same repeated additions. Writing 20 * frame
    // here could differ in the last bit.
    EXPECT_EQ(updates[0].duration, sum);
    EXPECT_GE(updates[0].duration, 1.0 / 3.0);
    // The timer goes back to zero and does not carry over the part beyond the threshold.
    EXPECT_EQ(session.arbitrator().synchronizer->timeSinceLastSend(), 0.0);
    // The arbitrator relays its own report to everybody.
    EXPECT_EQ(session.sentOf<Message::Update>(A).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Frames, FirstSendPoint,
                         ::testing::Values(SendPointCase{1.0 / 60.0, 20}, SendPointCase{1.0 / 120.0, 40}));

TEST(PickupSynchronizer, SendPointWithNothingOwnedSendsNothingAndStillResets) {
    SimulatedSession session(2);
    session.enableEverywhere(7);
    for (int i = 0; i < 20; ++i)
        session.tickAll(1.0 / 60.0);
    session.settle();
    EXPECT_TRUE(session.sent.empty());
    // The send timer restarts at the 20th frame even though there was nothing to report, while the
    // overall clock below keeps all 20 frames.
    EXPECT_EQ(session.device(B).synchronizer->timeSinceLastSend(), 0.0);
    EXPECT_NEAR(session.device(B).synchronizer->time(), 20.0 / 60.0, 1e-12);
}

TEST_F(PickupSynchronizer3, OwnersReportIsRelayedAndAnimatedEverywhereElse) {
    session.enableEverywhere(7);
    session.enableEverywhere(8);
    ownByB(7);
    // The owner's object is moved directly, as a player's hand would do it; the synchronizer reads
    // the position when it reports.
    session.device(B).object(7).p = glm::vec3(3, 0, 0);

    for (int i = 0; i < 20; ++i)
        session.tickAll(1.0 / 60.0);
    session.settle();
    // One report to the arbitrator, relayed to all three.
    auto reports = session.sentOf<Message::RequestUpdate>(B);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].recipients, std::vector<NetworkParticipant>{arbitrator});
    auto relayed = session.sentOf<Message::Update>(A);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].recipients.size(), 3u);
    // The owner's own motion stands: it neither logs nor stores the relayed report.
    EXPECT_EQ(countLogLines(session.log, "received update for: 7"), 2u);

    // Taken from the relayed message, since it is the accumulated frame time and not a round
    // number.
    const double duration = std::get<Message::Update>(relayed[0].message.value).updates.at(0).duration;
    session.tickAll(0.0); // the first frame after a report starts its motion
    session.tickAll(duration / 2);
    // Half way to x = 3 would be 1.5. The wide bounds show that the object is under way without
    // fixing the shape of the easing curve.
    for (std::size_t d : {A, C}) {
        EXPECT_GT(session.device(d).object(7).p.x, 0.5f);
        EXPECT_LT(session.device(d).object(7).p.x, 2.5f);
    }
    session.tickAll(duration / 2);
    for (std::size_t d : {A, C})
        expectNear(session.device(d).object(7).p, glm::vec3(3, 0, 0));
    EXPECT_EQ(session.device(B).object(7).p, glm::vec3(3, 0, 0));
    // Object 8 is registered too but was never reported, so an update must not touch it.
    EXPECT_EQ(session.device(C).object(8).writes, 0);

    EXPECT_EQ(session.device(A).listener->lastUpdated, Ids{7});
    EXPECT_EQ(session.device(C).listener->lastUpdated, Ids{7});
    EXPECT_EQ(session.device(B).listener->lastUpdated, Ids{});
}

TEST_F(PickupSynchronizer3, EntityFollowsThroughItsParentRelativeTransform) {
    auto parent = host::Entity::make("table");
    parent->setPosition(glm::vec3(10, 0, 0));
    auto piece = host::Entity::make("piece");
    parent->addChild(piece);
    session.enableEverywhere(7);
    // Registering id 7 again on C puts the scene entity in the place of the test object, so C's
    // updates now drive the piece. This comes before B takes ownership.
    session.device(C).synchronizer->enableSynchronization(7, piece);
    ownByB(7);

    session.inject(C, update({moveTo(7, glm::vec3(0, 1, 0), 0.5)}), arbitrator);
    // A tick of zero starts the motion without advancing it; the next tick covers the whole
    // duration of 0.5.
    session.device(C).synchronizer->tick(0.0);
    session.device(C).synchronizer->tick(0.5);
    // The update's position is read relative to the parent. With the table at x = 10, the piece
    // sits at (0, 1, 0) locally and at (10, 1, 0) in the world.
    expectNear(piece->position(), glm::vec3(0, 1, 0));
    expectNear(piece->position(nullptr), glm::vec3(10, 1, 0));
}

// ----- Receiving transform updates -----

TEST_F(PickupSynchronizer3, UpdateNamingAnUnregisteredObjectChangesNothing) {
    session.enableEverywhere(7);
    ownByB(7);
    // Entry 7 is valid, 99 and 98 are unknown. Each unknown id gets its own log line, then one
    // more line refuses the message, so the checks below expect two and one.
    session.inject(C,
                   update({moveTo(7, glm::vec3(1, 0, 0)), moveTo(99, glm::vec3(1, 0, 0)),
                           moveTo(98, glm::vec3(2, 0, 0))}),
                   arbitrator);
    session.device(C).synchronizer->tick(2.0);

    // Entry 7 came first in the list, so this fails if entries are stored while the rest are still
    // being checked.
    EXPECT_EQ(session.device(C).synchronizer->record(7)->position, glm::vec3(0.0f));
    EXPECT_EQ(session.device(C).object(7).writes, 0);
    EXPECT_EQ(countLogLines(session.log,
                            "refused update transform since object is not enabled for synchronization : "),
              2u);
    EXPECT_EQ(countLogLines(session.log,
                            "refused update transform since not all object are enabled for synchronization"),
              1u);
}

TEST_F(PickupSynchronizer3, SecondUpdateCancelsTheFirstAndStartsWhereItLeft) {
    session.enableEverywhere(7);
    ownByB(7);
    auto& c = session.device(C);
    session.inject(C, update({moveTo(7, glm::vec3(2, 0, 0))}), arbitrator);
    c.synchronizer->tick(0.5); // the motion starts on the first frame after the update
    expectNear(c.object(7).p, glm::vec3(0, 0, 0));
    c.synchronizer->tick(0.5); // eased half way: x = 1
    expectNear(c.object(7).p, glm::vec3(1, 0, 0));

    // The object stands at x = 1 when the second update arrives. The new motion must begin there
    // and not at the first target (2, 0, 0), or the object would jump.
    session.inject(C, update({moveTo(7, glm::vec3(0, 2, 0))}), arbitrator);
    c.synchronizer->tick(0.5);
    expectNear(c.object(7).p, glm::vec3(1, 0, 0));
    // Half way from (1, 0, 0) to (0, 2, 0) is (0.5, 1, 0). Any remainder of the first motion would
    // pull x towards 2.
    c.synchronizer->tick(0.5);
    expectNear(c.object(7).p, glm::vec3(0.5, 1, 0));
    c.synchronizer->tick(0.5);
    expectNear(c.object(7).p, glm::vec3(0, 2, 0));
    EXPECT_EQ(c.synchronizer->record(7)->position, glm::vec3(0, 2, 0));
}

// The stored record and the visible object are separate: an update for a free object changes the
// record, and the object follows once another participant owns it.
TEST_F(PickupSynchronizer3, UnownedObjectStoresAnUpdateButMovesOnlyOnceRemotelyOwned) {
    session.enableEverywhere(7);
    auto& c = session.device(C);
    session.inject(C, update({moveTo(7, glm::vec3(4, 0, 0))}), arbitrator);
    c.synchronizer->tick(2.0);
    EXPECT_EQ(c.synchronizer->record(7)->position, glm::vec3(4, 0, 0));
    EXPECT_EQ(c.object(7).p, glm::vec3(0.0f));

    // No new update is sent here. Ownership by participant 2 alone makes C animate to the position
    // it stored before; the first tick starts the motion and the second completes it.
    session.inject(C, Message{Message::StartOwnership{{7}, participantFromId(2)}}, arbitrator);
    c.synchronizer->tick(0.1);
    c.synchronizer->tick(1.0);
    expectNear(c.object(7).p, glm::vec3(4, 0, 0));
}

// ----- Refusals of what a peer must not send -----

TEST_F(PickupSynchronizer3, UpdatesCountOnlyFromTheArbitrator) {
    session.enableEverywhere(7);
    ownByB(7);
    // Participant 2 does own object 7, so its ownership is no reason to accept the update: an
    // owner's report has to pass through the arbitrator.
    session.inject(C, update({moveTo(7, glm::vec3(1, 0, 0))}), participantFromId(2));
    session.device(C).synchronizer->tick(2.0);
    EXPECT_EQ(session.device(C).object(7).p, glm::vec3(0.0f));
    EXPECT_EQ(session.device(C).synchronizer->record(7)->position, glm::vec3(0.0f));
    EXPECT_TRUE(session.log.contains("refused update transform from " + emoji(2) +
                                     " since it is not the arbitrator"));
}

TEST_F(PickupSynchronizer3, ArbitratorRelaysOnlyReportsOfTheSendersOwnObjects) {
    session.enableEverywhere(7);
    ownByB(7);
    // The same report is injected twice, first from participant 3 and at the end from participant
    // 2, so the sender alone decides the outcome.
    const Message report{Message::RequestUpdate{{moveTo(7, glm::vec3(1, 0, 0))}}};
    session.inject(A, report, participantFromId(3));
    session.settle();
    EXPECT_TRUE(session.sentOf<Message::Update>(A).empty());
    EXPECT_TRUE(session.log.contains("refused relaying update of 7 from " + emoji(3) +
                                     " since it does not own the object"));

    // The sender owns 7, but 99 is registered nowhere. One unknown entry stops the whole report,
    // so the valid entry is not relayed either.
    const Message unknown{
        Message::RequestUpdate{{moveTo(7, glm::vec3(1, 0, 0)), moveTo(99, glm::vec3(1, 0, 0))}}};
    session.inject(A, unknown, participantFromId(2));
    session.settle();
    EXPECT_TRUE(session.sentOf<Message::Update>(A).empty());
    EXPECT_TRUE(
        session.log.contains("refused relaying update since object is not enabled for synchronization : 99"));

    // The earlier refusals leave nothing behind: the owner's valid report still goes through, and
    // it is the only Update sent.
    session.inject(A, report, participantFromId(2));
    session.settle();
    EXPECT_EQ(session.sentOf<Message::Update>(A).size(), 1u);
}

// The name serves as the test's suffix and, through PrintTo, as its printed form, so that failures
// show a word instead of the raw bytes of the struct.
struct MalformedCase {
    const char* name;
    Message::UpdateData data;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class MalformedTransform : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTransform, IsRefusedByTheArbitratorAndByReceivers) {
    SimulatedSession session(3);
    session.enableEverywhere(7);
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    // A well-formed entry first: the whole message is refused, not just the bad entry.
    auto bad = GetParam().data;
    std::vector<Message::UpdateData> updates{moveTo(7, glm::vec3(1, 0, 0)), bad};

    // Participant 2 owns object 7 and both entries name it, so nothing but the values can be the
    // reason for the refusal.
    session.inject(A, Message{Message::RequestUpdate{updates}}, participantFromId(2));
    session.settle();
    EXPECT_TRUE(session.sentOf<Message::Update>(A).empty());

    // Sent as if from the arbitrator, so the receiver has to check the values itself and cannot
    // rely on the arbitrator having done so.
    session.inject(C, update(updates), participantFromId(1));
    session.device(C).synchronizer->tick(2.0);
    const auto* record = session.device(C).synchronizer->record(7);
    EXPECT_EQ(record->position, glm::vec3(0.0f));
    EXPECT_EQ(record->scale, glm::vec3(1.0f));
    EXPECT_EQ(session.device(C).object(7).writes, 0);
    // One line comes from the arbitrator and one from C.
    EXPECT_EQ(countLogLines(session.log, "since it holds a non-finite value for 7"), 2u);
}

// Each case spoils one field and leaves the others valid. The zero orientation is finite, but a
// quaternion of length zero describes no rotation, so it is refused in the same way. The case
// names become parts of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Values, MalformedTransform,
    ::testing::Values(
        MalformedCase{"nanPosition", {7, {notANumber, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, 0.3}},
        MalformedCase{"infinitePosition", {7, {0, -infinity, 0}, {1, 0, 0, 0}, {1, 1, 1}, 0.3}},
        MalformedCase{"nanOrientation", {7, {0, 0, 0}, {notANumber, 0, 0, 0}, {1, 1, 1}, 0.3}},
        MalformedCase{"infiniteOrientation", {7, {0, 0, 0}, {1, 0, infinity, 0}, {1, 1, 1}, 0.3}},
        MalformedCase{"zeroOrientation", {7, {0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1}, 0.3}},
        MalformedCase{"infiniteScale", {7, {0, 0, 0}, {1, 0, 0, 0}, {1, infinity, 1}, 0.3}},
        MalformedCase{"nanDuration", {7, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, std::nan("")}},
        MalformedCase{"infiniteDuration",
                      {7, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, std::numeric_limits<double>::infinity()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupSynchronizer3, DurationsAreClampedToASaneRange) {
    session.enableEverywhere(7);
    ownByB(7);
    auto& c = session.device(C);

    // Years of animation would freeze the object: it arrives within the longest allowed time.
    session.inject(C, update({moveTo(7, glm::vec3(1, 0, 0), 1e9)}), arbitrator);
    // Starts the motion, so that the next tick measures the clamped duration from its beginning.
    c.synchronizer->tick(0.0);
    c.synchronizer->tick(NetworkedPickupSynchronizer::maximumUpdateDuration);
    expectNear(c.object(7).p, glm::vec3(1, 0, 0));

    // A negative duration arrives at once.
    session.inject(C, update({moveTo(7, glm::vec3(0, 0, 5), -3.0)}), arbitrator);
    // A motion normally spends its first tick at the starting point. With a duration clamped from
    // below there is nothing to wait for, and the object lands on that same tick.
    c.synchronizer->tick(1.0 / 60.0);
    expectNear(c.object(7).p, glm::vec3(0, 0, 5));
}

// ----- Leaving, disabling and restoring -----

TEST_F(PickupSynchronizer3, LeavingParticipantLosesItsObjects) {
    for (std::int64_t id : {3, 4, 5})
        session.enableEverywhere(id);
    // B holds two objects and C one, so the test can tell the leaver's objects from those that
    // must stay owned.
    session.device(B).synchronizer->requestStartOwnership({3, 5});
    session.device(C).synchronizer->requestStartOwnership({4});
    session.settle();
    // The reports are injected with a duration of 1, which gives A targets to animate to without
    // waiting for the owners' send points.
    session.inject(
        A, Message{Message::RequestUpdate{{moveTo(3, glm::vec3(1, 0, 0)), moveTo(5, glm::vec3(0, 1, 0))}}},
        participantFromId(2));
    session.inject(A, Message{Message::RequestUpdate{{moveTo(4, glm::vec3(0, 0, 1))}}}, participantFromId(3));
    session.settle();
    // The first tick starts the motions and the second takes them a tenth of the way, so neither
    // 3, 4 nor 5 has arrived when B leaves.
    session.tickAll(0.1);
    session.tickAll(0.1); // under way
    const glm::vec3 fourUnderWay = session.device(A).object(4).p;
    session.device(A).listener->calls.clear();

    session.leave(B);

    auto& a = session.device(A);
    // The dropped objects jump to their last reported positions instead of stopping half way.
    // Object 4 belongs to C, so its motion is neither finished nor cut off.
    EXPECT_EQ(a.object(3).p, glm::vec3(1, 0, 0));
    EXPECT_EQ(a.object(5).p, glm::vec3(0, 1, 0));
    EXPECT_EQ(a.object(4).p, fourUnderWay);
    EXPECT_EQ(a.ownerOf(3), SynchronizedObjectOwner::none());
    EXPECT_EQ(a.ownerOf(5), SynchronizedObjectOwner::none());
    EXPECT_EQ(a.ownerOf(4), ownedBy(3));
    // Both objects are reported in one call, as cancelled and not as stopped.
    EXPECT_EQ(a.listener->calls, std::vector<std::string>{"cancelled [3, 5]"});
    EXPECT_TRUE(session.log.contains("dropping objects: [3, 5] since [" + emoji(2) + "] disconnected"));
    // C drops them by itself too; nothing is sent for it.
    EXPECT_EQ(session.device(C).ownerOf(3), SynchronizedObjectOwner::none());
    session.settle();
    EXPECT_TRUE(session.sentOf<Message::StopOwnership>(A).empty());

    // Someone who owned nothing leaving changes nothing and logs nothing.
    session.log.sink().clear();
    // The count stays at the one call from B's departure; the log was emptied so that its earlier
    // line cannot be found again.
    a.synchronizer->dropObjects({participantFromId(42)});
    EXPECT_EQ(a.listener->calls.size(), 1u);
    EXPECT_FALSE(session.log.contains("dropping objects"));
}

TEST_F(PickupSynchronizer3, DisabledObjectIsForgottenSilently) {
    session.enableEverywhere(7);
    ownByB(7);
    auto& c = session.device(C);
    c.listener->calls.clear();
    // Object 7 is owned by B at this moment. Even so the listener hears neither a stop nor a
    // cancellation, and the record is gone at once.
    c.synchronizer->disableSynchronization(7);
    EXPECT_EQ(c.synchronizer->record(7), nullptr);
    EXPECT_TRUE(c.listener->calls.empty());

    session.inject(C, update({moveTo(7, glm::vec3(1, 0, 0))}), arbitrator);
    c.synchronizer->tick(2.0);
    EXPECT_EQ(c.object(7).writes, 0);
    EXPECT_TRUE(
        session.log.contains("refused update transform since object is not enabled for synchronization : 7"));
    EXPECT_EQ(c.listener->lastUpdated, Ids{});
}

TEST_F(PickupSynchronizer3, SerializeAndDeserializeRestoreOwnership) {
    for (std::int64_t id : {3, 4, 5})
        session.enableEverywhere(id);
    session.device(B).synchronizer->requestStartOwnership({3});
    session.device(C).synchronizer->requestStartOwnership({4});
    session.settle();
    auto& a = session.device(A);
    // Free objects are saved as well, in the order of their ids: 3 owned by B, 4 owned by C and 5
    // without an owner.
    const auto saved = a.synchronizer->serialize();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], (SynchronizedObjectDescription{3, ownedBy(2)}));
    EXPECT_EQ(saved[2], (SynchronizedObjectDescription{5, SynchronizedObjectOwner::none()}));

    a.listener->calls.clear();
    // An empty list is a valid state in which nothing is owned. It cancels 3 and 4 but leaves all
    // three objects registered, and 5 is not mentioned because it had no owner.
    a.synchronizer->deserialize({});
    EXPECT_EQ(a.listener->calls, std::vector<std::string>{"cancelled [3, 4]"});
    for (std::int64_t id : {3, 4, 5})
        EXPECT_EQ(a.ownerOf(id), SynchronizedObjectOwner::none());

    // Gives A an object that is free in the saved state, so that the next restore has something to
    // cancel as well as something to start.
    a.synchronizer->requestStartOwnership({5});
    session.settle();
    a.listener->calls.clear();
    auto withUnknown = saved;
    withUnknown.push_back(SynchronizedObjectDescription{99, ownedBy(2)});
    a.synchronizer->deserialize(withUnknown);
    // The cancellation comes before the starts. Objects 3 and 4 have different owners but are
    // announced in a single call, and the unknown 99 appears in neither.
    EXPECT_EQ(a.listener->calls, (std::vector<std::string>{"cancelled [5]", "started [3, 4]"}));
    EXPECT_EQ(a.synchronizer->serialize(), saved);
    EXPECT_TRUE(
        session.log.contains("skipping deserialize object 99 since it's not enabled for synchronization"));
    // Restoring ownership is local.
    session.settle();
    // A has 5 as free again while B still has A as its owner, which shows that a restore sends
    // nothing. The other devices need to restore the same state themselves.
    EXPECT_EQ(session.device(B).ownerOf(5), ownedBy(1));
}

TEST(PickupSynchronizer, SendsOutliveTheSynchronizerAndItsSubscriptionEndsWithIt) {
    SimulatedSession session(2);
    session.enableEverywhere(7);
    // A weak pointer, so that the test itself does not keep the synchronizer alive.
    std::weak_ptr<NetworkedPickupSynchronizer> weak = session.device(B).synchronizer;
    session.device(B).synchronizer->requestStartOwnership({7});
    // The request has been made but not yet delivered. If the pending send held a strong
    // reference, the pointer would not expire here.
    session.device(B).synchronizer.reset();
    EXPECT_TRUE(weak.expired());
    // The request still arrives and is granted, so the send does not depend on the object that
    // began it.
    session.settle();
    EXPECT_EQ(session.arbitrator().ownerOf(7), ownedBy(2));
    // Signals a departure on B's transport with the synchronizer gone. A subscription that
    // outlived it would run a handler on a destroyed object.
    session.device(B).transport->left.send(std::vector<NetworkParticipant>{participantFromId(1)});
}

// ----- Over a match's network -----

// The synchroniser's messages travel in the network's envelope and come back from the local
// participant, who arbitrates a single-player match.
TEST(PickupSynchronizer, TravelsInTheNetworksEnvelope) {
    host::TestMainLoop loop;
    auto network = std::make_shared<SingleplayerNetwork<nettest::NetTestGame>>();
    auto synchronizer =
        makeNetworkedPickupSynchronizer<nettest::NetTestGame>(network, network->localParticipant());
    // Without registration the request would be refused, because the arbitrator grants ownership
    // of registered objects only.
    synchronizer->enableSynchronization(7, std::make_shared<TestObject>());
    synchronizer->requestStartOwnership({7});

    loop.run([network, synchronizer]() -> host::Task<void> {
        auto events = network->stream()->events();
        // The request was sent before the loop ran, so the stream already holds it when the
        // consumer arrives.
        auto incoming = co_await events.next();
        using Envelope = NetworkMessage<nettest::NetTestGame>;
        // std::get throws if the envelope carries another kind of message, which would fail the
        // test.
        const auto& pickup = std::get<Envelope::PickupSynchronization>(incoming->message.type)._0;
        EXPECT_TRUE(std::holds_alternative<Message::RequestStartOwnership>(pickup.value));
        // Nothing routes the message here by itself, so the test passes it on, with the sender the
        // network reported. Request and decision thus pass through the same synchronizer.
        synchronizer->handle(pickup, incoming->sender);
    });
    EXPECT_EQ(synchronizer->record(7)->owner,
              SynchronizedObjectOwner::participant(network->localParticipant()));
}
