/*
 * Turns numbers into text and fills patterns such as "{0,5:N2}". A number first becomes a string
 * of decimal digits with a decimal point position; the format then picks a layout, and the digits
 * are rounded and laid out as text. Integers and reals share that path, except for hexadecimal,
 * NaN and the infinities, which are written directly. The pattern filler cuts out each item and
 * lets the argument print itself with the item's format.
 */
#include "base/Format.h"

#include "base/Error.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr int kMaxFormatWidth = 999;

// A number as decimal digits, so that rounding for display happens on the digits that a reader would see:
// its value is 0.digits times ten to the power of `point`.
struct DecimalDigits {
    bool negative = false;
    // Holds neither leading nor trailing zeros: 120 is "12" with point 3, 0.05 is "5" with point
    // -1, and zero is the empty string. The other methods test for zero by that emptiness.
    std::string digits;
    int point = 0;

    static DecimalDigits OfInteger(bool negative, uint64_t magnitude) {
        const std::string digits = magnitude == 0 ? "" : std::to_string(magnitude);
        return {negative, Text::TrimEnd(digits, '0'), static_cast<int>(digits.size())};
    }

    // Reads the shortest text that gives the value back, such as "1.25e-07" or "120".
    template <class Real>
    static DecimalDigits OfReal(Real value) {
        const std::vector<std::string> parts = Text::Split(fmt::format("{}", std::abs(value)), 'e');
        const std::string all = Text::Replace(parts[0], ".", "");
        const std::string significant = Text::TrimStart(all, '0');
        const int exponent = parts.size() > 1 ? Parse::IntOrThrow(parts[1]) : 0;
        const size_t whole = std::min(parts[0].find('.'), parts[0].size());
        // The dot's place, less the leading zeros dropped, plus the exponent. "1.25e-07" gives 1 +
        // 3 - 3 - 7 = -6, and "0.05" gives 1 + 1 - 3 = -1.
        const int point = static_cast<int>(whole + significant.size() - all.size()) + exponent;
        return {value < 0, Text::TrimEnd(significant, '0'), significant.empty() ? 0 : point};
    }

    // Keeps that many leading digits. Halves go away from zero.
    void RoundTo(int count) {
        if (count >= static_cast<int>(digits.size()))
            return;
        // A negative count lies left of the first digit, so the number becomes zero. At 0 the
        // first digit decides: 0.6 becomes 1 and 0.4 becomes 0.
        const bool roundsUp = count >= 0 && digits[count] >= '5';
        // Trimming the nines carries the rounding: "1996" kept to three digits goes from "199" to
        // "1" and then "2", which with point 4 is still 2000. When only nines were kept, nothing
        // is left, and the value becomes "1" one place higher.
        digits = Text::TrimEnd(digits.substr(0, std::max(count, 0)), roundsUp ? '9' : '0');
        if (roundsUp && digits.empty()) {
            digits = "1";
            ++point;
        } else if (roundsUp) {
            ++digits.back();
        }
    }

    // A negative number that rounds to zero loses its minus, so this must be asked after rounding.
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }
    std::string Whole() const {
        return point <= 0 || digits.empty() ? "" : Text::PadRight(digits.substr(0, point), point, '0');
    }
    std::string Fraction() const {
        if (digits.empty())
            return "";
        // `substr` throws past the end, so the point is capped at the digit count: for 120 it is 3
        // with only two digits stored.
        return point < 0 ? std::string(-point, '0') + digits : digits.substr(std::min<size_t>(point, digits.size()));
    }
};

struct NumberLayout {
    // Zero here drops the "0" before the decimal point, so the pattern "#.##" shows 0.5 as ".5".
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix = {};
    std::string suffix = {};
};

