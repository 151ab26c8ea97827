/*
 * Turns a CodingValue tree into a binary property list and back. Writer works in two passes: it
 * first flattens the tree into numbered entries, then emits them while noting their offsets,
 * followed by the offset table and the 32-byte trailer. Reader goes the other way, from the
 * trailer to the table to the top object, and follows references recursively, checking each
 * position against the object area. Null travels as the string "$null". Malformed input ends in
 * corrupt, which throws a DecodingError.
 */
#include "host/plist/BinaryPropertyList.hpp"

#include "host/json/CodingError.hpp"
#include "host/text/Utf8.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

namespace {

// The array also holds a closing null, so the code names the length 8 wherever it copies or
// compares it.
constexpr char magic[] = "bplist00";
constexpr char nullMarker[] = "$null";

// ---------------------------------------------------------------- writing

// UTF-8 to UTF-16 code units; invalid sequences become U+FFFD.
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // Stays U+FFFD with a length of 1 when the byte can start no sequence, such as a stray
        // continuation byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            len = 2;
        } else if ((c >> 4) == 0xE) {
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
        }
        if (len > 1) {
            if (i + len > s.size()) {
                len = 1;
            } else {
                // The mask keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4.
                // For E2 82 AC it leaves 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
                // 0x20AC.
                cp = c & (0xFF >> (len + 1));
                bool ok = true;
                for (std::size_t k = 1; k < len; ++k) {
                    auto cc = static_cast<unsigned char>(s[i + k]);
                    if ((cc >> 6) != 0x2)
                        ok = false;
                    cp = (cp << 6) | (cc & 0x3F);
                }
                if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                    cp = 0xFFFD;
                    // Moves on by one byte only, so that good text after a broken lead byte
                    // survives: E2 41 42 becomes U+FFFD, "A", "B".
                    len = 1;
                }
            }
        }
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed. U+1F600 leaves 0xF600, whose upper ten
            // bits 0x3D give D83D and lower ten 0x200 give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Good for one write, since the entries and strings gathered are not cleared. Entries keep
// pointers into the tree, which must stay unchanged until write returns.
class Writer {
public:
    Bytes write(const CodingValue& root) {
        // The whole tree is numbered first, because the number of entries decides how wide each
        // reference is when the entries are written.
        top_ = add(root);
        const std::size_t count = entries_.size();
        // Goes by the count, not the highest index: 255 entries use one byte per reference, 256
        // use two.
        refSize_ = count <= 0xFF ? 1 : count <= 0xFFFF ? 2 : 4;
        out_.assign(magic, magic + 8);
        std::vector<std::uint64_t> offsets;
        offsets.reserve(count);
        for (const Entry& entry : entries_) {
            offsets.push_back(out_.size());
            writeEntry(entry);
        }
        const std::uint64_t tableOffset = out_.size();
        // The table begins after the last object, so a width that holds its offset holds every
        // object's offset too.
        const int offsetSize = tableOffset <= 0xFF         ? 1
                               : tableOffset <= 0xFFFF     ? 2
                               : tableOffset <= 0xFFFFFFFF ? 4
                                                           : 8;
        for (std::uint64_t offset : offsets)
            writeBigEndian(offset, offsetSize);
        // The trailer is 32 bytes: these 6 zeros, two size bytes and three 8-byte numbers. Reader
        // finds its fields by these positions.
        for (int i = 0; i < 6; ++i)
            out_.push_back(0);
        out_.push_back(static_cast<std::uint8_t>(offsetSize));
        out_.push_back(static_cast<std::uint8_t>(refSize_));
        writeBigEndian(count, 8);
        writeBigEndian(top_, 8);
        writeBigEndian(tableOffset, 8);
        // out_ is a member, so without the move the return would copy all the bytes.
        return std::move(out_);
    }

private:
    struct Entry {
        const CodingValue* value = nullptr; // null: a string entry (keys, "$null")
        std::string string;
        std::vector<std::size_t> refs; // arrays: elements; dictionaries: keys then values
    };

