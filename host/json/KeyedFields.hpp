#pragma once

#include "host/json/Decoder.hpp"
#include "host/json/Encoder.hpp"

#include <string_view>
#include <tuple>

namespace host {

// One member of a record and the key it is coded under.
template <class Record, class Value> struct KeyedField {
    std::string_view key;
    Value Record::*member;
};

template <class Record, class Value>
constexpr KeyedField<Record, Value> keyedField(std::string_view key, Value Record::*member) {
    return {key, member};
}

// A record coded as one object of the listed members, for the records HOST_CODABLE does not
// serve: keys that differ from the member names, or a record that checks its values after
// reading them. One list serves both ways, so every key is written and read alike. Members are
// read in the listed order (the first failing one is the one reported) straight into the record;
// a caller that must keep the record whole on a failure reads into a copy.
template <class Record, class... Values> class KeyedFields {
public:
    constexpr explicit KeyedFields(KeyedField<Record, Values>... fields) : fields_(fields...) {}

    void encode(Encoder& encoder, const Record& record) const {
        auto keyed = encoder.keyed();
        std::apply([&](const auto&... field) { (keyed.encode(field.key, record.*field.member), ...); },
                   fields_);
    }

    void decode(const Decoder& decoder, Record& record) const {
        const auto keyed = decoder.keyed();
        std::apply([&](const auto&... field) { (keyed.decode(field.key, record.*field.member), ...); },
                   fields_);
    }

private:
    std::tuple<KeyedField<Record, Values>...> fields_;
};

} // namespace host
