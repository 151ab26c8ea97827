#include "host/json/CodingValue.hpp"

#include <charconv>

namespace host {

CodingValue::CodingValue(const CodingValue& other)
    : kind_(other.kind_), bits_(other.bits_), bool_(other.bool_), signed_(other.signed_),
      unsigned_(other.unsigned_), real_(other.real_), string_(other.string_), data_(other.data_),
      keys_(other.keys_) {
    children_.reserve(other.children_.size());
    for (const auto& child : other.children_) {
        children_.push_back(std::make_unique<CodingValue>(*child));
    }
}

CodingValue& CodingValue::operator=(const CodingValue& other) {
    if (this != &other) {
        CodingValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Deep trees are taken apart iteratively so that destroying one cannot exhaust the stack.
CodingValue::~CodingValue() {
    std::vector<std::unique_ptr<CodingValue>> pending = std::move(children_);
    while (!pending.empty()) {
        auto node = std::move(pending.back());
        pending.pop_back();
        if (node) {
            for (auto& child : node->children_) {
                pending.push_back(std::move(child));
            }
            node->children_.clear();
        }
    }
}

CodingValue CodingValue::boolean(bool value) {
    CodingValue v;
    v.kind_ = Kind::boolean;
    v.bool_ = value;
    return v;
}

CodingValue CodingValue::signedInteger(std::int64_t value, int bits) {
    CodingValue v;
    v.kind_ = Kind::signedInteger;
    v.signed_ = value;
    v.bits_ = bits;
    return v;
}

CodingValue CodingValue::unsignedInteger(std::uint64_t value, int bits) {
    CodingValue v;
    v.kind_ = Kind::unsignedInteger;
    v.unsigned_ = value;
    v.bits_ = bits;
    return v;
}

CodingValue CodingValue::real(double value, int bits) {
    CodingValue v;
    v.kind_ = Kind::real;
    v.real_ = value;
    v.bits_ = bits;
    return v;
}

CodingValue CodingValue::string(std::string value) {
    CodingValue v;
    v.kind_ = Kind::string;
    v.string_ = std::move(value);
    return v;
}

CodingValue CodingValue::data(Bytes value) {
    CodingValue v;
    v.kind_ = Kind::data;
    v.data_ = std::move(value);
    return v;
}

CodingValue CodingValue::date(Date value) {
    CodingValue v;
    v.kind_ = Kind::date;
    v.real_ = value.timeIntervalSinceReferenceDate;
    return v;
}

CodingValue CodingValue::array() {
    CodingValue v;
    v.kind_ = Kind::array;
    return v;
}

CodingValue CodingValue::object() {
    CodingValue v;
    v.kind_ = Kind::object;
    return v;
}

CodingValue& CodingValue::append(CodingValue value) {
    children_.push_back(std::make_unique<CodingValue>(std::move(value)));
    return *children_.back();
}

CodingValue& CodingValue::append() {
    return append(CodingValue());
}

CodingValue& CodingValue::set(std::string_view key) {
    return set(key, CodingValue());
}

CodingValue& CodingValue::appendMember(std::string key) {
    return appendMember(std::move(key), CodingValue());
}

const CodingValue* CodingValue::find(std::string_view key) const {
    for (std::size_t i = keys_.size(); i-- > 0;) {
        if (keys_[i] == key) {
            return children_[i].get();
        }
    }
    return nullptr;
}

CodingValue& CodingValue::set(std::string_view key, CodingValue value) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            *children_[i] = std::move(value);
            return *children_[i];
        }
    }
    return appendMember(std::string(key), std::move(value));
}

CodingValue& CodingValue::appendMember(std::string key, CodingValue value) {
    keys_.push_back(std::move(key));
    children_.push_back(std::make_unique<CodingValue>(std::move(value)));
    return *children_.back();
}

std::string_view CodingValue::kindDescription() const {
    switch (kind_) {
    case Kind::null:
        return "null";
    case Kind::boolean:
        return "bool";
    case Kind::signedInteger:
    case Kind::unsignedInteger:
    case Kind::real:
        return "a number";
    case Kind::string:
        return "a string";
    case Kind::data:
        return "data";
    case Kind::date:
        return "a date";
    case Kind::array:
        return "an array";
    case Kind::object:
        return "a dictionary";
    }
    return "a value";
}

std::string CodingValue::numberText() const {
    char buffer[64];
    std::to_chars_result result{};
    switch (kind_) {
    case Kind::signedInteger:
        result = std::to_chars(buffer, buffer + sizeof buffer, signed_);
        break;
    case Kind::unsignedInteger:
        result = std::to_chars(buffer, buffer + sizeof buffer, unsigned_);
        break;
    case Kind::real:
    case Kind::date:
        result = bits_ == 32 ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(real_))
                             : std::to_chars(buffer, buffer + sizeof buffer, real_);
        break;
    default:
        return {};
    }
    return std::string(buffer, result.ptr);
}

namespace {

// Numbers of any kind compare by value; a real never equals an integer it cannot hold exactly.
bool numbersEqual(const CodingValue& a, const CodingValue& b) {
    using K = CodingValue::Kind;
    if (a.kind() == K::real || b.kind() == K::real) {
        if (a.kind() != b.kind()) {
            const CodingValue& r = a.kind() == K::real ? a : b;
            const CodingValue& i = a.kind() == K::real ? b : a;
            double asDouble = i.kind() == K::signedInteger ? static_cast<double>(i.signedValue())
                                                           : static_cast<double>(i.unsignedValue());
            return r.realValue() == asDouble;
        }
        return a.realValue() == b.realValue();
    }
    if (a.kind() == K::signedInteger && b.kind() == K::signedInteger) {
        return a.signedValue() == b.signedValue();
    }
    if (a.kind() == K::unsignedInteger && b.kind() == K::unsignedInteger) {
        return a.unsignedValue() == b.unsignedValue();
    }
    const CodingValue& s = a.kind() == K::signedInteger ? a : b;
    const CodingValue& u = a.kind() == K::signedInteger ? b : a;
    return s.signedValue() >= 0 && static_cast<std::uint64_t>(s.signedValue()) == u.unsignedValue();
}

} // namespace

bool operator==(const CodingValue& a, const CodingValue& b) {
    if (a.isNumber() && b.isNumber()) {
        return numbersEqual(a, b);
    }
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
    case CodingValue::Kind::null:
        return true;
    case CodingValue::Kind::boolean:
        return a.bool_ == b.bool_;
    case CodingValue::Kind::string:
        return a.string_ == b.string_;
    case CodingValue::Kind::data:
        return a.data_ == b.data_;
    case CodingValue::Kind::date:
        return a.real_ == b.real_;
    case CodingValue::Kind::array:
    case CodingValue::Kind::object:
        if (a.keys_ != b.keys_ || a.children_.size() != b.children_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.children_.size(); ++i) {
            if (!(*a.children_[i] == *b.children_[i])) {
                return false;
            }
        }
        return true;
    default:
        return false;
    }
}

} // namespace host