    // Equal strings share one entry, whether they are keys, values or the null marker, so a key
    // repeated in many dictionaries is stored once.
    std::size_t addString(const std::string& s) {
        auto found = strings_.find(s);
        if (found != strings_.end())
            return found->second;
        entries_.push_back(Entry{nullptr, s, {}});
        strings_.emplace(s, entries_.size() - 1);
        return entries_.size() - 1;
    }

    std::size_t add(const CodingValue& v) {
        switch (v.kind()) {
        case CodingValue::Kind::string:
            return addString(v.stringValue());
        case CodingValue::Kind::null:
            return addString(nullMarker);
        case CodingValue::Kind::array: {
            entries_.push_back(Entry{&v, {}, {}});
            // Keeps an index, not a reference: the recursive calls append to entries_, which may
            // move its elements. For the same reason the references gather in a local vector and
            // are stored at the end.
            const std::size_t index = entries_.size() - 1;
            std::vector<std::size_t> refs;
            for (std::size_t i = 0; i < v.size(); ++i)
                refs.push_back(add(v.element(i)));
            entries_[index].refs = std::move(refs);
            return index;
        }
        case CodingValue::Kind::object: {
            entries_.push_back(Entry{&v, {}, {}});
            const std::size_t index = entries_.size() - 1;
            // All keys go before all values. For {"a": 1, "b": "a"} the dictionary is entry 0, the
            // keys 1 and 2, the number 3, and the value "a" reuses entry 1, which gives 1, 2, 3,
            // 1.
            std::vector<std::size_t> refs;
            for (std::size_t i = 0; i < v.size(); ++i)
                refs.push_back(addString(v.keyAt(i)));
            for (std::size_t i = 0; i < v.size(); ++i)
                refs.push_back(add(v.valueAt(i)));
            entries_[index].refs = std::move(refs);
            return index;
        }
        default:
            // Numbers, booleans, dates and data are not shared; each occurrence gets an entry.
            entries_.push_back(Entry{&v, {}, {}});
            return entries_.size() - 1;
        }
    }

    void writeBigEndian(std::uint64_t value, int size) {
        // Keeps the low size bytes, highest first, and drops the rest, so the caller must pick a
        // size that fits.
        for (int i = size - 1; i >= 0; --i)
            out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void writeMarker(std::uint8_t kind, std::size_t count) {
        // A low half of 15 is the sign that an integer object with the count follows, so 15 itself
        // already takes the long form. An ASCII string of 20 bytes starts with 5F 10 14.
        if (count < 15) {
            out_.push_back(static_cast<std::uint8_t>(kind | count));
        } else {
            out_.push_back(static_cast<std::uint8_t>(kind | 0xF));
            writeInteger(static_cast<std::int64_t>(count));
        }
    }

    // Non-negative values take the fewest of 1, 2, 4 or 8 bytes; negative ones 8.
    void writeInteger(std::int64_t value) {
        // The shorter widths are read back as unsigned, so a negative number needs all 8 bytes: -1
        // becomes 13 and eight FF bytes, while 300 becomes 11 01 2C.
        if (value >= 0 && value <= 0xFF) {
            out_.push_back(0x10);
            writeBigEndian(static_cast<std::uint64_t>(value), 1);
        } else if (value >= 0 && value <= 0xFFFF) {
            out_.push_back(0x11);
            writeBigEndian(static_cast<std::uint64_t>(value), 2);
        } else if (value >= 0 && value <= 0xFFFFFFFFLL) {
            out_.push_back(0x12);
            writeBigEndian(static_cast<std::uint64_t>(value), 4);
        } else {
            out_.push_back(0x13);
            writeBigEndian(static_cast<std::uint64_t>(value), 8);
        }
    }

    void writeUnsigned(std::uint64_t value) {
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            writeInteger(static_cast<std::int64_t>(value));
        } else {
            // In 8 bytes a value of 2^63 or more would read back as negative.
            out_.push_back(0x14); // 128-bit, high half zero
            writeBigEndian(0, 8);
            writeBigEndian(value, 8);
        }
    }

