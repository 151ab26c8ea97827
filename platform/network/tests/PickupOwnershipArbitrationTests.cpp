/*
 * Exercises the protocol by which devices agree on who owns an object. A device asks, the
 * arbitrator decides and applies its decision to itself, then announces it to the others, who
 * change their own records when the announcement arrives. Requests made through a synchronizer
 * need settle before their result can be seen, while inject places a message on one device at once
 * and so can show a wrong sender or a wrong receiver. The tests compare owners, listener calls,
 * sent messages and log lines, since a refusal shows mostly in what did not change.
 */
#include "platform/network/tests/PickupTestSession.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::pickuptest;

namespace {

class PickupOwnership : public ::testing::Test {
protected:
    // Device A is participant 1 and arbitrates; B and C are participants 2 and 3.
    SimulatedSession session{3};
};

} // namespace

TEST_F(PickupOwnership, GrantedRequestIsAnnouncedToEveryOtherDevice) {
    session.enableEverywhere(7);
    session.device(B).synchronizer->requestStartOwnership({7});
    // Nothing changes on the asker until the arbitrator's decision reaches it.
    EXPECT_EQ(session.device(B).ownerOf(7), SynchronizedObjectOwner::none());

    session.settle();

    for (std::size_t d : {A, B, C}) {
        EXPECT_EQ(session.device(d).ownerOf(7), ownedBy(2)) << "device " << d;
        EXPECT_EQ(session.device(d).listener->calls, std::vector<std::string>{"started [7]"})
            << "device " << d;
    }
    auto requests = session.sentOf<Message::RequestStartOwnership>(B);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].recipients, std::vector<NetworkParticipant>{participantFromId(1)});
    auto announcements = session.sentOf<Message::StartOwnership>(A);
    ASSERT_EQ(announcements.size(), 1u);
    // The arbitrator leaves itself out, as it has already applied its decision. Its listener must
    // therefore be called directly, once, just like those of the receivers.
    EXPECT_EQ(announcements[0].recipients,
              (std::vector<NetworkParticipant>{participantFromId(2), participantFromId(3)}));
    EXPECT_TRUE(session.log.contains("sending request start ownership for [7] by " + emoji(2)));
    EXPECT_TRUE(session.log.contains("start owning " + emoji(2) + ": [7]"));
    EXPECT_TRUE(session.log.contains("started ownership " + emoji(2) + ": [7]"));
}

TEST_F(PickupOwnership, ArbitratorsOwnRequestIsAnnouncedToTheOthers) {
    session.enableEverywhere(7);
    session.arbitrator().synchronizer->requestStartOwnership({7});
    session.settle();
    for (std::size_t d : {A, B, C})
        EXPECT_EQ(session.device(d).ownerOf(7), ownedBy(1));
    // Announced to B and C. The arbitrator's own request takes the same path of decision and
    // announcement as anyone else's.
    EXPECT_EQ(session.sentOf<Message::StartOwnership>(A).at(0).recipients.size(), 2u);
}

TEST_F(PickupOwnership, FirstOfTwoConflictingRequestsWins) {
    session.enableEverywhere(7);
    // B's request is made first and so reaches the arbitrator first. By the time C's is examined
    // the object has an owner.
    session.device(B).synchronizer->requestStartOwnership({7});
    session.device(C).synchronizer->requestStartOwnership({7});
    session.settle();

    for (std::size_t d : {A, B, C})
        EXPECT_EQ(session.device(d).ownerOf(7), ownedBy(2));
    // A refusal leaves two log lines: one for the object that blocked it and one for the request
    // as a whole.
    EXPECT_TRUE(session.log.contains("refused start ownership request of 7 by " + emoji(3) +
                                     " since object is already owned by " + emoji(2)));
    EXPECT_TRUE(session.log.contains("refused start ownership request of [7] by " + emoji(3) +
                                     " since all objects are not available to ownership"));
    // The loser hears of the object through the winner's announcement.
    EXPECT_EQ(session.device(C).listener->calls, std::vector<std::string>{"started [7]"});
    // The refusal is not sent to the loser. The single announcement is the one for B.
    EXPECT_EQ(session.sentOf<Message::StartOwnership>(A).size(), 1u);
}

TEST_F(PickupOwnership, RequestIsGrantedOrRefusedAsAWhole) {
    session.enableEverywhere(3);
    session.enableEverywhere(4);
    session.device(C).synchronizer->requestStartOwnership({4});
    session.settle();
    // Object 3 is free but 4 belongs to C. Granting the free part would leave B holding 3, so the
    // check covers the whole list before any owner is changed.
    session.device(B).synchronizer->requestStartOwnership({3, 4});
    session.settle();
    for (std::size_t d : {A, B, C}) {
        EXPECT_EQ(session.device(d).ownerOf(3), SynchronizedObjectOwner::none());
        EXPECT_EQ(session.device(d).ownerOf(4), ownedBy(3));
    }
}

