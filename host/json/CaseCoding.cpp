/*
 * Supports the tagged form of enumerations: one function names a case's key set, the other finds
 * which case an object holds.
 */
#include "host/json/CaseCoding.hpp"

namespace host {

std::string caseKeySetName(std::string_view caseName) {
    std::string name(caseName);
    // Changes ASCII lower-case letters only; an empty name gives plain "CodingKeys".
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name + "CodingKeys";
}

std::size_t decodeCaseIndex(const Decoder& decoder, const std::string_view* caseNames, std::size_t caseCount,
                            std::string_view typeName) {
    auto container = decoder.keyed();
    const CodingValue& object = decoder.value();
    std::size_t found = caseCount;
    std::size_t count = 0;
    for (std::size_t i = 0; i < caseCount; ++i) {
        if (object.find(caseNames[i]) != nullptr) {
            found = i;
            ++count;
        }
    }
    // Refuses both no known case and several, so found is a valid index when returned.
    if (count != 1) {
        decoder.throwTypeMismatch(std::string(typeName), std::string(invalidNumberOfKeys));
    }
    return found;
}

} // namespace host
