/*
 * Codes the restart origin as a bare case key, and draws and hashes session identifiers.
 */
#include "platform/contract/NetworkMessage.hpp"

#include <limits>
#include <random>

namespace platform {

void encodeCoded(host::Encoder& encoder, const FullStateUpdateOrigin&) {
    host::encodeCaseKey(encoder, "restart").keyed();
}

void decodeCoded(const host::Decoder& decoder, FullStateUpdateOrigin&) {
    static constexpr std::array<std::string_view, 1> cases = {"restart"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "FullStateUpdateOrigin");
    // The origin has no field to fill; this only opens the payload that the encoder writes empty.
    host::caseDecoder(decoder, cases[index]).keyed();
}

NetworkSessionId NetworkSessionId::random() {
    // One device per thread, made on that thread's first call, so threads share no generator
    // state.
    static thread_local std::random_device device;
    // Both bounds are inclusive, hence the minus one to leave out the largest value.
    std::uniform_int_distribution<std::int64_t> distribution(std::numeric_limits<std::int64_t>::min(),
                                                             std::numeric_limits<std::int64_t>::max() - 1);
    return {Number{distribution(device)}};
}

} // namespace platform

std::size_t
std::hash<platform::NetworkSessionId>::operator()(const platform::NetworkSessionId& id) const noexcept {
    std::size_t seed = std::hash<std::size_t>{}(id.value.index());
    const std::size_t payload =
        std::visit([](const auto& c) { return std::hash<std::decay_t<decltype(c._0)>>{}(c._0); }, id.value);
    // The shifts make the index and the payload count differently; a plain exclusive or would
    // treat them alike.
    return seed ^ (payload + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
