/*
 * Turns dates, times and lengths of time into text and back, driven by patterns of letters such as
 * "yyyy-MM-dd". `ReadDatePattern` cuts a pattern into items; printing walks them and appends a
 * field for each, while exact parsing builds a regular expression from the same items. Both ways
 * of parsing a date go through `MatchDate`, which files the captured groups under their pattern
 * letters, and `ReadDateFields`, which makes a time and an optional offset of them. The `TryParse`
 * forms report unreadable text with an empty result, which the `Parse` forms turn into an `Error`.
 */
#include "base/DateTime.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/OrderedMap.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Text.h"

#include <algorithm>

namespace {

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr int kFractionDigits = 7;

// A run of one letter of a date pattern, such as "yyyy", or else literal text.
struct DatePatternItem {
    // Zero marks a literal item. A lettered item leaves `literal` empty, so a printer with no case
    // for its letter adds nothing.
    char letter = 0;
    int count = 0;
    std::string literal;
};

std::vector<DatePatternItem> ReadDatePattern(std::string_view pattern) {
    std::vector<DatePatternItem> items;
    for (size_t i = 0; i < pattern.size();) {
        const char character = pattern[i];
        size_t end = i + 1;
        if (Text::Contains("yMdHhmsfFtzK", character)) {
            end = std::min(pattern.find_first_not_of(character, i), pattern.size());
            items.push_back({character, static_cast<int>(end - i), ""});
        } else if (character == '\'' || character == '"') {
            // A quote without a partner takes the rest of the pattern: the end becomes one past
            // the size, and taking two off the length leaves just the text after the quote.
            end = std::min(pattern.find(character, end), pattern.size()) + 1;
            items.push_back({0, 0, std::string(pattern.substr(i + 1, end - i - 2))});
        } else if (character == '\\') {
            items.push_back({0, 0, std::string(pattern.substr(end++, 1))});
        } else if (character != '%') {
            // A '%' is dropped. It makes a custom pattern of a lone letter: "d" is a standard
            // format and means the whole short date, while "%d" is not in that table and gives
            // just the day.
            items.push_back({0, 0, std::string(1, character)});
        }
        i = end;
    }
    return items;
}

std::string_view ExpandStandardDateFormat(std::string_view format) {
    static const OrderedMap<std::string_view, std::string_view> patterns = {
        {"", "M/d/yyyy h:mm:ss tt"},
        {"G", "M/d/yyyy h:mm:ss tt"},
        {"g", "M/d/yyyy h:mm tt"},
        {"d", "M/d/yyyy"},
        {"D", "dddd, MMMM d, yyyy"},
        {"t", "h:mm tt"},
        {"T", "h:mm:ss tt"},
        {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
        {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
        {"s", "yyyy-MM-ddTHH:mm:ss"},
        {"u", "yyyy-MM-dd HH:mm:ssZ"},
        {"r", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
        {"R", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    };
    return patterns.Get(format, format);
}

std::string PaddedField(int64_t value, int width) {
    return Text::PadLeft(std::to_string(value), width, '0');
}

std::string OffsetText(TimeSpan offset) {
    // Custom formats print the absolute length, so the sign has to be added here: minus five and a
    // half hours gives "-05:30".
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString("hh\\:mm");
}

// Prints the items that times of day and lengths of time have in common.
void AppendClockItem(std::string& text, const DatePatternItem& item, TimeSpan time) {
    // Padded on the left to seven digits, so that cutting the end keeps the place values: 0.05 s
    // is "0500000", and "ff" prints "05". `time` must not be negative, or the remainder would
    // carry a minus sign; the callers pass a time of day or a `Duration()`.
    const std::string fraction = PaddedField(time.Ticks() % TimeSpan::TicksPerSecond, kFractionDigits);
    switch (item.letter) {
    case 'H':
    case 'h': text += PaddedField(time.Hours(), item.count); break;
    case 'm': text += PaddedField(time.Minutes(), item.count); break;
    case 's': text += PaddedField(time.Seconds(), item.count); break;
    case 'f': text += fraction.substr(0, item.count); break;
    // Trailing zeros go, and if no digit is left the dot before them goes too: with "s.FFF", 5.25
    // s gives "5.25" and 5 s gives "5".
    case 'F': text = Text::TrimEnd(text + Text::TrimEnd(fraction.substr(0, item.count), '0'), '.'); break;
    default: text += item.literal;
    }
}

std::string NumberOrName(int number, std::string_view name, int count) {
    return count <= 2 ? PaddedField(number, count) : std::string(name.substr(0, count == 3 ? 3 : name.size()));
}

std::string PrintDate(DateTime time, TimeSpan offset, const std::string& zone, std::string_view format) {
    std::string text;
    for (const DatePatternItem& item : ReadDatePattern(ExpandStandardDateFormat(format))) {
        switch (item.letter) {
        case 'y': text += PaddedField(item.count <= 2 ? time.Year() % 100 : time.Year(), item.count); break;
        case 'M': text += NumberOrName(time.Month(), kMonthNames[time.Month() - 1], item.count); break;
        case 'd': text += NumberOrName(time.Day(), EnumName(time.DayOfWeek()), item.count); break;
        // Midnight and noon both print as 12, and 13 prints as 1: (13 + 11) % 12 is 0, plus 1.
        case 'h': text += PaddedField((time.Hour() + 11) % 12 + 1, item.count); break;
        case 't': text += std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, item.count); break;
        case 'z': text += OffsetText(offset).substr(0, item.count < 3 ? 3 : 6); break;
        case 'K': text += zone; break;
        default: AppendClockItem(text, item, time.TimeOfDay());
        }
    }
    return text;
}

// The texts of a date's fields, by the pattern letter that stands for each.
using DateFields = OrderedMap<char, std::string>;

struct ClockReading {
    DateTime time;
    std::optional<TimeSpan> offset;
};

int64_t FractionTicks(const std::string& digits) {
    // Digits count from the decimal point, hence the padding on the right: "25" becomes 2500000
    // ticks, a quarter of a second. Digits past the seventh are cut off, not rounded.
    return Parse::IntOrThrow(Text::PadRight(digits.substr(0, kFractionDigits), kFractionDigits, '0'));
}

int MonthNumber(const std::string& text) {
    for (int month = 0; month < 12; ++month)
        if (Text::EqualsIgnoreCase(text, kMonthNames[month]) ||
            Text::EqualsIgnoreCase(text, kMonthNames[month].substr(0, 3)))
            return month + 1;
    return Parse::Int(text).value_or(0);
}

std::optional<TimeSpan> ReadZone(const std::string& zone) {
    if (zone.empty())
        return std::nullopt;
    if (zone[0] != '+' && zone[0] != '-')
        return TimeSpan();
    const int number = Parse::IntOrThrow(Text::Replace(zone, ":", ""));
    // Up to three characters hold hours only. Longer text is hours and minutes run together:
    // "-0530" is -530, and as division and remainder both keep the sign, that gives -5 hours and
    // -30 minutes.
    const TimeSpan offset = zone.size() <= 3 ? TimeSpan(number, 0, 0) : TimeSpan(number / 100, number % 100, 0);
    if (offset.Duration() > TimeSpan(14, 0, 0))
        throw Error("There is no such zone");
    return offset;
}

std::optional<ClockReading> ReadDateFields(const DateFields& fields) {
    const auto number = [&](char letter, int fallback) { return Parse::Int(fields.Get(letter)).value_or(fallback); };
    int hour = number('H', number('h', 0));
    // The remainder comes before the addition, so 12 AM is 0, 12 PM is 12 and 5 PM is 17. An hour
    // above 12 is already on the 24-hour clock and stays as it is.
    if (const std::string half = Text::ToLower(fields.Get('t')); !half.empty() && hour <= 12)
        hour = hour % 12 + (half[0] == 'p' ? 12 : 0);
    // A year of two digits falls in the 2000s, so "24" is 2024. A missing year is the current one,
    // and a missing month or day is 1.
    const int year = number('y', DateTime::Now().Year()) + (fields.Get('y').size() == 2 ? 2000 : 0);
    try {
        const DateTime time(year, MonthNumber(fields.Get('M', "1")), number('d', 1), hour, number('m', 0),
                            number('s', 0));
        return ClockReading{time.AddTicks(FractionTicks(fields.Get('f'))), ReadZone(fields.Get('z'))};
    } catch (const Error&) {
        return std::nullopt;
    }
}

// `letters` names the field of each group of the expression.
std::optional<ClockReading> MatchDate(const Regex& form, std::string_view letters, std::string_view text) {
    const RegexMatch match = form.Match(text);
    if (!match)
        return std::nullopt;
    DateFields fields;
    for (size_t i = 0; i < letters.size(); ++i)
        fields.Set(letters[i], match.Groups[i + 1]);
    return ReadDateFields(fields);
}

std::optional<ClockReading> ReadAnyDate(std::string_view text) {
    // The time and zone add six groups after the three of the date, in the order of "Hmsftz"
    // below. The other brackets are non-capturing to keep that count right.
    static const auto form = [](const std::string& date) {
        const std::string time = R"((?:(?:T|\s+)(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d+))?)?\s*([AP]M)?)?)";
        return Regex(R"(^\s*)" + date + time + R"(\s*(Z|GMT|UTC|[+-]\d\d?(?::?\d\d)?)?\s*$)", Regex::IgnoreCase);
    };
    // Numbers are read month first unless a four-digit year leads, so "03/04/2024" is March 4. A
    // weekday's name in front is skipped and not checked against the date.
    static const std::pair<Regex, std::string> forms[] = {
        {form(R"((\d{4})[-/.](\d\d?)[-/.](\d\d?))"), "yMd"},
        {form(R"((\d\d?)[-/.](\d\d?)[-/.](\d{4}|\d\d))"), "Mdy"},
        {form(R"((?:[a-z]+,\s*)?(\d\d?) ([a-z]+) (\d{4}))"), "dMy"},
        {form(R"((?:[a-z]+,\s*)?([a-z]+) (\d\d?),? (\d{4}))"), "Mdy"},
    };
    for (const auto& [regex, dateLetters] : forms)
        if (const std::optional<ClockReading> reading = MatchDate(regex, dateLetters + "Hmsftz", text))
            return reading;
    return std::nullopt;
}

std::optional<ClockReading> ReadExactDate(std::string_view text, std::string_view format) {
    std::string expression;
    std::string letters;
    for (const DatePatternItem& item : ReadDatePattern(ExpandStandardDateFormat(format))) {
        const bool isName = item.letter == 't' || ((item.letter == 'M' || item.letter == 'd') && item.count > 2);
        if (item.letter == 0) {
            expression += Regex::Escape(item.literal);
        } else if (item.letter == 'z' || item.letter == 'K') {
            expression += R"((Z|[+-]\d\d?(?::?\d\d)?|))";
            letters += 'z';
        } else if (isName) {
            expression += "([A-Za-z]+)";
            // A weekday's name is filed under 'w', which nothing reads; under 'd' it would clash
            // with the day of the month.
            letters += item.letter == 'd' ? 'w' : item.letter;
        } else {
            // The doubled braces print as single ones: "d" gives "(\d{1,2})" and "yyyy" gives
            // "(\d{4,4})".
            expression += Format(R"((\d{{{0},{1}}}))", item.letter == 'F' ? 0 : item.count, std::max(item.count, 2));
            letters += item.letter == 'F' ? 'f' : item.letter;
        }
    }
    return MatchDate(Regex("^" + expression + "$"), letters, text);
}

std::optional<DateTime> DateOfReading(const std::optional<ClockReading>& reading) {
    if (!reading)
        return std::nullopt;
    return reading->offset ? DateTimeOffset(reading->time, *reading->offset).LocalDateTime() : reading->time;
}

template <class T>
T ParsedOrThrow(const std::optional<T>& value, std::string_view text) {
    if (!value)
        throw Error(Format("'{0}' is not a valid date or time", text));
    return *value;
}

} // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // Seven digits of days at most keep the ticks within 64 bits: 9,999,999 days of 864 billion
    // ticks are about 8.64e18, under the limit of 9.22e18.
    static const Regex days(R"(^\s*-?\d{1,7}\s*$)");
    static const Regex clock(R"(^\s*(-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d+))?)?\s*$)");
    if (days.IsMatch(text))
        return TimeSpan(::Parse::Int(text).value_or(0), 0, 0, 0);
    const RegexMatch match = clock.Match(text);
    if (!match)
        return std::nullopt;
    const auto number = [&](int group) { return ::Parse::Int(match.Groups[group]).value_or(0); };
    const TimeSpan span =
        TimeSpan(number(2), number(3), number(4), number(5)) + TimeSpan(FractionTicks(match.Groups[6]));
    // The sign covers the whole span: "-1.02:00" is minus 26 hours, not minus a day plus two
    // hours.
    return match.Groups[1].empty() ? span : -span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    return ParsedOrThrow(TryParse(text), text);
}

std::string TimeSpan::ToString(std::string_view format) const {
    // The nested calls have custom formats and so print no sign, which is why it is written here.
    // 26 hours give "1.02:00:00" and minus 90 minutes give "-01:30:00".
    if (format.empty() || format == "c")
        return Concat(m_ticks < 0 ? "-" : "", Days() != 0 ? ToString("d\\.") : "", ToString("hh\\:mm\\:ss"),
                      m_ticks % TicksPerSecond != 0 ? ToString("\\.fffffff") : "");
    std::string text;
    for (const DatePatternItem& item : ReadDatePattern(format)) {
        if (item.letter == 'd')
            text += PaddedField(Duration().Days(), item.count);
        else
            AppendClockItem(text, item, Duration());
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateOfReading(ReadAnyDate(text));
}

DateTime DateTime::Parse(std::string_view text) {
    return ParsedOrThrow(TryParse(text), text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    return DateOfReading(ReadExactDate(text, format));
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    return ParsedOrThrow(TryParseExact(text, format), text);
}

std::string DateTime::ToString(std::string_view format) const {
    const TimeSpan offset = DateTimeOffset(*this).Offset();
    // The letter 'K' prints this text, which depends on the kind, while 'z' prints the numeric
    // offset whatever the kind.
    const std::string zone = m_kind == DateTimeKind::Utc     ? "Z"
                             : m_kind == DateTimeKind::Local ? OffsetText(offset)
                                                             : "";
    return PrintDate(*this, offset, zone, format);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    const std::optional<ClockReading> reading = ReadAnyDate(text);
    if (!reading)
        return std::nullopt;
    return reading->offset ? DateTimeOffset(reading->time, *reading->offset) : DateTimeOffset(reading->time);
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    return ParsedOrThrow(TryParse(text), text);
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    // These patterns end in a literal Z or GMT, so the clock has to be moved to UTC before
    // printing.
    if (format == "u" || format == "r" || format == "R")
        return UtcDateTime().ToString(format);
    return PrintDate(m_clockTime, m_offset, OffsetText(m_offset), format.empty() ? "M/d/yyyy h:mm:ss tt zzz" : format);
}
