#include "host/json/Decoder.hpp"

#include <cmath>

namespace host {

namespace {

std::string expectedButFound(std::string_view type, const CodingValue& value) {
    return "Expected to decode " + std::string(type) + " but found " + std::string(value.kindDescription()) +
           " instead.";
}

std::string doesNotFit(const CodingValue& value, std::string_view type) {
    return "Parsed JSON number <" + value.numberText() + "> does not fit in " + std::string(type) + ".";
}

} // namespace

KeyedDecodingContainer Decoder::keyed() const {
    return keyed(keySetName_);
}

KeyedDecodingContainer Decoder::keyed(std::string keySetName) const {
    if (value_->isNull()) {
        throw DecodingError::valueNotFound("Dictionary<String, Any>", codingPath(),
                                           "Cannot get keyed decoding container -- found null value instead");
    }
    if (value_->kind() != CodingValue::Kind::object) {
        throwTypeMismatch("Dictionary<String, Any>", expectedButFound("Dictionary<String, Any>", *value_));
    }
    return KeyedDecodingContainer(*value_, path_, options_, std::move(keySetName));
}

UnkeyedDecodingContainer Decoder::unkeyed() const {
    if (value_->isNull()) {
        throw DecodingError::valueNotFound(
            "Array<Any>", codingPath(), "Cannot get unkeyed decoding container -- found null value instead");
    }
    if (value_->kind() != CodingValue::Kind::array) {
        throwTypeMismatch("Array<Any>", expectedButFound("Array<Any>", *value_));
    }
    return UnkeyedDecodingContainer(*value_, path_, options_);
}

void Decoder::throwDataCorrupted(std::string description) const {
    throw DecodingError::dataCorrupted(codingPath(), std::move(description));
}

void Decoder::throwTypeMismatch(std::string type, std::string description) const {
    throw DecodingError::typeMismatch(std::move(type), codingPath(), std::move(description));
}

void Decoder::throwUnexpectedValue(std::string_view type) const {
    if (value_->isNull()) {
        throw DecodingError::valueNotFound(std::string(type), codingPath(),
                                           "Cannot get value of type " + std::string(type) +
                                               " -- found null value instead");
    }
    throwTypeMismatch(std::string(type), expectedButFound(type, *value_));
}

bool Decoder::readBool() const {
    if (value_->kind() != CodingValue::Kind::boolean) {
        throwUnexpectedValue("Bool");
    }
    return value_->boolValue();
}

std::string Decoder::readString() const {
    if (value_->kind() != CodingValue::Kind::string) {
        throwUnexpectedValue("String");
    }
    return value_->stringValue();
}

Bytes Decoder::readData() const {
    if (value_->kind() == CodingValue::Kind::data) {
        return value_->dataValue();
    }
    if (value_->kind() != CodingValue::Kind::string) {
        throwUnexpectedValue("Data");
    }
    auto bytes = base64Decode(value_->stringValue());
    if (!bytes) {
        throwDataCorrupted("Encountered Data is not valid Base64.");
    }
    return std::move(*bytes);
}

Date Decoder::readDate() const {
    if (value_->kind() == CodingValue::Kind::date) {
        return value_->dateValue();
    }
    if (!value_->isNumber()) {
        throwUnexpectedValue("Date");
    }
    double number = readReal("Double");
    return options_.dateCoding == DateCoding::millisecondsSince1970 ? Date::fromUnixMilliseconds(number)
                                                                    : Date{number};
}

double Decoder::readReal(std::string_view typeName, int bits) const {
    double result = 0;
    switch (value_->kind()) {
    case CodingValue::Kind::real:
        result = value_->realValue();
        break;
    case CodingValue::Kind::signedInteger:
        result = static_cast<double>(value_->signedValue());
        break;
    case CodingValue::Kind::unsignedInteger:
        result = static_cast<double>(value_->unsignedValue());
        break;
    default:
        throwUnexpectedValue(typeName);
    }
    if (bits == 32 && std::isfinite(result) && std::fabs(result) > std::numeric_limits<float>::max()) {
        throwDataCorrupted(doesNotFit(*value_, typeName));
    }
    return result;
}

std::int64_t Decoder::readSigned(std::string_view typeName, std::int64_t min, std::int64_t max) const {
    switch (value_->kind()) {
    case CodingValue::Kind::signedInteger: {
        auto v = value_->signedValue();
        if (v < min || v > max) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return v;
    }
    case CodingValue::Kind::unsignedInteger: {
        auto v = value_->unsignedValue();
        if (max < 0 || v > static_cast<std::uint64_t>(max)) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return static_cast<std::int64_t>(v);
    }
    case CodingValue::Kind::real: {
        double d = value_->realValue();
        // 2^63 is the first double past the signed range; the bounds check avoids undefined casts.
        if (!(d == std::trunc(d)) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        auto v = static_cast<std::int64_t>(d);
        if (v < min || v > max) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return v;
    }
    default:
        throwUnexpectedValue(typeName);
    }
}

std::uint64_t Decoder::readUnsigned(std::string_view typeName, std::uint64_t max) const {
    switch (value_->kind()) {
    case CodingValue::Kind::signedInteger: {
        auto v = value_->signedValue();
        if (v < 0 || static_cast<std::uint64_t>(v) > max) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return static_cast<std::uint64_t>(v);
    }
    case CodingValue::Kind::unsignedInteger: {
        auto v = value_->unsignedValue();
        if (v > max) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return v;
    }
    case CodingValue::Kind::real: {
        double d = value_->realValue();
        if (!(d == std::trunc(d)) || d < 0 || d >= 18446744073709551616.0) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        auto v = static_cast<std::uint64_t>(d);
        if (v > max) {
            throwDataCorrupted(doesNotFit(*value_, typeName));
        }
        return v;
    }
    default:
        throwUnexpectedValue(typeName);
    }
}

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(object_->size());
    for (std::size_t i = 0; i < object_->size(); ++i) {
        keys.push_back(object_->keyAt(i));
    }
    return keys;
}

Decoder KeyedDecodingContainer::decoderFor(std::string_view key) const {
    const CodingValue* value = object_->find(key);
    if (value == nullptr) {
        throwKeyNotFound(key);
    }
    return Decoder(*value, childPath(key), options_);
}

void KeyedDecodingContainer::throwKeyNotFound(std::string_view key) const {
    std::string k(key);
    throw DecodingError::keyNotFound(CodingKey::named(k), codingPath(),
                                     "No value associated with key " + keySetName_ + "(stringValue: \"" + k +
                                         "\", intValue: nil) (\"" + k + "\").");
}

void KeyedDecodingContainer::throwDataCorrupted(std::string_view key, std::string description) const {
    throw DecodingError::dataCorrupted(CodingPathNode::path(path_, CodingKey::named(std::string(key))),
                                       std::move(description));
}

bool UnkeyedDecodingContainer::decodeNil() {
    if (!isAtEnd() && array_->element(index_).isNull()) {
        ++index_;
        return true;
    }
    return false;
}

Decoder UnkeyedDecodingContainer::nextDecoder() {
    auto key = CodingKey::index(static_cast<int>(index_));
    if (isAtEnd()) {
        throw DecodingError::valueNotFound("", CodingPathNode::path(path_, key),
                                           "Unkeyed container is at end.");
    }
    const CodingValue& element = array_->element(index_);
    ++index_;
    return Decoder(element, CodingPathNode::appending(path_, std::move(key)), options_);
}

} // namespace host
