#include "app/FrameStatistics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

TEST(FrameStatistics, ReportsFramesTheirMeanAndSlowTimeAndTheIdleTimeOncePerPeriod) {
    std::vector<std::string> lines;
    FrameStatistics statistics(5, [&](const std::string& line) { lines.push_back(line); });
    // 98 frames of 10 ms and two of 200 ms, 25 a second, then passes that draw nothing.
    double time = 0;
    for (int i = 0; i < 100; ++i) {
        const double took = i == 50 || i == 70 ? 0.2 : 0.01;
        statistics.pass(time, time + took, 0.03, true);
        time += 0.04;
    }
    statistics.pass(time, time + 0.001, 1.0, false);
    EXPECT_TRUE(lines.empty()); // 5 s have not passed yet
    statistics.pass(time + 4, time + 4.001, 3.0, false);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines.front();
    EXPECT_NE(line.find("100 drawn"), std::string::npos) << line;
    EXPECT_NE(line.find("102 passes"), std::string::npos) << line;
    EXPECT_NE(line.find("mean 13.8 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("99th percentile 200.0 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("idle 7.0 s"), std::string::npos) << line;
    // The next period starts empty.
    EXPECT_NE(statistics.summary(time + 10).find("frames: 0 drawn"), std::string::npos);
}

} // namespace
} // namespace app