std::string LayOutNumber(DecimalDigits number, const NumberLayout& layout) {
    // The percent shift must precede the rounding, as decimals count on the shown value: 0.1256 as
    // "P1" moves its point from 0 to 2, keeps three digits and reads "12.6%".
    number.point += layout.percent ? 2 : 0;
    number.RoundTo(number.point + layout.maxDecimals);
    std::string whole = Text::PadLeft(number.Whole(), layout.minWholeDigits, '0');
    // Commas go in from the right, so an insertion never moves a place still to come: 1234567 gets
    // them at 4 and then at 1.
    for (int at = static_cast<int>(whole.size()) - 3; layout.grouped && at > 0; at -= 3)
        whole.insert(at, ",");
    const std::string fraction = Text::PadRight(number.Fraction(), layout.minDecimals, '0');
    return number.Sign() + layout.prefix + whole + (fraction.empty() ? "" : "." + fraction) + layout.suffix;
}

// Reads a pattern such as "#,##0.0#", with any text before and after it.
NumberLayout ReadNumberPattern(std::string_view pattern) {
    const size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
    // Without a "0" or "#", `find_last_of` gives npos, which wraps to 0 when 1 is added; `max`
    // then keeps the end from falling before the start.
    const size_t end = std::max(first, pattern.find_last_of("0#") + 1);
    const std::vector<std::string> parts = Text::Split(pattern.substr(first, end - first), '.');
    const std::string decimals = parts.size() > 1 ? parts[1] : "";
    const auto literal = [](std::string_view text) { return Text::Join("", Text::SplitAny(text, "\\'")); };
    // "#,##0.0#" gives one whole digit at least, one to two decimals, and grouping. A percent sign
    // scales the number and also stays in the literal text, whereas "\%" is text only.
    return {.minWholeDigits = Text::Length(Text::TrimStart(Text::Replace(parts[0], ",", ""), '#')),
            .minDecimals = Text::Length(Text::TrimEnd(decimals, '#')),
            .maxDecimals = Text::Length(decimals),
            .grouped = Text::Contains(parts[0], ','),
            .percent = Text::Contains(pattern, '%') && !Text::Contains(pattern, "\\%"),
            .prefix = literal(pattern.substr(0, first)),
            .suffix = literal(pattern.substr(end))};
}

std::string GeneralNumber(DecimalDigits number, int precision) {
    // Rounding comes before the exponent is taken because it can raise it: 999.9 at three digits
    // becomes 1000, shown as "1E+03".
    number.RoundTo(precision);
    const int exponent = number.point - 1;
    // Plain digits serve for exponents from -4 up to one below the precision: 0.0001 stays plain,
    // while 0.00001 becomes "1E-05".
    if (number.digits.empty() || (exponent > -5 && exponent < precision))
        return LayOutNumber(number, {.maxDecimals = kMaxFormatWidth});
    number.point = 1;
    return LayOutNumber(number, {.maxDecimals = kMaxFormatWidth, .suffix = fmt::format("E{:+03}", exponent)});
}

// `generalPrecision` is how many significant digits the type shows by default.
std::string FormatNumber(const DecimalDigits& number, std::string_view format, int generalPrecision) {
    if (format.empty())
        return GeneralNumber(number, generalPrecision);
    // More than a letter and a number makes the format a pattern, as in "0.0". One such as "00"
    // does read as a number after its first character, and reaches the pattern reader through the
    // default case.
    const std::optional<uint32_t> given = Parse::UInt(format.substr(1));
    if (format.size() > 1 && !given)
        return LayOutNumber(number, ReadNumberPattern(format));
    const int precision = static_cast<int>(std::min<uint32_t>(given.value_or(2), kMaxFormatWidth));
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'D': return LayOutNumber(number, {.minWholeDigits = given ? std::max(precision, 1) : 1});
    case 'F': return LayOutNumber(number, {1, precision, precision});
    case 'N': return LayOutNumber(number, {1, precision, precision, true});
    case 'P': return LayOutNumber(number, {1, precision, precision, true, true, "", "%"});
    case 'G': return GeneralNumber(number, given.value_or(0) > 0 ? precision : generalPrecision);
    // Uses more digits than the default where the value has them, so rounding removes nothing; a
    // given precision is ignored.
    case 'R': return GeneralNumber(number, std::max(generalPrecision, static_cast<int>(number.digits.size())));
    default: return LayOutNumber(number, ReadNumberPattern(format));
    }
}