    void writeDouble(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        writeBigEndian(bits, 8);
    }

    void writeRefs(const std::vector<std::size_t>& refs) {
        for (std::size_t r : refs)
            writeBigEndian(r, refSize_);
    }

    void writeEntry(const Entry& e) {
        if (!e.value) {
            const std::string& s = e.string;
            // One byte of 0x80 or above sends the whole string down the UTF-16 path.
            bool ascii = true;
            for (char c : s)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (ascii) {
                writeMarker(0x50, s.size());
                out_.insert(out_.end(), s.begin(), s.end());
            } else {
                std::u16string units = toUtf16(s);
                // The count is in 16-bit units, not bytes or characters. "é" is written as 61 00
                // E9, and U+1F600 counts as two units.
                writeMarker(0x60, units.size());
                for (char16_t u : units)
                    writeBigEndian(u, 2);
            }
            return;
        }
        const CodingValue& v = *e.value;
        switch (v.kind()) {
        case CodingValue::Kind::boolean:
            out_.push_back(v.boolValue() ? 0x09 : 0x08);
            break;
        case CodingValue::Kind::signedInteger:
            writeInteger(v.signedValue());
            break;
        case CodingValue::Kind::unsignedInteger:
            writeUnsigned(v.unsignedValue());
            break;
        case CodingValue::Kind::real:
            // The value's own width picks the marker, so a 32-bit real takes 4 bytes.
            if (v.bits() == 32) {
                out_.push_back(0x22);
                float f = static_cast<float>(v.realValue());
                std::uint32_t bits;
                std::memcpy(&bits, &f, 4);
                writeBigEndian(bits, 4);
            } else {
                out_.push_back(0x23);
                writeDouble(v.realValue());
            }
            break;
        case CodingValue::Kind::date:
            out_.push_back(0x33);
            writeDouble(v.dateValue().timeIntervalSinceReferenceDate);
            break;
        case CodingValue::Kind::data:
            writeMarker(0x40, v.dataValue().size());
            out_.insert(out_.end(), v.dataValue().begin(), v.dataValue().end());
            break;
        case CodingValue::Kind::array:
            writeMarker(0xA0, e.refs.size());
            writeRefs(e.refs);
            break;
        case CodingValue::Kind::object:
            // refs holds keys and values, so half its size is the number of pairs.
            writeMarker(0xD0, e.refs.size() / 2);
            writeRefs(e.refs);
            break;
        default:
            break; // strings and null are string entries
        }
    }

    // An entry's position here is its object number, the one references and the offset table use.
    std::vector<Entry> entries_;
    // Maps a string to its position in entries_.
    std::unordered_map<std::string, std::size_t> strings_;
    std::size_t top_ = 0;
    int refSize_ = 1;
    Bytes out_;
};

// ---------------------------------------------------------------- reading

constexpr int maxDepth = 512;
// Counts values decoded, not objects stored, because a shared object is decoded again at each
// reference. Twenty arrays, each but the last holding the next one twice, would take 1 + 2 + 4 +
// ... + 2^19 = 1,048,575 reads from a tiny file.
constexpr std::size_t maxDecodedValues = 1'000'000;

[[noreturn]] void corrupt(const std::string& why) {
    throw DecodingError::dataCorrupted({}, "The given data was not a valid property list.", why);
}

