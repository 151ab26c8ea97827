// A blur read a pair of texels at a time must blur exactly as one read per texel does.
#include "host/render/BlurTaps.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace host {
namespace {

// A row of texels read as a texture is: clamped at the ends, linearly filtered between them.
double linearRead(const std::vector<double>& row, double position) {
    const double clamped = std::clamp(position, 0.0, static_cast<double>(row.size() - 1));
    const auto left = static_cast<std::size_t>(std::floor(clamped));
    const std::size_t right = std::min(left + 1, row.size() - 1);
    const double t = clamped - static_cast<double>(left);
    return row[left] * (1.0 - t) + row[right] * t;
}

double texel(const std::vector<double>& row, long index) {
    return row[static_cast<std::size_t>(std::clamp<long>(index, 0, static_cast<long>(row.size()) - 1))];
}

TEST(BlurTaps, PairedReadsBlurAsOneReadPerTexelOfTheGaussianCutAtThreeSigmas) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 1.0);
    std::vector<double> row(300);
    for (double& v : row)
        v = value(random);
    row[150] = 40.0; // a bright point shows the kernel's shape

    struct Case {
        float sigma;
        int maxRadius;
        int radius; // the texels the blur reaches on each side
    };
    for (const Case& c : {Case{0.5f, 48, 2}, Case{1.0f, 48, 3}, Case{3.3f, 48, 10}, Case{10.0f, 48, 30},
                          Case{20.0f, 48, 48}, Case{10.0f, 8, 8}}) {
        const std::vector<BlurTap> taps = gaussianBlurTaps(c.sigma, c.maxRadius);
        EXPECT_LE(taps.size(), static_cast<std::size_t>(c.radius / 2 + 2)) << c.sigma;
        double total = 0.0;
        for (int k = -c.radius; k <= c.radius; ++k)
            total += std::exp(-0.5 * k * k / (c.sigma * c.sigma));
        for (long x = 140; x < 160; ++x) {
            double direct = 0.0;
            for (int k = -c.radius; k <= c.radius; ++k) {
                direct += texel(row, x + k) * std::exp(-0.5 * k * k / (c.sigma * c.sigma)) / total;
            }
            double paired = linearRead(row, static_cast<double>(x)) * taps[0].weight;
            for (std::size_t i = 1; i < taps.size(); ++i) {
                paired += (linearRead(row, static_cast<double>(x) + taps[i].offset) +
                           linearRead(row, static_cast<double>(x) - taps[i].offset)) *
                          taps[i].weight;
            }
            EXPECT_NEAR(paired, direct, 1e-5) << "sigma " << c.sigma << " at " << x;
        }
    }
}

} // namespace
} // namespace host
