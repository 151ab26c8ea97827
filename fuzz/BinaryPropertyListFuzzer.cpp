// Binary property lists, the form saved sessions keep their match in: decoded, and what decodes
// is written again and must read back the same. A real that is not a number is kept as it is but
// equals nothing, itself included: a tree holding one must then write again to the same bytes.
#include "fuzz/FuzzSupport.hpp"
#include "host/json/CodingError.hpp"
#include "host/plist/BinaryPropertyList.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    host::CodingValue tree;
    try {
        tree = host::decodeBinaryPropertyList(fuzz::bytes(data, size));
    } catch (const host::DecodingError&) {
        return 0;
    }
    host::Bytes again;
    try {
        again = host::encodeBinaryPropertyList(tree);
    } catch (const host::EncodingError&) {
        return 0; // a value the writer refuses (a date that is not finite, say)
    }
    const host::CodingValue reread = host::decodeBinaryPropertyList(again);
    if (!(reread == tree) && host::encodeBinaryPropertyList(reread) != again)
        std::abort();
    return 0;
}
