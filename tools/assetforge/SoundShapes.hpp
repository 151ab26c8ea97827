#pragma once

// The building blocks of the synthesised stand-in sounds: a band-pass filter, struck bodies,
// filtered noise sweeps, soft tones, and the final levelling. Every maker draws its randomness
// from the entry's Rng, so the sounds are the same on every run.
#include "tools/assetforge/Generators.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools::assetforge::sound {

constexpr double tau = 6.283185307179586;
constexpr int rate = 22050;

// A resonant band-pass filter (constant peak gain), for noise that sounds like a material.
struct BandPass {
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double frequency, double q) {
        const double w = tau * frequency / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

inline std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f);
}

// Adds a damped resonance (a struck body) at `start` seconds: partials at ratios of `f`.
inline void strike(std::vector<float>& out, double start, double f, double gain, double decay,
                   const std::vector<double>& ratios, Rng& rng) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(std::min(1.5, decay * 7) * rate);
    BandPass click(std::min(f * 6, rate * 0.45), 1.2);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        for (std::size_t k = 0; k < ratios.size(); ++k)
            v += std::sin(tau * f * ratios[k] * t) * std::exp(-t / (decay / (1 + k * 0.8))) / (1 + k);
        // The contact itself: a few milliseconds of bright noise.
        v += click(rng.range(-1, 1)) * std::exp(-t / 0.004) * 1.5;
        out[begin + i] += static_cast<float>(gain * v * std::min(1.0, t * rate / 8));
    }
}

// Noise through a band-pass whose centre moves from f0 to f1, shaped by a rise and fall.
inline void swish(std::vector<float>& out, double start, double seconds, double f0, double f1, double gain,
                  Rng& rng) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(seconds * rate);
    BandPass filter(f0, 0.8);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(length);
        if (i % 64 == 0) {
            BandPass retuned(f0 + (f1 - f0) * t, 0.8);
            filter.b0 = retuned.b0;
            filter.b2 = retuned.b2;
            filter.a1 = retuned.a1;
            filter.a2 = retuned.a2;
        }
        const double envelope = std::sin(3.14159265 * t) * std::sin(3.14159265 * t);
        out[begin + i] += static_cast<float>(gain * envelope * filter(rng.range(-1, 1)) * 3);
    }
}

// A soft sine tone with a gentle attack and an exponential tail (chimes and jingles).
inline void tone(std::vector<float>& out, double start, double f, double seconds, double gain,
                 double attack = 0.01) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / (seconds / 4));
        const double v = std::sin(tau * f * t) + 0.25 * std::sin(tau * 2 * f * t) * std::exp(-t * 6);
        out[begin + i] += static_cast<float>(gain * envelope * v);
    }
}

// Scales the sound so that its peak is `peak`, with a short fade at the end.
inline Sound finish(std::vector<float> samples, double peak, bool compact = true) {
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::abs(s));
    const double scale = top > 0 ? peak / top : 0;
    const std::size_t fade = std::min<std::size_t>(samples.size(), rate / 100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * scale;
        if (i + fade >= samples.size())
            v *= static_cast<double>(samples.size() - i) / static_cast<double>(fade);
        samples[i] = static_cast<float>(v);
    }
    return {rate, std::move(samples), compact};
}

inline double semitones(double f, double n) {
    return f * std::pow(2.0, n / 12.0);
}

} // namespace tools::assetforge::sound
