/*
 * Checks how a game type's default makes its network receiver from the two type aliases: the
 * instance itself when both name the same type, otherwise a new receiver built over the instance.
 */
#include "platform/contract/DefaultGameType.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

// An instance that receives for itself.
struct SelfReceivingInstance {};

struct InstanceWithReceiver {};
struct Receiver {
    explicit Receiver(std::shared_ptr<InstanceWithReceiver> instance) : instance(std::move(instance)) {}
    std::shared_ptr<InstanceWithReceiver> instance;
};

// Passes itself to its base, which can read the aliases below only once makeNetworkReceiver is
// instantiated, when this type is complete.
struct SelfReceivingGame : DefaultGameType<SelfReceivingGame> {
    using GameInstanceType = SelfReceivingInstance;
    using NetworkReceiverType = SelfReceivingInstance;
};

struct GameWithReceiver : DefaultGameType<GameWithReceiver> {
    using GameInstanceType = InstanceWithReceiver;
    using NetworkReceiverType = Receiver;
};

TEST(DefaultGameType, AnInstanceThatReceivesForItselfIsItsOwnReceiver) {
    auto instance = std::make_shared<SelfReceivingInstance>();
    const std::shared_ptr<SelfReceivingInstance> receiver = SelfReceivingGame::makeNetworkReceiver(instance);
    // Comparing shared pointers compares addresses, so a copy of the instance would fail.
    EXPECT_EQ(receiver, instance);
}

TEST(DefaultGameType, AReceiverOfItsOwnIsMadeOverTheInstance) {
    auto instance = std::make_shared<InstanceWithReceiver>();
    const std::shared_ptr<Receiver> receiver = GameWithReceiver::makeNetworkReceiver(instance);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->instance, instance);
}

} // namespace
} // namespace platform
