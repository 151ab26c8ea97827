// What a group session receives from the NATS server: record batches and presence messages,
// and the subjects they arrive on.
#include "fuzz/FuzzSupport.hpp"
#include "host/session/NatsSessionWire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    const auto input = fuzz::bytes(data, size);
    (void)host::decodeNatsRecord(input);
    (void)host::decodeNatsPresence(input);
    (void)host::natsSubjectSender(std::string(fuzz::text(data, size)), "playden.s", "ABCD");
    return 0;
}
