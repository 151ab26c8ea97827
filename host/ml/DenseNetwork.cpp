/*
 * Reads, writes and runs a stack of dense layers. Loading goes from the file's bytes through
 * parse, which checks the checksum before it believes any header field and then fills the layers
 * in the order serialize wrote them. parse and serialize mirror each other, so a change of layout
 * has to be made in both. Evaluation reads the layers without changing them and keeps its working
 * buffers local to the call.
 */
#include "host/ml/DenseNetwork.hpp"

#include "host/ml/ModelFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host {

namespace {

// Written by serialize and the one version parse accepts, so files with another number are
// refused.
constexpr std::uint32_t formatVersion = 1;
// Bounds that keep a corrupt header from asking for absurd allocations.
constexpr std::uint32_t maxUnits = 1u << 16;
constexpr std::uint32_t maxLayers = 64;

// Each step is reversible for a given byte (an xor, then a multiplication by an odd number modulo
// 2^32), so changing one byte of a file always changes the result.
std::uint32_t fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261u;
    for (auto byte : bytes) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putF32(std::vector<std::uint8_t>& out, float value) {
    std::uint32_t bits = 0;
    // Copies the bit pattern; a cast would convert the number, turning 1.5f into 1 instead of
    // 0x3FC00000.
    std::memcpy(&bits, &value, sizeof bits);
    putU32(out, bits);
}

// Reads little-endian values in sequence. offset_ never passes the end, so the subtractions from
// bytes_.size() cannot wrap; a failed u32 leaves the position where it was.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool u32(std::uint32_t& value) {
        if (bytes_.size() - offset_ < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(bytes_[offset_ + static_cast<std::size_t>(i)]) << (8 * i);
        offset_ += 4;
        return true;
    }
    bool f32(float& value) {
        std::uint32_t bits = 0;
        if (!u32(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        // False means either too few bytes or a NaN or infinity; in the second case the four bytes
        // are already consumed.
        return std::isfinite(value);
    }
    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

float activate(DenseNetwork::Activation activation, float x) {
    switch (activation) {
    case DenseNetwork::Activation::linear:
        return x;
    case DenseNetwork::Activation::sigmoid:
        // For a very negative x such as -100 the exponential overflows to infinity and the
        // quotient is 0, not NaN.
        return 1.0f / (1.0f + std::exp(-x));
    case DenseNetwork::Activation::tanh:
        return std::tanh(x);
    case DenseNetwork::Activation::relu:
        return x > 0.0f ? x : 0.0f;
    }
    return x;
}

} // namespace

DenseNetwork::DenseNetwork(std::vector<Layer> layers) : layers_(std::move(layers)) {}

DenseNetwork::LoadResult DenseNetwork::load(const std::string& path) {
    std::string error;
    const auto bytes = readModelFile(path, &error);
    if (!bytes) {
        return {std::nullopt, error};
    }
    auto result = parse(*bytes);
    if (!result.network) {
        // readModelFile already names the path in its own errors, while parse knows no path, so it
        // is added here.
        result.error = path + ": " + result.error;
    }
    return result;
}

DenseNetwork::LoadResult DenseNetwork::parse(std::span<const std::uint8_t> bytes) {
    const auto fail = [](std::string why) {
        return LoadResult{std::nullopt, std::move(why)};
    };
    // 20 bytes are the magic, version, input count, layer count and checksum, 4 each. The size
    // test comes first so that memcmp and the subtractions below stay in range.
    if (bytes.size() < 20 || std::memcmp(bytes.data(), "PDNN", 4) != 0) {
        return fail("not a network weights file");
    }
    const auto body = bytes.first(bytes.size() - 4);
    Reader tail(bytes.subspan(bytes.size() - 4));
    std::uint32_t checksum = 0;
    tail.u32(checksum);
    if (fnv1a(body) != checksum) {
        return fail("checksum does not match");
    }
    Reader reader(body.subspan(4));
    std::uint32_t version = 0, inputs = 0, layerCount = 0;
    if (!reader.u32(version) || version != formatVersion)
        return fail("unsupported version");
    if (!reader.u32(inputs) || inputs == 0 || inputs > maxUnits)
        return fail("bad input count");
    if (!reader.u32(layerCount) || layerCount == 0 || layerCount > maxLayers)
        return fail("bad layer count");
    std::vector<Layer> layers(layerCount);
    // The file stores only output counts. Each layer's input count is the previous layer's output
    // count, which makes the layers chain by construction.
    std::uint32_t previous = inputs;
    for (auto& layer : layers) {
        std::uint32_t outputs = 0, activation = 0;
        if (!reader.u32(outputs) || outputs == 0 || outputs > maxUnits)
            return fail("bad layer size");
        // Must come before the cast below, since 3 (relu) is the highest Activation value.
        if (!reader.u32(activation) || activation > 3)
            return fail("unknown activation");
        layer.inputs = static_cast<int>(previous);
        layer.outputs = static_cast<int>(outputs);
        layer.activation = static_cast<Activation>(activation);
        previous = outputs;
    }
    for (auto& layer : layers) {
        const auto weightCount =
            static_cast<std::size_t>(layer.inputs) * static_cast<std::size_t>(layer.outputs);
        // Compares with the bytes really left before resizing, so a header promising huge layers
        // fails here instead of allocating. A layer of 3 inputs and 2 outputs needs 6 weights and
        // 2 biases, 32 bytes.
        if (reader.remaining() / 4 < weightCount + static_cast<std::size_t>(layer.outputs))
            return fail("file too short");
        layer.weights.resize(weightCount);
        layer.biases.resize(static_cast<std::size_t>(layer.outputs));
        for (auto& w : layer.weights)
            if (!reader.f32(w))
                return fail("weight is not a finite number");
        for (auto& b : layer.biases)
            if (!reader.f32(b))
                return fail("bias is not a finite number");
    }
    if (reader.remaining() != 0)
        return fail("trailing bytes");
    return {DenseNetwork(std::move(layers)), {}};
}

std::vector<std::uint8_t> DenseNetwork::serialize() const {
    std::vector<std::uint8_t> out{'P', 'D', 'N', 'N'};
    putU32(out, formatVersion);
    putU32(out, static_cast<std::uint32_t>(inputCount()));
    putU32(out, static_cast<std::uint32_t>(layers_.size()));
    for (const auto& layer : layers_) {
        putU32(out, static_cast<std::uint32_t>(layer.outputs));
        putU32(out, static_cast<std::uint32_t>(layer.activation));
    }
    for (const auto& layer : layers_) {
        for (auto w : layer.weights)
            putF32(out, w);
        for (auto b : layer.biases)
            putF32(out, b);
    }
    // The hash is computed before putU32 appends to out, so it covers everything but itself.
    putU32(out, fnv1a(out));
    return out;
}

bool DenseNetwork::save(const std::string& path, std::string* error) const {
    const auto bytes = serialize();
    auto temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. Until that rename, a file already
        // at path keeps its old contents.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            if (error)
                *error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        if (error)
            *error = "cannot rename into " + path + ": " + code.message();
        return false;
    }
    return true;
}

// The caller sizes both spans: inputs needs count * inputCount values and outputs room for count *
// outputCount.
void DenseNetwork::evaluate(std::span<const float> inputs, std::size_t count,
                            std::span<float> outputs) const {
    if (layers_.empty() || count == 0) {
        return;
    }
    std::size_t widest = 0;
    for (const auto& layer : layers_)
        widest = std::max(widest, static_cast<std::size_t>(layer.outputs));
    // Two buffers as wide as the widest layer serve every layer and every input, so nothing is
    // allocated inside the loops.
    std::vector<float> current(widest), next(widest);
    const auto in = static_cast<std::size_t>(inputCount());
    const auto out = static_cast<std::size_t>(outputCount());
    for (std::size_t n = 0; n < count; ++n) {
        std::span<const float> x = inputs.subspan(n * in, in);
        for (std::size_t l = 0; l < layers_.size(); ++l) {
            const auto& layer = layers_[l];
            const auto outs = static_cast<std::size_t>(layer.outputs);
            float* acc = next.data();
            // Starting from the biases overwrites what an earlier layer left in the buffer.
            std::copy(layer.biases.begin(), layer.biases.end(), acc);
            for (std::size_t i = 0; i < x.size(); ++i) {
                const float xi = x[i];
                if (xi == 0.0f)
                    continue;
                // All weights leaving input i lie together, so the inner loop walks consecutive
                // memory and a zero input skips its whole row.
                const float* row = layer.weights.data() + i * outs;
                for (std::size_t o = 0; o < outs; ++o)
                    acc[o] += xi * row[o];
            }
            for (std::size_t o = 0; o < outs; ++o)
                acc[o] = activate(layer.activation, acc[o]);
            // After the swap x views the fresh results in current, and the next layer writes to
            // the other buffer, so it does not overwrite its own input.
            std::swap(current, next);
            x = std::span<const float>(current.data(), outs);
        }
        std::copy(x.begin(), x.end(), outputs.begin() + static_cast<std::ptrdiff_t>(n * out));
    }
}

std::vector<float> DenseNetwork::evaluate(std::span<const float> input) const {
    // An empty network has an output count of 0 and gives an empty vector.
    std::vector<float> result(static_cast<std::size_t>(outputCount()));
    evaluate(input, 1, result);
    return result;
}

} // namespace host