// An object counts as available to its present owner, so a repeated request is no conflict. It is
// not filtered out either: the listeners are called and the announcement is sent a second time.
TEST_F(PickupOwnership, OwnerAskingAgainIsGrantedAgain) {
    session.enableEverywhere(7);
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    EXPECT_EQ(session.arbitrator().ownerOf(7), ownedBy(2));
    EXPECT_EQ(session.arbitrator().listener->calls, (std::vector<std::string>{"started [7]", "started [7]"}));
    EXPECT_EQ(session.sentOf<Message::StartOwnership>(A).size(), 2u);
}

TEST_F(PickupOwnership, StopRequests) {
    session.enableEverywhere(7);
    session.enableEverywhere(8);

    // A stop for a free object is granted and announced.
    session.device(B).synchronizer->requestStopOwnership({8});
    session.settle();
    EXPECT_EQ(session.device(C).listener->calls, std::vector<std::string>{"stopped [8]"});
    EXPECT_EQ(session.sentOf<Message::StopOwnership>(A).size(), 1u);
    EXPECT_TRUE(session.log.contains("stopped ownership " + emoji(2) + ": [8]"));
    EXPECT_TRUE(session.log.contains("stopped ownership: [8]"));

    // A stop by someone who does not own the object is refused.
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    // C's stop reaches the arbitrator while B owns 7, and the count of announcements stays at the
    // one for object 8.
    session.device(C).synchronizer->requestStopOwnership({7});
    session.settle();
    EXPECT_EQ(session.arbitrator().ownerOf(7), ownedBy(2));
    EXPECT_TRUE(session.log.contains("refused stop ownership request of 7 by " + emoji(3) +
                                     " since object is owned by " + emoji(2)));
    EXPECT_EQ(session.sentOf<Message::StopOwnership>(A).size(), 1u);

    // The owner's stop frees it everywhere.
    session.device(B).synchronizer->requestStopOwnership({7});
    session.settle();
    for (std::size_t d : {A, B, C})
        EXPECT_EQ(session.device(d).ownerOf(7), SynchronizedObjectOwner::none());
}

// When ownership ends, the followers finish at the last position they were told of, whatever stage
// their animation has reached. The former owner keeps its object where it left it.
TEST_F(PickupOwnership, StopSnapsOthersToTheLastReportButLeavesTheOwnersObject) {
    session.enableEverywhere(7);
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();

    // This position is reported to the others; the one set further down is not.
    session.device(B).object(7).p = glm::vec3(1, 2, 3);
    for (int i = 0; i < 20; ++i)
        session.tickAll(1.0 / 60.0); // the 20th frame reports
    session.settle();
    session.tickAll(0.1); // others are on their way, not there yet
    EXPECT_NE(session.device(C).object(7).p, glm::vec3(1, 2, 3));

    // Moved after the last report, with just 0.1 of new frame time on the send timer, so the
    // others do not learn of (5, 5, 5).
    session.device(B).object(7).p = glm::vec3(5, 5, 5);
    session.device(B).synchronizer->requestStopOwnership({7});
    session.settle();

    // A and C jump from the middle of their motion to (1, 2, 3). B stays at (5, 5, 5), so the
    // devices differ after the stop.
    EXPECT_EQ(session.device(A).object(7).p, glm::vec3(1, 2, 3));
    EXPECT_EQ(session.device(C).object(7).p, glm::vec3(1, 2, 3));
    EXPECT_EQ(session.device(B).object(7).p, glm::vec3(5, 5, 5));
    for (std::size_t d : {A, B, C})
        EXPECT_EQ(session.device(d).listener->calls.back(), "stopped [7]");
}

// With no object in the list there is none that could block the request, so it is granted and
// announced like any other. Listeners must cope with an empty list.
TEST_F(PickupOwnership, EmptyRequestsAreGrantedWithNothingChanged) {
    session.enableEverywhere(7);
    session.device(B).synchronizer->requestStartOwnership({});
    session.device(B).synchronizer->requestStopOwnership({});
    session.settle();
    EXPECT_EQ(session.device(C).listener->calls, (std::vector<std::string>{"started []", "stopped []"}));
    EXPECT_EQ(session.device(C).ownerOf(7), SynchronizedObjectOwner::none());
    EXPECT_EQ(session.sentOf<Message::StartOwnership>(A).size(), 1u);
    EXPECT_EQ(session.sentOf<Message::StopOwnership>(A).size(), 1u);
}

