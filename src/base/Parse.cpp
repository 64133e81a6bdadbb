/*
 * Turns text into numbers and booleans without using the locale. The integer readers strip the
 * text with `BareNumber` and pass it to `ReadWhole`, which accepts it only when `from_chars` uses
 * up every character; the real ones go through `ReadReal` for separators. The throwing versions
 * wrap the optional ones.
 */
#include "base/Parse.h"

#include "base/Error.h"
#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace Parse {
namespace {

// The number without the white space and plus sign that `from_chars` would refuse.
std::string BareNumber(std::string_view text) {
    std::string number = Text::Trim(text, " \t\n\v\f\r");
    // "+-5" keeps its plus and is refused later; without this test it would read as -5.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.erase(0, 1);
    return number;
}

template <class T, class... Options>
std::optional<T> ReadWhole(std::string_view text, Options... options) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    // Leftovers such as the "a" in "12a" leave `end` short of the text, and overflow sets `error`.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<T> ReadReal(std::string_view text) {
    std::string number = BareNumber(text);
    const size_t firstComma = number.find(',');
    if (firstComma != std::string::npos) {
        // A digit must come before the first comma, and no comma may follow the point or exponent:
        // "1,234.5" reads as 1234.5, while ",5" and "1.5,0" are refused. Without a point or
        // exponent the search gives `npos`, which no comma exceeds. The size of the groups is not
        // checked.
        if (number.find_first_of("0123456789") > firstComma || number.rfind(',') > number.find_first_of(".eE"))
            return std::nullopt;
        std::erase(number, ',');
    }
    const std::optional<T> value = ReadWhole<T>(number);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class T>
T ValueOrThrow(std::optional<T> value, std::string_view text, const char* kind) {
    if (!value)
        throw Error("'" + std::string(text) + "' is not " + kind);
    return *value;
}

} // namespace

std::optional<int> Int(std::string_view text) {
    return ReadWhole<int>(BareNumber(text));
}

std::optional<int64_t> Int64(std::string_view text) {
    return ReadWhole<int64_t>(BareNumber(text));
}

std::optional<uint32_t> UInt(std::string_view text) {
    return ReadWhole<uint32_t>(BareNumber(text));
}

std::optional<uint64_t> UInt64(std::string_view text) {
    return ReadWhole<uint64_t>(BareNumber(text));
}

std::optional<uint32_t> Hex(std::string_view text) {
    // Does not go through `BareNumber`, so white space or a sign around the digits is refused.
    return ReadWhole<uint32_t>(text, 16);
}

std::optional<float> Float(std::string_view text) {
    return ReadReal<float>(text);
}

std::optional<double> Double(std::string_view text) {
    return ReadReal<double>(text);
}

std::optional<bool> Bool(std::string_view text) {
    const std::string word = Text::ToLower(Text::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int IntOrThrow(std::string_view text) {
    return ValueOrThrow(Int(text), text, "a 32-bit integer");
}

int64_t Int64OrThrow(std::string_view text) {
    return ValueOrThrow(Int64(text), text, "a 64-bit integer");
}

float FloatOrThrow(std::string_view text) {
    return ValueOrThrow(Float(text), text, "a number");
}

double DoubleOrThrow(std::string_view text) {
    return ValueOrThrow(Double(text), text, "a number");
}

bool BoolOrThrow(std::string_view text) {
    return ValueOrThrow(Bool(text), text, "a boolean");
}

} // namespace Parse