std::string FormatInteger(bool negative, uint64_t bits, std::string_view format) {
    // The largest 64-bit number has 20 digits, so general format neither rounds an integer nor
    // gives it an exponent.
    constexpr int kAllDigits = 20;
    if (format.starts_with('x') || format.starts_with('X')) {
        // A negative number that fits 32 bits prints as 32 bits whatever its type: -1 is
        // "ffffffff", not sixteen digits.
        const bool fits32Bits = negative && static_cast<int64_t>(bits) >= INT32_MIN;
        const std::string hex = fmt::format("{:x}", fits32Bits ? bits & UINT32_MAX : bits);
        const int width = std::min(Parse::Int(format.substr(1)).value_or(0), kMaxFormatWidth);
        return Text::PadLeft(format[0] == 'X' ? Text::ToUpper(hex) : hex, width, '0');
    }
    // Negating the unsigned bits gives the magnitude even of the smallest `int64_t`, whose signed
    // negation would overflow.
    return FormatNumber(DecimalDigits::OfInteger(negative, negative ? 0 - bits : bits), format, kAllDigits);
}

// Kept a template so that a float is read at its own precision: 0.1f gives "0.1", where widening
// to double first would bring out digits of the conversion error.
template <class Real>
std::string FormatReal(Real value, std::string_view format, int generalPrecision) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return FormatNumber(DecimalDigits::OfReal(value), format, generalPrecision);
}

// Fills one "index[,width][:format]".
std::optional<std::string> FillFormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    const size_t colon = std::min(item.find(':'), item.size());
    // Only a comma before the colon starts a width, so "0:#,##0" has none and keeps its comma for
    // the format.
    const size_t comma = std::min(item.find(','), colon);
    const std::optional<uint32_t> index = Parse::UInt(item.substr(0, comma));
    const std::optional<int> width = comma < colon ? Parse::Int(item.substr(comma + 1, colon - comma - 1)) : 0;
    if (!index || *index >= arguments.size() || !width || *width > kMaxFormatWidth || *width < -kMaxFormatWidth)
        return std::nullopt;
    const std::string text = arguments[*index].Print(item.substr(std::min(colon + 1, item.size())));
    // A negative width puts the text at the left of its field: "{0,-5}" turns "ab" into "ab" and
    // three spaces.
    return *width < 0 ? Text::PadRight(text, -*width) : Text::PadLeft(text, *width);
}

} // namespace

namespace FormatDetail {

std::string Integer(int64_t value, std::string_view format) {
    return format.empty() ? std::to_string(value) : FormatInteger(value < 0, static_cast<uint64_t>(value), format);
}

std::string Unsigned(uint64_t value, std::string_view format) {
    return format.empty() ? std::to_string(value) : FormatInteger(false, value, format);
}

std::string Single(float value, std::string_view format) {
    return FormatReal(value, format, 7);
}

std::string Double(double value, std::string_view format) {
    return FormatReal(value, format, 15);
}

} // namespace FormatDetail

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            text += pattern[i++];
        } else {
            // An item ends at the first closing brace, so its format cannot hold one. A single "}"
            // outside an item has no match and throws below.
            const size_t close = character == '{' ? pattern.find('}', i) : std::string_view::npos;
            const std::optional<std::string> item =
                close == std::string_view::npos ? std::nullopt
                                                : FillFormatItem(pattern.substr(i + 1, close - i - 1), arguments);
            if (!item)
                throw Error("The format does not fit its arguments: " + std::string(pattern));
            text += *item;
            // The loop's own step then moves past the closing brace.
            i = close;
        }
    }
    return text;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    // The arguments only point at the strings, which outlive the call because the caller owns
    // them.
    return FormatArguments(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}
