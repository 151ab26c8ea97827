/*
 * Checks that the provider sends one pose per tick to those subscribed at that moment, and that
 * the pose is the followed entity's world transform, or the identity when there is none.
 */
#include "platform/input/DevicePoseProvider.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DevicePoseProviderTests, PublishesEveryFrameWithoutReplaying) {
    EntityDevicePoseProvider provider;
    EXPECT_FALSE(provider.isFollowingEntity());
    EXPECT_EQ(provider.currentDevicePose(), host::Transform{});

    std::vector<host::Transform> received;
    provider.tick(0.016); // before anyone listens: lost
    auto subscription =
        provider.devicePosePublisher().sink([&](const host::Transform& t) { received.push_back(t); });
    // The tick before the subscription must leave no trace, so the two ticks below account for
    // both received poses.
    EXPECT_TRUE(received.empty()) << "nothing is replayed";
    provider.tick(0.016);
    provider.tick(0.016);
    ASSERT_EQ(received.size(), 2u) << "also when nothing changed";
    EXPECT_EQ(received[0], host::Transform{}) << "the identity while nothing is followed";

    auto parent = host::Entity::make("parent");
    auto head = host::Entity::make("head");
    parent->addChild(head);
    parent->setPosition(host::Vec3(1, 0, 0));
    head->setPosition(host::Vec3(0, 1.5f, 0));
    // The head sits at (0, 1.5, 0) inside a parent at (1, 0, 0), so a local pose would lack the x
    // of 1.
    provider.activeEntity = head;
    EXPECT_TRUE(provider.isFollowingEntity());
    provider.tick(0.016);
    EXPECT_EQ(received.back().translation, host::Vec3(1, 1.5f, 0)) << "the world transform";
}

} // namespace
