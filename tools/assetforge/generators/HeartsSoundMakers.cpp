// Stand-in sounds of hearts' two table effects, synthesised: the heart that cracks in two when
// the first heart of a round is played, and the moon trophy springing up and shrinking away.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/SoundShapes.hpp"

#include <cmath>

namespace tools::assetforge {

namespace {

using namespace sound;

// A crack: two bright snaps close together over a short falling swish, then two low notes a
// minor third apart, the second falling away.
const RegisterSound heartBreak("heartsBreak", [](const Params& p, Rng& rng) {
    auto out = silence(1.1);
    const double f = p.number("pitch", 1900) * rng.range(0.93, 1.07);
    strike(out, 0.0, f, 1.0, 0.01, {1.0, 2.7, 4.1}, rng);
    strike(out, rng.range(0.025, 0.04), f * 0.8, 0.7, 0.012, {1.0, 2.7}, rng);
    swish(out, 0.0, 0.18, 3800, 1200, 0.35, rng);
    const double low = semitones(p.number("note", 392.0), rng.range(-0.3, 0.3));
    tone(out, 0.08, low, 0.7, 0.45, 0.01);
    tone(out, 0.3, semitones(low, -3), 0.8, 0.35, 0.02);
    return finish(std::move(out), p.number("peak", 0.6));
});

// A shimmer gliding up or down: a cloud of soft bell tones whose pitches climb (`rise` true) or
// fall over `seconds`, over a breathy swish going the same way.
const RegisterSound moonShimmer("heartsMoonShimmer", [](const Params& p, Rng& rng) {
    const double seconds = p.number("seconds", 0.9);
    const bool rise = p.json.value("rise", true);
    auto out = silence(seconds + 0.9);
    const double base = p.number("pitch", 784.0) * rng.range(0.97, 1.03);
    const int notes = p.integer("notes", 9);
    for (int i = 0; i < notes; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(notes - 1);
        const double step = (rise ? x : 1.0 - x) * 14.0;
        tone(out, x * seconds, semitones(base, step), 0.6, 0.5 + 0.3 * rng.uniform(), 0.004);
    }
    swish(out, 0.0, seconds, rise ? 900 : 4200, rise ? 4200 : 900, 0.25, rng);
    return finish(std::move(out), p.number("peak", 0.45));
});

} // namespace

} // namespace tools::assetforge
