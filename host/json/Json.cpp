/*
 * Turns a CodingValue tree into JSON text and back, and measures the nesting of a text without
 * building a tree. Writing walks the tree recursively, appends to one string and keeps the coding
 * path of the current value, so that a refused number can be located. Reading hands nlohmann's SAX
 * events to a builder that tracks the open containers on a stack, so no nlohmann document is built
 * in between. JSON has no type for data or dates: they go out as strings and numbers, and the
 * reader returns them as such, leaving their meaning to the decoder.
 */
#include "host/json/Json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace host {

namespace {

// ---- writing ----

class JsonWriter {
public:
    // Only references are kept, so the options and the output string must outlive the writer.
    JsonWriter(const JsonOptions& options, std::string& out) : options_(options), out_(out) {}

    // Appends the text of one value; arrays and objects come back here for their children. The
    // depth serves indentation only.
    void write(const CodingValue& value, int depth) {
        switch (value.kind()) {
        case CodingValue::Kind::null:
            out_ += "null";
            break;
        case CodingValue::Kind::boolean:
            out_ += value.boolValue() ? "true" : "false";
            break;
        case CodingValue::Kind::signedInteger:
        case CodingValue::Kind::unsignedInteger:
            out_ += value.numberText();
            break;
        case CodingValue::Kind::real:
            writeReal(value.realValue(), value.bits());
            break;
        case CodingValue::Kind::string:
            writeString(value.stringValue());
            break;
        case CodingValue::Kind::data:
            writeString(base64Encode(value.dataValue()));
            break;
        case CodingValue::Kind::date: {
            Date date = value.dateValue();
            // A date passes through the same check as other reals, so a non-finite one is refused
            // with the "Double" wording.
            writeReal(options_.dateCoding == DateCoding::millisecondsSince1970
                          ? date.millisecondsSince1970()
                          : date.timeIntervalSinceReferenceDate,
                      64);
            break;
        }
        case CodingValue::Kind::array:
            writeArray(value, depth);
            break;
        case CodingValue::Kind::object:
            writeObject(value, depth);
            break;
        }
    }

private:
    // The bit width picks the name in the error text as well as the precision: negative infinity
    // of 32 bits reports "-Float.infinity".
    void writeReal(double v, int bits) {
        if (!std::isfinite(v)) {
            std::string name = bits == 32 ? "Float" : "Double";
            std::string text =
                std::isnan(v) ? name + ".nan" : (v > 0 ? name + ".infinity" : "-" + name + ".infinity");
            throw EncodingError(path_, "Unable to encode " + text + " directly in JSON.");
        }
        char buffer[64];
        // Without a precision, to_chars gives the shortest digits that read back to the same
        // value. A 32-bit value must be narrowed first: 0.1f held as a double would print as
        // 0.10000000149011612 instead of 0.1. A whole number gets no fraction, so 1.0 is written
        // as 1.
        auto result = bits == 32 ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v))
                                 : std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, result.ptr);
    }

    // Does nothing in compact form. Otherwise it starts a line with two spaces per level, so
    // callers pass depth + 1 before a child and their own depth before the closing bracket.
    void newline(int depth) {
        if (options_.prettyPrinted) {
            out_.push_back('\n');
            out_.append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    void writeArray(const CodingValue& value, int depth) {
        // Returning early keeps an empty array as "[]" in the pretty form too, with no line break
        // inside.
        if (value.size() == 0) {
            out_ += "[]";
            return;
        }
        out_.push_back('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out_.push_back(',');
            }
            newline(depth + 1);
            // The index stays on the path just while its element is written, so an error thrown
            // below names this element. After a throw the path is not unwound, which does no harm
            // as writeJson drops the writer.
            path_.push_back(CodingKey::index(static_cast<int>(i)));
            write(value.element(i), depth + 1);
            path_.pop_back();
        }
        newline(depth);
        out_.push_back(']');
    }

    void writeObject(const CodingValue& value, int depth) {
        if (value.size() == 0) {
            out_ += "{}";
            return;
        }
        // Sorting a list of indices leaves the const tree untouched and moves no values.
        std::vector<std::size_t> order(value.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        if (options_.sortedKeys) {
            // Keys compare by byte, so "Z" comes before "a". The stable sort keeps equal keys in
            // their tree order, which makes the output deterministic.
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return value.keyAt(a) < value.keyAt(b); });
        }
        out_.push_back('{');
        bool first = true;
        for (std::size_t i : order) {
            if (!first) {
                out_.push_back(',');
            }
            first = false;
            newline(depth + 1);
            writeString(value.keyAt(i));
            out_ += options_.prettyPrinted ? " : " : ":";
            path_.push_back(CodingKey::named(value.keyAt(i)));
            write(value.valueAt(i), depth + 1);
            path_.pop_back();
        }
        newline(depth);
        out_.push_back('}');
    }

    // Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
    static std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
        auto byte = [&](std::size_t k) {
            return static_cast<unsigned char>(s[k]);
        };
        // The lead byte gives the length, the first payload bits and the smallest code point that
        // needs this length.
        unsigned char c = byte(i);
        std::size_t length;
        std::uint32_t min;
        std::uint32_t cp;
        if (c < 0x80) {
            return 1;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, cp = c & 0x07;
        } else {
            return 0;
        }
        // A sequence cut off by the end of the text is invalid; this check also keeps the loop
        // below within bounds.
        if (i + length > s.size()) {
            return 0;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return 0;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which
            // is U+20AC.
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Refuses overlong forms (C0 80 would give 0, below 0x80), values past the Unicode range
        // and surrogate halves, none of which is valid UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return 0;
        }
        return length;
    }

    void writeString(std::string_view s) {
        static constexpr char hex[] = "0123456789abcdef";
        out_.push_back('"');
        for (std::size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                std::size_t length = utf8SequenceLength(s, i);
                if (length == 0) {
                    out_ += "\xEF\xBF\xBD"; // U+FFFD
                    // Only one byte is skipped, so the next one is examined afresh. A text ending
                    // in the cut-off sequence E2 82 therefore gets two replacement characters.
                    ++i;
                } else {
                    out_.append(s.substr(i, length));
                    i += length;
                }
                continue;
            }
            switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '/':
                out_ += options_.escapeSlashes ? "\\/" : "/";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_.push_back(hex[c >> 4]);
                    out_.push_back(hex[c & 0xF]);
                } else {
                    out_.push_back(static_cast<char>(c));
                }
            }
            ++i;
        }
        out_.push_back('"');
    }

    const JsonOptions& options_;
    std::string& out_;
    CodingPath path_;
};