TEST_F(PickupOwnership, DeviceThatIsNotTheArbitratorIgnoresRequests) {
    session.enableEverywhere(7);
    // Sender and named participant agree and the object is free, so the arbitrator would grant
    // this. It is ignored because B does not arbitrate.
    session.inject(B, Message{Message::RequestStartOwnership{{7}, participantFromId(3)}},
                   participantFromId(3));
    session.inject(B, Message{Message::RequestStopOwnership{{7}, participantFromId(3)}},
                   participantFromId(3));
    session.settle();
    EXPECT_TRUE(session.log.contains("ignoring start ownership request since not arbitrator"));
    EXPECT_TRUE(session.log.contains("ignoring stop ownership request since not arbitrator"));
    EXPECT_EQ(session.device(B).ownerOf(7), SynchronizedObjectOwner::none());
    // B neither answers nor passes the request on to the arbitrator.
    EXPECT_TRUE(session.sent.empty());
}

TEST_F(PickupOwnership, RequestOnBehalfOfAnotherParticipantIsRefused) {
    session.enableEverywhere(7);
    // C asks for B's ownership of a free object.
    session.inject(A, Message{Message::RequestStartOwnership{{7}, participantFromId(2)}},
                   participantFromId(3));
    session.settle();
    EXPECT_EQ(session.arbitrator().ownerOf(7), SynchronizedObjectOwner::none());
    EXPECT_TRUE(
        session.log.contains("refused start ownership request by " + emoji(3) + " on behalf of " + emoji(2)));

    // C gives back, in B's name, what B holds.
    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    // B really owns 7, so a check of the named participant against the owner would pass. The
    // sender has to be compared as well, or C could take the object out of B's hands.
    session.inject(A, Message{Message::RequestStopOwnership{{7}, participantFromId(2)}},
                   participantFromId(3));
    session.settle();
    for (std::size_t d : {A, B, C})
        EXPECT_EQ(session.device(d).ownerOf(7), ownedBy(2));
    EXPECT_TRUE(
        session.log.contains("refused stop ownership request by " + emoji(3) + " on behalf of " + emoji(2)));
    EXPECT_TRUE(session.sentOf<Message::StopOwnership>(A).empty());
}

TEST_F(PickupOwnership, AnnouncementsCountOnlyFromTheArbitrator) {
    session.enableEverywhere(7);
    // Participant 2 names itself as the new owner, which would be in order for a request. An
    // announcement counts by its sender, who must be the arbitrator.
    session.inject(C, Message{Message::StartOwnership{{7}, participantFromId(2)}}, participantFromId(2));
    EXPECT_EQ(session.device(C).ownerOf(7), SynchronizedObjectOwner::none());
    EXPECT_TRUE(
        session.log.contains("refused start ownership from " + emoji(2) + " since it is not the arbitrator"));

    session.device(C).synchronizer->requestStartOwnership({7});
    session.settle();
    // A stop announcement carries no participant, just the ids, so the sender is the one thing C
    // can judge it by. C really owns 7 here, which makes a wrongly accepted stop visible.
    session.inject(C, Message{Message::StopOwnership{{7}}}, participantFromId(2));
    EXPECT_EQ(session.device(C).ownerOf(7), ownedBy(3));
    EXPECT_TRUE(
        session.log.contains("refused stop ownership from " + emoji(2) + " since it is not the arbitrator"));
    // The single call comes from C's own granted request; neither refused announcement reached the
    // listener.
    EXPECT_EQ(session.device(C).listener->calls, std::vector<std::string>{"started [7]"});
}

TEST_F(PickupOwnership, MessagesNamingUnregisteredObjectsAreRefusedAsAWhole) {
    session.enableEverywhere(7);
    const auto arbitrator = participantFromId(1);

    // Comes from the arbitrator and names a free object first, so the unknown 99 is the sole
    // reason to refuse. Object 7 must stay free even though it stands before 99 in the list.
    session.inject(B, Message{Message::StartOwnership{{7, 99}, participantFromId(3)}}, arbitrator);
    EXPECT_EQ(session.device(B).ownerOf(7), SynchronizedObjectOwner::none());
    EXPECT_TRUE(session.log.contains(
        "refused start ownership since object is not enabled for for synchronization : 99"));
    EXPECT_TRUE(session.log.contains("refused start ownership of [7, 99] by " + emoji(3) +
                                     " since all objects are not available to ownership"));

    // The same list as a request: now the arbitrator refuses it, and 7 stays free there too.
    session.device(B).synchronizer->requestStartOwnership({7, 99});
    session.settle();
    EXPECT_EQ(session.arbitrator().ownerOf(7), SynchronizedObjectOwner::none());
    EXPECT_TRUE(session.log.contains("refused start ownership request of [7, 99] by " + emoji(2) +
                                     " since all objects are not available to ownership"));

    session.device(B).synchronizer->requestStartOwnership({7});
    session.settle();
    // B owns 7, so accepting the valid half of this stop would show as a lost owner.
    session.inject(B, Message{Message::StopOwnership{{7, 99}}}, arbitrator);
    EXPECT_EQ(session.device(B).ownerOf(7), ownedBy(2));
    EXPECT_TRUE(session.log.contains("refused stop ownership of [7, 99]"));
}
