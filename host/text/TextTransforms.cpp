/*
 * Converts UTF-8 to ICU's UTF-16 strings, applies normalisation, case mapping or grapheme
 * segmentation there, and converts back. Both cluster functions share one boundary walk, so their
 * counts agree. ICU errors in normalisation and segmentation are thrown as exceptions, not
 * returned.
 */
#include "host/text/TextTransforms.hpp"
#include "host/text/IcuStrings.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace host {

namespace {

using icutext::toUnicode;
using icutext::toUtf8;

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("text: ") + what + ": " + u_errorName(status));
    }
}

// Grapheme boundaries as UTF-16 offsets into the converted text.
template <class Visit> void forEachCluster(const icu::UnicodeString& text, Visit visit) {
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps cluster boundaries independent of the user's locale.
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    check(status, "grapheme iterator");
    // The iterator refers to `text` without owning it, so the string must stay alive and unchanged
    // during the walk.
    breaks->setText(text);
    int32_t start = breaks->first();
    // Each end is the next start, so the ranges cover the text without gaps: "e", U+0301, "x"
    // gives 0 to 2, then 2 to 3. Empty text is never visited.
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; start = end, end = breaks->next()) {
        visit(start, end);
    }
}

} // namespace

std::string normalizedNFC(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Checked before `nfc` is used, as it is no valid pointer on failure. ICU owns the instance,
    // so it is not deleted.
    check(status, "NFC normaliser");
    icu::UnicodeString result = nfc->normalize(toUnicode(text), status);
    check(status, "NFC normalisation");
    return toUtf8(result);
}

std::string uppercased(std::string_view text, const Locale& locale) {
    return toUtf8(toUnicode(text).toUpper(icu::Locale(locale.identifier().c_str())));
}

std::string lowercased(std::string_view text, const Locale& locale) {
    return toUtf8(toUnicode(text).toLower(icu::Locale(locale.identifier().c_str())));
}

std::vector<std::string> graphemeClusters(std::string_view text) {
    icu::UnicodeString unicode = toUnicode(text);
    std::vector<std::string> clusters;
    forEachCluster(unicode, [&](int32_t start, int32_t end) {
        // The third argument is a length, not an end offset.
        clusters.push_back(toUtf8(icu::UnicodeString(unicode, start, end - start)));
    });
    return clusters;
}

std::size_t graphemeCount(std::string_view text) {
    std::size_t count = 0;
    forEachCluster(toUnicode(text), [&](int32_t, int32_t) { ++count; });
    return count;
}

} // namespace host
