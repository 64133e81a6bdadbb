/*
 * Reads and writes a commented JSON dialect and converts its loosely typed values. Parsing is done
 * by `LenientJsonReader`; the subclass here supplies the hooks for comments, numbers and errors.
 * Writing walks the tree recursively, and `ToString` uses it for dictionaries and lists. The
 * integer conversions build on one another, so an error in a wider one also surfaces from a
 * narrower one.
 */
#include "game/core/text/CustomJSON.h"

#include "game/core/text/LenientJsonReader.h"

namespace {

class CommentedJsonReader : public LenientJsonReader {
public:
    CommentedJsonReader(std::string_view text, bool omitError) : LenientJsonReader(text), m_omitError(omitError) {}

private:
    bool AllowsComments() const override { return true; }
    bool StartsNumber(char16_t character) const override {
        return character == '-' || character == '.' || (character >= '0' && character <= '9');
    }
    Json ReadNumber(const std::string& word) const override {
        // The dot alone decides the type: "5" becomes an integer, "5.0" a double.
        return Text::Contains(word, '.') ? Json(Parse::DoubleOrThrow(word)) : Json(Parse::Int64OrThrow(word));
    }
    void OnMalformed() const override {
        if (!m_omitError)
            throw Error("Invalid JSON: " + DescribePosition());
    }

    // "(line:column)" and the text around that place.
    std::string DescribePosition() const {
        constexpr int kContextReach = 10;
        const int position = static_cast<int>(std::min(m_position, m_text.size()));
        int line = 1;
        int lineStart = 0;
        for (int i = 0; i < position; ++i) {
            if (m_text[i] != '\n' && m_text[i] != '\r')
                continue;
            // The "\n" of a "\r\n" pair moves the line start but adds no line. In "ab\r\ncd", the
            // "d" at index 5 has its line start at 3, which gives (2:2).
            line += m_text[i] == '\n' && i > 0 && m_text[i - 1] == '\r' ? 0 : 1;
            lineStart = i;
        }
        const int column = position - lineStart;
        const size_t end =
            std::min<size_t>({m_text.find_first_of(u"\n\r", position), m_position + kContextReach, m_text.size()});
        // Shows at most 10 characters before the place. Clamping to `end` keeps the unsigned `end
        // - start` from wrapping.
        const size_t start = std::min<size_t>(lineStart + std::max(1, column - kContextReach), end);
        return Format("({0}:{1}) {2}", line, column, Text::FromUtf16(m_text.substr(start, end - start)));
    }

    bool m_omitError;
};

std::string QuoteCustomJson(const std::string& text, bool toUnicodeString) {
    constexpr std::u16string_view kSpecial = u"\b\t\n\f\r\"\\";
    constexpr std::u16string_view kEscapes = u"btnfr\"\\";
    std::u16string quoted;
    for (const char16_t unit : Text::ToUtf16(text)) {
        if (const size_t index = kSpecial.find(unit); index != kSpecial.npos)
            quoted += {u'\\', kEscapes[index]};
        else if (toUnicodeString && (unit < ' ' || unit > '~'))
            quoted += Text::ToUtf16(Format("\\u{0:x4}", static_cast<int>(unit)));
        else
            quoted += unit;
    }
    return '"' + Text::FromUtf16(quoted) + '"';
}

std::string WriteCustomJson(const Json& value, bool toUnicodeString) {
    if (value.IsString())
        return QuoteCustomJson(value.AsString(), toUnicodeString);
    if (value.IsNumber())
        return value.ToString();
    if (!value.IsArray() && !value.IsObject())
        return value.Dump();
    std::vector<std::string> parts;
    for (const Json& item : value.Items())
        parts.push_back(WriteCustomJson(item, toUnicodeString));
    for (const auto& [key, member] : value.Members())
        parts.push_back(QuoteCustomJson(key, toUnicodeString) + ':' + WriteCustomJson(member, toUnicodeString));
    return Format(value.IsArray() ? "[{0}]" : "{{{0}}}", Text::Join(",", parts));
}

} // namespace

int64_t CustomJSONObject::l() const {
    // Integers and text avoid the detour through `double`, which holds every integer exactly only
    // up to 2^53. Other numbers are rounded, by default with halves to even (2.5 gives 2, 3.5
    // gives 4), and parsed from text, so one too large throws instead of overflowing in a cast.
    if (_o.IsInteger() || _o.IsString())
        return Parse::Int64OrThrow(s());
    return Parse::Int64OrThrow(ToText(std::nearbyint(d()), "F0"));
}

int16_t CustomJSONObject::si() const {
    // Without the check the cast would wrap 40000 to -25536.
    if (!std::in_range<int16_t>(l()))
        throw Error(s() + " does not fit in 16 bits");
    return static_cast<int16_t>(l());
}

double CustomJSONObject::d() const {
    return _o.IsString() || isDict() || isList() ? Parse::DoubleOrThrow(s()) : _o.AsDouble();
}

void CustomJSONObject::Set(int index, const CustomJSONObject& item) {
    if (index < 0)
        return;
    // Setting index 3 of a list of one first adds three nulls, and the last of them is then
    // replaced.
    while (Lists::Count(list()) <= index)
        _o.Push({});
    _o.Edit(index) = item._o;
}

void CustomJSONObject::RemoveAt(int index) {
    if (Lists::HasIndex(list(), index))
        _o.RemoveAt(index);
}

void CustomJSONObject::ChangeKeyName(const std::string& beforeName, const std::string& newName) {
    CustomJSONObject value;
    // A null value counts as absent here, so such a key keeps its name.
    if (!TryGet(beforeName, value))
        return;
    Remove(beforeName);
    Set(newName, value);
}

std::string CustomJSONObject::ToString() const {
    return isDict() || isList() ? CustomJSON::Serialize(*this) : s();
}

CustomJSONObject CustomJSON::Deserialize(const std::string& jsonString, bool omitError) {
    if (jsonString.empty() && !omitError)
        throw Error("Invalid JSON: json string is null or empty.");
    // With `omitError`, empty text gets here too and reads as null, as the reader finds no token.
    return CommentedJsonReader(jsonString, omitError).Read();
}

std::string CustomJSON::Serialize(const CustomJSONObject& obj, bool toUnicodeString) {
    return WriteCustomJson(obj.o(), toUnicodeString);
}