// ---- reading ----

// Builds the tree straight from the parser's events, keeping integers exact.
class TreeBuilder {
public:
    using json = nlohmann::json;

    // Complete only once the parse has succeeded. The stack holds pointers into this tree, so it
    // must not be moved or replaced while parsing.
    CodingValue root;
    std::string failure;

    bool null() { return add(CodingValue()); }
    bool boolean(bool v) { return add(CodingValue::boolean(v)); }
    // The parser sends negative integers here and the others to number_unsigned. Integers too
    // large for 64 bits arrive at number_float.
    bool number_integer(json::number_integer_t v) { return add(CodingValue::signedInteger(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return add(CodingValue::unsignedInteger(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return add(CodingValue::real(v)); }
    bool string(json::string_t& v) { return add(CodingValue::string(std::move(v))); }
    // JSON text has no binary values, but the SAX interface requires this handler.
    bool binary(json::binary_t&) { return add(CodingValue()); }
    bool start_object(std::size_t) { return open(CodingValue::object()); }
    bool key(json::string_t& k) {
        // Held until the value's event arrives. place() uses it up when a nested object starts, so
        // the inner keys can reuse the same field.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(CodingValue::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        failure = error.what();
        return false;
    }

private:
    // Puts a value where the parser currently stands: the root, the end of the open array, or a
    // member under the pending key. The returned address lets open() make a new container the
    // current parent.
    CodingValue* place(CodingValue value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        CodingValue* parent = stack_.back();
        if (parent->kind() == CodingValue::Kind::array) {
            return &parent->append(std::move(value));
        }
        return &parent->appendMember(std::move(key_), std::move(value));
    }
    bool add(CodingValue value) {
        place(std::move(value));
        return true;
    }
    bool open(CodingValue container) {
        // Checked before the container is placed: 512 may be open at once, and the next one stops
        // the parse. Returning false raises no parse_error event, so the message is set here.
        if (stack_.size() >= maxJsonDepth) {
            failure = "Too many nested arrays or dictionaries";
            return false;
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    // The open containers, outermost first. Just the innermost one grows, so the addresses of
    // those around it stay valid until they are closed.
    std::vector<CodingValue*> stack_;
    std::string key_;
};

} // namespace

std::string writeJson(const CodingValue& value, const JsonOptions& options) {
    std::string out;
    JsonWriter(options, out).write(value, 0);
    return out;
}

CodingValue readJson(std::string_view text) {
    TreeBuilder builder;
    // The whole text must be one JSON value; anything but whitespace after it fails the parse.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        throw DecodingError::dataCorrupted({}, "The given data was not valid JSON.",
                                           builder.failure.empty() ? "Unexpected end of input"
                                                                   : builder.failure);
    }
    // A member of a local is not moved implicitly; without std::move the whole tree would be
    // copied.
    return std::move(builder.root);
}

// Stops at the first bracket past the limit: "[[1]]" is deeper than 1 but not deeper than 2.
// Bracket kinds are not matched, as validity is left to readJson.
bool isJsonNestedDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // counter.
            --depth;
        }
    }
    return false;
}

} // namespace host