// Views the bytes without owning them, so they must stay alive until read returns.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    CodingValue read() {
        // 40 bytes are the header plus the trailer; with fewer, the subtraction below could wrap.
        if (bytes_.size() < 8 + 32 || std::memcmp(bytes_.data(), magic, 8) != 0)
            corrupt("missing bplist00 header");
        const std::size_t trailer = bytes_.size() - 32;
        offsetSize_ = bytes_[trailer + 6];
        refSize_ = bytes_[trailer + 7];
        const std::uint64_t count = bigEndian(trailer + 8, 8);
        const std::uint64_t top = bigEndian(trailer + 16, 8);
        const std::uint64_t tableOffset = bigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8)
            corrupt("bad trailer sizes");
        // Also makes sure that trailer - tableOffset in the next check cannot wrap.
        if (count == 0 || top >= count || tableOffset < 8 || tableOffset > trailer)
            corrupt("bad trailer");
        // Dividing the space avoids a product that could overflow. It also ties the size of
        // inProgress_, allocated below, to the length of the input.
        if (count > (trailer - tableOffset) / offsetSize_)
            corrupt("offset table out of range");
        count_ = count;
        tableOffset_ = tableOffset;
        objectsEnd_ = tableOffset;
        inProgress_.assign(count, false);
        return readObject(top, 0);
    }

