#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// A dense feed-forward network: a stack of fully connected layers, each followed by an
// activation. It evaluates batches of input vectors and knows nothing of what they mean.
//
// Weights file ("PDNN" format, all values little-endian):
//   "PDNN"                      4 bytes
//   version                     u32, 1
//   input count                 u32
//   layer count                 u32
//   per layer: output count     u32
//              activation       u32 (0 linear, 1 sigmoid, 2 tanh, 3 relu)
//   per layer: weights          f32[input][output] (input-major), then biases f32[output]
//   checksum                    u32, FNV-1a over every byte before it
struct DenseNetworkLoadResult;

class DenseNetwork {
public:
    using LoadResult = DenseNetworkLoadResult;

    enum class Activation : std::uint32_t { linear = 0, sigmoid = 1, tanh = 2, relu = 3 };

    struct Layer {
        int inputs = 0;
        int outputs = 0;
        Activation activation = Activation::sigmoid;
        std::vector<float> weights; // inputs * outputs, input-major: weights[i * outputs + o]
        std::vector<float> biases;  // outputs
    };

    DenseNetwork() = default;
    // Layers must chain: each layer's inputs equal the previous layer's outputs.
    explicit DenseNetwork(std::vector<Layer> layers);

    // The weights file at the path (a std::filesystem::path converts).
    static LoadResult load(const std::string& path);
    static LoadResult parse(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> serialize() const;
    // Writes to a temporary file beside the target, then renames it into place.
    bool save(const std::string& path, std::string* error = nullptr) const;

    int inputCount() const { return layers_.empty() ? 0 : layers_.front().inputs; }
    int outputCount() const { return layers_.empty() ? 0 : layers_.back().outputs; }
    const std::vector<Layer>& layers() const { return layers_; }
    std::vector<Layer>& mutableLayers() { return layers_; }

    // Evaluates `count` inputs laid out one after another in `inputs` (count * inputCount values)
    // and writes count * outputCount values to `outputs`. Zero inputs are skipped, so sparse
    // encodings are cheap. Safe to call from several threads at once.
    void evaluate(std::span<const float> inputs, std::size_t count, std::span<float> outputs) const;
    // One input vector to its outputs.
    std::vector<float> evaluate(std::span<const float> input) const;

private:
    std::vector<Layer> layers_;
};

// The result of loading a weights file: a network, or a text saying why not.
struct DenseNetworkLoadResult {
    std::optional<DenseNetwork> network;
    std::string error;
};

} // namespace host
