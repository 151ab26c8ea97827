/*
 * Exercises QFAssetCache with plain strings as loaded values. The tests play the loader's part:
 * they request a key, then report the outcome through postSuccess or postFixFailure. Waiters
 * writes down who was told what, and the fixture numbers each processed value, so one list of
 * strings shows the order of answers and how often processing ran.
 */
#include "platform/assets/loader/QFAssetCache.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Cache = QFAssetCache<QFTextureAsset, std::string>;
const QFTextureAsset key{"file:///r/a.png"};

// Records what each waiter received, in the order they were answered.
struct Waiters {
    // Entries read "a:tex#1" for a value and "a:fileNotFound(/r/a.png)" for a failure.
    std::vector<std::string> answers;
    Cache::Completion next(const std::string& who) {
        return [this, who](QFAssetResult<std::string> result) {
            if (auto* value = std::get_if<std::string>(&result))
                answers.push_back(who + ":" + *value);
            else
                answers.push_back(who + ":" + std::get<QFAssetLoadError>(result).description());
        };
    }
};

class AssetCache : public ::testing::Test {
protected:
    // The loop and the counter are declared ahead of the cache because the cache is built with the
    // loop and its processing step increments the counter.
    host::TestMainLoop loop;
    int processed = 0;
    Cache cache{loop.loop(), "TestCache", [this](const std::string& v) {
                    return v + "#" + std::to_string(++processed);
                }};
    Waiters waiters;
};

} // namespace

TEST_F(AssetCache, ConcurrentRequestsShareOneLoadAndEachGetsItsOwnProcessedValue) {
    // True tells the caller to start the load; false means that a load is already under way or the
    // value is cached.
    EXPECT_TRUE(cache.requestAsset(key, waiters.next("a")));
    EXPECT_FALSE(cache.requestAsset(key, waiters.next("b")));
    EXPECT_FALSE(cache.requestAsset(key, waiters.next("c")));
    cache.postSuccess(key, "tex");
    // The answers are there without a turn of the loop: a fresh result reaches its waiters inside
    // postSuccess, in request order.
    EXPECT_EQ(waiters.answers, (std::vector<std::string>{"a:tex#1", "b:tex#2", "c:tex#3"}));
    EXPECT_FALSE(cache.isLoading(key));
}

TEST_F(AssetCache, ACachedValueIsAnsweredOnALaterTurn) {
    cache.requestAsset(key, waiters.next("a"));
    cache.postSuccess(key, "tex");
    EXPECT_FALSE(cache.requestAsset(key, waiters.next("b")));
    // Still one answer: the cached value must not be delivered from within requestAsset itself.
    EXPECT_EQ(waiters.answers.size(), 1u);
    loop.runUntilIdle();
    // The suffix is 2, not 1: the cache keeps the unprocessed "tex" and processes it again for
    // each waiter.
    EXPECT_EQ(waiters.answers.back(), "b:tex#2");
}

TEST_F(AssetCache, AFailureReachesEveryWaiterAndTheNextRequestLoadsAgain) {
    cache.requestAsset(key, waiters.next("a"));
    cache.requestAsset(key, waiters.next("b"));
    cache.postFixFailure(key, QFAssetLoadError(QFAssetLoadError::fileNotFound{"/r/a.png"}));
    EXPECT_EQ(waiters.answers,
              (std::vector<std::string>{"a:fileNotFound(/r/a.png)", "b:fileNotFound(/r/a.png)"}));
    // True again, because a failure is not kept as the key's result.
    EXPECT_TRUE(cache.requestAsset(key, waiters.next("c")));
}

