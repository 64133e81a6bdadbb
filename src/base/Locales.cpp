/*
 * Compares text and names countries by English rules through ICU. The collator is opened at the
 * first comparison and then kept. Where ICU fails, comparing falls back to byte order and naming
 * gives an empty string.
 */
#include "base/Text.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace Text {
namespace {

// One collator for the whole run; the game runs on one thread.
UCollator* EnglishCollator() {
    // A failed opening is kept as null too, so it is not tried again.
    static UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* made = ucol_open("en", &status);
        return U_FAILURE(status) ? nullptr : made;
    }();
    return collator;
}

} // namespace

int CompareCulture(std::string_view a, std::string_view b) {
    UCollator* collator = EnglishCollator();
    if (!collator)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                     static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status))
        return a.compare(b);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

std::string RegionDisplayName(std::string_view locale) {
    // Cuts off an encoding: "en_US.UTF-8" becomes "en_US". Without a dot the whole name stays.
    const std::string name(locale.substr(0, locale.find('.')));
    UErrorCode status = U_ZERO_ERROR;
    UChar display[128];
    const int32_t length = uloc_getDisplayCountry(name.c_str(), "en", display, 128, &status);
    // A locale that names no country gives length 0.
    if (U_FAILURE(status) || length <= 0)
        return "";
    return FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(display), std::min(length, 128)));
}

} // namespace Text