private:
    std::uint64_t bigEndian(std::size_t at, std::size_t size) const {
        // Written as a subtraction because at + size could overflow; the first test keeps the
        // subtraction from wrapping.
        if (at > bytes_.size() || size > bytes_.size() - at)
            corrupt("read past end");
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v = (v << 8) | bytes_[at + i];
        return v;
    }

    std::size_t offsetOf(std::uint64_t object) const {
        // The object number must be below count_, which read and readObject check beforehand; then
        // the table entry is within the file.
        std::uint64_t offset = bigEndian(tableOffset_ + object * offsetSize_, offsetSize_);
        if (offset < 8 || offset >= objectsEnd_)
            corrupt("object offset out of range");
        return static_cast<std::size_t>(offset);
    }

    void need(std::size_t at, std::uint64_t size) const {
        // Stricter than the check in bigEndian: an object has to end before the offset table, not
        // merely before the end of the file.
        if (at > objectsEnd_ || size > objectsEnd_ - at)
            corrupt("object runs past the object area");
    }

    // Reads an integer object at `at` (used for long counts); returns value and size.
    std::uint64_t readCount(std::size_t& at, std::uint8_t low) const {
        // Takes the position by reference and leaves it at the first content byte. For 5F 10 14
        // the low half is F, the marker 0x10 means one byte, the count is 20, and at moves on by
        // 2.
        if (low != 0xF)
            return low;
        need(at, 1);
        const std::uint8_t marker = bytes_[at];
        if ((marker & 0xF0) != 0x10 || (marker & 0x0F) > 3)
            corrupt("bad count");
        const std::size_t size = std::size_t{1} << (marker & 0x0F);
        need(at + 1, size);
        std::uint64_t v = bigEndian(at + 1, size);
        at += 1 + size;
        return v;
    }

    CodingValue readObject(std::uint64_t index, int depth) {
        // The depth limit bounds the recursion through readContainer, so deep nesting ends in an
        // error and not in an exhausted stack.
        if (depth > maxDepth)
            corrupt("nesting too deep");
        if (++decoded_ > maxDecodedValues)
            corrupt("too many values");
        if (index >= count_)
            corrupt("object reference out of range");
        std::size_t at = offsetOf(index);
        need(at, 1);
        // Steps past the marker, so the functions below receive the position of the content. The
        // high half names the type and the low half holds a size or a short count.
        const std::uint8_t marker = bytes_[at++];
        const std::uint8_t high = marker >> 4, low = marker & 0x0F;
        switch (high) {
        case 0x0:
            return readSingleton(marker);
        case 0x1:
            return readInteger(at, low);
        case 0x2:
            return readReal(at, low);
        case 0x3:
            return readDate(at, marker);
        case 0x4:
            return readData(at, low);
        case 0x5:
            return readAsciiString(at, low);
        case 0x6:
            return readUtf16String(at, low);
        case 0xA:
            return readContainer(index, at, low, depth, false);
        case 0xD:
            return readContainer(index, at, low, depth, true);
        default:
            corrupt("unsupported object type");
        }
    }

    // The one-byte objects: null and the two booleans.
    static CodingValue readSingleton(std::uint8_t marker) {
        if (marker == 0x08)
            return CodingValue::boolean(false);
        if (marker == 0x09)
            return CodingValue::boolean(true);
        if (marker == 0x00)
            return CodingValue();
        corrupt("unknown marker");
    }

    CodingValue readInteger(std::size_t at, std::uint8_t low) const {
        if (low > 4)
            corrupt("bad integer size");
        // The low half is an exponent: 0 to 4 stand for 1, 2, 4, 8 and 16 bytes.
        const std::size_t size = std::size_t{1} << low;
        need(at, size);
        if (size == 16) {
            const std::uint64_t hi = bigEndian(at, 8), lo = bigEndian(at + 8, 8);
            // With a zero high half the value is lo itself, unsigned only if it does not fit the
            // signed type. This reads back what writeUnsigned wrote.
            if (hi == 0) {
                if (lo > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                    return CodingValue::unsignedInteger(lo);
                }
                return CodingValue::signedInteger(static_cast<std::int64_t>(lo));
            }
            // A negative 128-bit number fits 64 bits when the high half is all ones and the low
            // half carries the sign bit as well.
            if (hi == ~std::uint64_t{0} && (lo >> 63))
                return CodingValue::signedInteger(static_cast<std::int64_t>(lo));
            corrupt("integer out of range");
        }
        // Thus four FF bytes give 4294967295, but eight give -1.
        const std::uint64_t raw = bigEndian(at, size);
        // 1, 2 and 4 byte integers are unsigned; 8 byte ones are two's complement.
        return CodingValue::signedInteger(static_cast<std::int64_t>(raw));
    }

    CodingValue readReal(std::size_t at, std::uint8_t low) const {
        if (low == 2) {
            need(at, 4);
            // bigEndian has assembled the number, so the bits can be copied straight into the
            // float on any host byte order.
            std::uint32_t bits = static_cast<std::uint32_t>(bigEndian(at, 4));
            float f;
            std::memcpy(&f, &bits, 4);
            return CodingValue::real(f, 32);
        }
        if (low == 3) {
            need(at, 8);
            std::uint64_t bits = bigEndian(at, 8);
            double d;
            std::memcpy(&d, &bits, 8);
            return CodingValue::real(d, 64);
        }
        corrupt("bad real size");
    }

    CodingValue readDate(std::size_t at, std::uint8_t marker) const {
        if (marker != 0x33)
            corrupt("bad date");
        need(at, 8);
        std::uint64_t bits = bigEndian(at, 8);
        double d;
        std::memcpy(&d, &bits, 8);
        if (!std::isfinite(d))
            corrupt("date is not a finite number");
        return CodingValue::date(Date{d});
    }

    CodingValue readData(std::size_t at, std::uint8_t low) const {
        const std::uint64_t n = readCount(at, low);
        // A count may claim up to 2^64 - 1 bytes; this check comes before the iterator arithmetic,
        // which needs a range inside the input.
        need(at, n);
        return CodingValue::data(Bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                                       bytes_.begin() + static_cast<std::ptrdiff_t>(at + n)));
    }

    // An ASCII string; the writer's null marker string reads back as null.
    CodingValue readAsciiString(std::size_t at, std::uint8_t low) const {
        const std::uint64_t n = readCount(at, low);
        need(at, n);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at), static_cast<std::size_t>(n));
        for (char c : s) {
            if (static_cast<unsigned char>(c) >= 0x80)
                corrupt("non-ASCII byte in ASCII string");
        }
        if (s == nullMarker)
            return CodingValue();
        return CodingValue::string(std::move(s));
    }

    // A big-endian UTF-16 string, read into UTF-8; a surrogate without its pair is corrupt.
    CodingValue readUtf16String(std::size_t at, std::uint8_t low) const {
        const std::uint64_t n = readCount(at, low);
        // Compares units with half the space left, since 2 * n could overflow. Once it passes, the
        // reads in the loop stay inside the object area.
        if (n > (objectsEnd_ - at) / 2)
            corrupt("string runs past the object area");
        std::string s;
        for (std::uint64_t i = 0; i < n; ++i) {
            std::uint32_t u = static_cast<std::uint32_t>(bigEndian(at + 2 * i, 2));
            if (u >= 0xD800 && u <= 0xDBFF) {
                if (i + 1 >= n)
                    corrupt("unpaired surrogate");
                std::uint32_t lo = static_cast<std::uint32_t>(bigEndian(at + 2 * (i + 1), 2));
                if (lo < 0xDC00 || lo > 0xDFFF)
                    corrupt("unpaired surrogate");
                // Puts a pair back together: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                // The low half is used up, so the loop must not meet it again and take it for an
                // unpaired one.
                ++i;
            } else if (u >= 0xDC00 && u <= 0xDFFF) {
                corrupt("unpaired surrogate");
            }
            host::appendUtf8(s, static_cast<char32_t>(u));
        }
        return CodingValue::string(std::move(s));
    }

    // An array, or a dictionary (its key references, then its value references). The object
    // being read is marked so that a container holding itself is refused, not followed forever.
    CodingValue readContainer(std::uint64_t index, std::size_t at, std::uint8_t low, int depth, bool isDict) {
        const std::uint64_t n = readCount(at, low);
        const std::uint64_t refs = isDict ? n * 2 : n;
        // For a huge n the doubling above may wrap, but then n > objectsEnd_ already refuses it.
        // The division keeps the reference table inside the object area.
        if (n > objectsEnd_ || refs > (objectsEnd_ - at) / refSize_)
            corrupt("container runs past the object area");
        if (inProgress_[index])
            corrupt("reference cycle");
        inProgress_[index] = true;
        CodingValue result = isDict ? CodingValue::object() : CodingValue::array();
        for (std::uint64_t i = 0; i < n; ++i) {
            if (isDict) {
                // Key i is reference i and its value is reference n + i: with 3 pairs, the value
                // of key 1 is reference 4.
                const std::uint64_t keyRef = bigEndian(at + i * refSize_, refSize_);
                CodingValue key = readObject(keyRef, depth + 1);
                if (key.kind() != CodingValue::Kind::string)
                    corrupt("dictionary key is not a string");
                const std::uint64_t valueRef = bigEndian(at + (n + i) * refSize_, refSize_);
                result.appendMember(key.stringValue(), readObject(valueRef, depth + 1));
            } else {
                result.append(readObject(bigEndian(at + i * refSize_, refSize_), depth + 1));
            }
        }
        // Clearing the mark leaves only the containers currently open marked, so the same array
        // may appear twice side by side without counting as a cycle.
        inProgress_[index] = false;
        return result;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offsetSize_ = 0;
    std::size_t refSize_ = 0;
    std::uint64_t count_ = 0;
    std::size_t tableOffset_ = 0;
    // Where the offset table begins; objects lie from byte 8 up to here.
    std::size_t objectsEnd_ = 0;
    // Runs across the whole read, not per container.
    std::size_t decoded_ = 0;
    // One flag per object number.
    std::vector<bool> inProgress_;
};

} // namespace

Bytes encodeBinaryPropertyList(const CodingValue& root) {
    return Writer().write(root);
}

CodingValue decodeBinaryPropertyList(std::span<const std::uint8_t> bytes) {
    // A new Reader for each call starts with a count of zero and no containers marked, even after
    // an earlier call threw halfway.
    return Reader(bytes).read();
}

} // namespace host
