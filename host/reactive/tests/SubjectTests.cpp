/*
 * Pins down the order and reach of deliveries from the subjects and from Published. Callbacks
 * append to a local list, so a single comparison checks which values came, in what order and to
 * whom. Delivery happens inside send() or the assignment itself, so no loop has to run.
 * Subscriptions are kept in named variables or in a set, since dropping the AnyCancellable would
 * end them.
 */
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/reactive/Published.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {
namespace {

TEST(SubjectTests, PassthroughDeliversToCurrentSubscribersOnly) {
    PassthroughSubject<int> subject;
    subject.send(1);
    std::vector<int> first, second;
    auto a = subject.sink([&](int value) { first.push_back(value); });
    subject.send(2);
    auto b = subject.sink([&](int value) { second.push_back(value); });
    subject.send(3);
    // The first subscriber has 2 and 3 by now and misses 4; the second joined after 2 and gets 3
    // and 4.
    a.cancel();
    subject.send(4);
    EXPECT_EQ(first, (std::vector<int>{2, 3}));
    EXPECT_EQ(second, (std::vector<int>{3, 4}));
}

TEST(SubjectTests, DestroyingTheCancellableEndsTheSubscription) {
    PassthroughSubject<Void> subject;
    int fired = 0;
    {
        std::set<AnyCancellable> subscriptions;
        subject.sink([&](const Void&) { ++fired; }).store(subscriptions);
        // The set orders by identity, so two subscriptions with the same callback code both stay
        // in it.
        subject.sink([&](const Void&) { ++fired; }).store(subscriptions);
        EXPECT_EQ(subscriptions.size(), 2u);
        subject.send();
        EXPECT_EQ(subject.subscriberCount(), 2u);
    }
    subject.send();
    // One send reached two subscribers, and the send after the block reached none.
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(SubjectTests, CompletionEndsDeliveryAndReachesLateSubscribers) {
    PassthroughSubject<int> subject;
    std::vector<std::string> events;
    auto record = [&](const Completion& completion) {
        events.push_back(completion.isFailure() ? "failed" : "finished");
    };
    auto a = subject.sink(record, [&](int value) { events.push_back(std::to_string(value)); });
    subject.send(1);
    subject.send(Completion::failed(std::make_exception_ptr(std::runtime_error("x"))));
    subject.send(2);
    auto b = subject.sink(record, [&](int value) { events.push_back(std::to_string(value)); });
    // The first "failed" goes to a at the completion, the second to b while it subscribes; the 2
    // sent in between appears nowhere.
    EXPECT_EQ(events, (std::vector<std::string>{"1", "failed", "failed"}));
}

TEST(SubjectTests, SubscriberMayCancelItselfDuringDelivery) {
    PassthroughSubject<int> subject;
    std::vector<int> seen;
    AnyCancellable self;
    // The callback may use self because a PassthroughSubject calls nothing during sink(), so self
    // is assigned before the first send. Cancelling here does not destroy the running callback, as
    // the delivery's snapshot still holds its entry.
    self = subject.sink([&](int value) {
        seen.push_back(value);
        self.cancel();
    });
    auto other = subject.sink([&](int value) { seen.push_back(value * 10); });
    subject.send(1);
    subject.send(2);
    // The 1 gives 1 and 10, since the second subscriber is still served in that delivery; the 2
    // reaches only the second and gives 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(SubjectTests, CurrentValueSubjectReplaysItsValueAndStoresBeforeSending) {
    CurrentValueSubject<std::string> subject("start");
    std::vector<std::string> seen;
    auto subscription =
        subject.sink([&](const std::string& value) { seen.push_back(value + "/" + subject.value()); });
    subject.send("next");
    EXPECT_EQ(subject.value(), "next");
    EXPECT_EQ(seen, (std::vector<std::string>{"start/start", "next/next"}));
}

TEST(SubjectTests, PublishedSendsTheNewValueBeforeStoringIt) {
    Published<int> count{1};
    std::vector<std::string> seen;
    auto subscription = count.publisher().sink(
        [&](int value) { seen.push_back(std::to_string(value) + " while " + std::to_string(count.get())); });
    count = 2;
    count = 2;
    count.modify([](int& value) { value += 5; });
    // The first entry is the replay on subscribing. The repeated 2 is delivered as well, and
    // modify() turns a copy of 2 into 7 while get() still answers 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 while 1", "2 while 1", "2 while 2", "7 while 2"}));
    EXPECT_EQ(count.get(), 7);
}

TEST(SubjectTests, MapAndFirstShapeAPublisher) {
    PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    auto subscription = subject.eraseToAnyPublisher()
                            .map([](int value) { return std::to_string(value * 2); })
                            .first()
                            .sink([&](const Completion&) { seen.push_back("end"); },
                                  [&](const std::string& value) { seen.push_back(value); });
    subject.send(4);
    subject.send(5);
    // The 4 becomes "8" and the completion follows at once; the 5 finds no subscriber.
    EXPECT_EQ(seen, (std::vector<std::string>{"8", "end"}));
    EXPECT_EQ(subject.subscriberCount(), 0u) << "first() ends its upstream subscription";
}

} // namespace
} // namespace host