// Every failed load is traced on its own, even where one damaged file fails many assets.
TEST_F(AssetCache, EveryFailureIsTracedOnItsOwn) {
    host::ScopedLogCapture log;
    const auto damaged =
        QFAssetLoadError(QFAssetLoadError::internalError{"/r/deck.png", "unknown image type"});
    for (const char* name : {"file:///r/card1.png", "file:///r/card2.png", "file:///r/card3.png"}) {
        const QFTextureAsset card{name};
        cache.requestAsset(card, waiters.next(name));
        cache.postFixFailure(card, damaged);
    }
    cache.requestAsset(key, waiters.next("a"));
    cache.postFixFailure(key, QFAssetLoadError(QFAssetLoadError::fileNotFound{"/r/a.png"}));

    EXPECT_EQ(waiters.answers.size(), 4u) << "every waiter still hears of its failure";
    EXPECT_EQ(host::countLogLines(log, "Unexpected error internalError(/r/deck.png"), 3u);
    // The damaged file's error mentions only deck.png, so finding card1.png shows that the
    // requested asset is logged too.
    EXPECT_EQ(host::countLogLines(log, "card1.png"), 1u);
    EXPECT_EQ(host::countLogLines(log, "Unexpected error fileNotFound(/r/a.png)"), 1u);
    // Each is a fault entry under guruMeditation naming the operation that reported it.
    for (const auto& record : log.sink().records()) {
        if (record.message.find("Unexpected error") == std::string::npos)
            continue;
        EXPECT_EQ(record.level, host::LogLevel::fault);
        EXPECT_EQ(record.category, "guruMeditation");
        EXPECT_NE(record.message.find("):postFixFailure(assetName:error:): Unexpected error"),
                  std::string::npos)
            << record.message;
    }
}

TEST_F(AssetCache, WhilePausedResultsOfRecordedLoadsAreSetAsideAndOthersAreTaken) {
    int starts = 0;
    cache.requestAsset(key, waiters.next("a"));
    // An entry here marks the load as one that can be set aside and started again; this starter
    // only counts its calls.
    cache.pausableLoads[key] = [&starts](const QFTextureAsset&, Cache&) {
        ++starts;
    };
    cache.paused = true;
    cache.postSuccess(key, "tex");
    // Success and failure are both held back: the waiter hears nothing and the key still counts as
    // loading.
    cache.postFixFailure(key, QFAssetLoadError(QFAssetLoadError::assetPreparationFailed{}));
    EXPECT_TRUE(waiters.answers.empty());
    EXPECT_TRUE(cache.isLoading(key));

    const QFTextureAsset other{"file:///r/b.png"};
    cache.requestAsset(other, waiters.next("b"));
    cache.postSuccess(other, "b");
    // The suffix 1 also shows that the "tex" set aside above never went through processing.
    EXPECT_EQ(waiters.answers, (std::vector<std::string>{"b:b#1"}));
    // Pausing alone runs no starter; that is left to resume.
    EXPECT_EQ(starts, 0);
}

TEST_F(AssetCache, ResumeRunsEachRecordedLoadOnceAndTakesResultsReportedInsideIt) {
    cache.resume(); // not paused: nothing to run
    cache.requestAsset(key, waiters.next("a"));
    int starts = 0;
    // The load answers within its own starter, as an image read on the main thread does.
    cache.pausableLoads[key] = [&starts](const QFTextureAsset& k, Cache& c) {
        ++starts;
        // This result has to be taken while resume is still running; were it set aside as during a
        // pause, "a" would get no answer.
        c.postSuccess(k, "tex");
    };
    cache.paused = true;
    // Pausing twice equals pausing once, so a single resume ends it and the starter runs once.
    cache.paused = true;
    cache.resume();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(cache.paused);
    EXPECT_EQ(waiters.answers, (std::vector<std::string>{"a:tex#1"}));
    // The record is gone afterwards, so a later pause and resume would not start this load again.
    EXPECT_TRUE(cache.pausableLoads.empty());
}

TEST_F(AssetCache, CachedValueOfAnUncachedKeyEndsTheProgramNamingTheFile) {
    // The statement runs in a child process, so the test itself survives. The text is a regular
    // expression, hence the escaped parentheses.
    EXPECT_DEATH(cache.cachedValue(key), "the asset QFTextureAsset\\(url: file:///r/a.png\\) is not cached");
}
