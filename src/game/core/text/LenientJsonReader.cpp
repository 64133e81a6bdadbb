/*
 * Parses by recursive descent over UTF-16 text with one cursor, `m_position`. `NextToken`
 * classifies what comes next and `ReadValue` builds the matching value, returning to `NextToken`
 * through the object and array readers. Closing brackets, commas and literal words are consumed
 * when recognised; opening brackets, quotes, colons and numbers are left for the code that handles
 * them. When `OnMalformed` does not throw, the token `NONE` makes an open object or list end as
 * null.
 */
#include "game/core/text/LenientJsonReader.h"

void LenientJsonReader::SkipBlanksAndComments() {
    // Loops because a comment may be followed by blanks and further comments. `min` turns `npos`
    // into the end of the text.
    while (true) {
        m_position = std::min(m_text.find_first_not_of(u" \t\n\r", m_position), m_text.size());
        if (AtEnd() || !AllowsComments() || (m_text[m_position] != '#' && m_text[m_position] != '/'))
            return;
        m_position = std::min(m_text.find_first_of(u"\n\r", m_position), m_text.size());
    }
}

LenientJsonReader::TOKEN LenientJsonReader::NextToken() {
    SkipBlanksAndComments();
    if (AtEnd())
        return Malformed();
    switch (m_text[m_position]) {
    case '{': return TOKEN::CURLY_OPEN;
    case '[': return TOKEN::SQUARED_OPEN;
    case '"': return TOKEN::STRING;
    case ':': return TOKEN::COLON;
    case '}': ++m_position; return TOKEN::CURLY_CLOSE;
    case ']': ++m_position; return TOKEN::SQUARED_CLOSE;
    case ',': ++m_position; return TOKEN::COMMA;
    default: break;
    }
    if (StartsNumber(m_text[m_position]))
        return TOKEN::NUMBER;
    // The word has at least one character, since the blanks and delimiters that end a word are
    // ruled out above. The cursor therefore moves on even for an unknown word.
    const std::string word = ReadWord();
    if (word == "true" || word == "false")
        return word == "true" ? TOKEN::IS_TRUE : TOKEN::IS_FALSE;
    return word == "null" ? TOKEN::IS_NULL : Malformed();
}

LenientJsonReader::TOKEN LenientJsonReader::Malformed() const {
    OnMalformed();
    return TOKEN::NONE;
}

std::string LenientJsonReader::ReadWord() {
    const size_t start = m_position;
    m_position = std::min(m_text.find_first_of(u" \t\n\r{}[],:\"", start), m_text.size());
    return Text::FromUtf16(m_text.substr(start, m_position - start));
}

std::string LenientJsonReader::ReadString() {
    std::u16string text;
    ++m_position;
    while (!AtEnd()) {
        const char16_t character = m_text[m_position++];
        if (character == '"')
            break;
        if (character != '\\')
            text += character;
        else if (!AtEnd())
            ReadEscape(text);
    }
    return Text::FromUtf16(text);
}

void LenientJsonReader::ReadEscape(std::u16string& text) {
    constexpr std::u16string_view kEscapes = u"\"\\/bfnrt";
    constexpr std::u16string_view kMeanings = u"\"\\/\b\f\n\r\t";
    constexpr size_t kCodeDigits = 4;
    const char16_t escape = m_text[m_position++];
    // The two tables match by index. An unknown escape such as "\x" adds nothing to the text.
    if (const size_t index = kEscapes.find(escape); index != kEscapes.npos)
        text += kMeanings[index];
    if (escape != 'u')
        return;
    // Near the end of the text `substr` gives fewer than four digits, which the length test
    // rejects. A surrogate pair arrives as two escapes, whose units join up in the UTF-16 `text`.
    const std::string digits = Text::FromUtf16(m_text.substr(m_position, kCodeDigits));
    const std::optional<uint32_t> unit = Parse::Hex(digits);
    if (!unit || digits.size() != kCodeDigits)
        throw Error("'" + digits + "' is not a character code");
    text += static_cast<char16_t>(*unit);
    m_position += kCodeDigits;
}

Json LenientJsonReader::ReadValue(TOKEN token, int depth) {
    switch (token) {
    // `Read` starts at depth 0 and each container adds one, so the limit bounds the recursion and
    // with it the stack.
    case TOKEN::CURLY_OPEN: return depth < Json::MaxDepth ? ReadObject(depth + 1) : GiveUp();
    case TOKEN::SQUARED_OPEN: return depth < Json::MaxDepth ? ReadArray(depth + 1) : GiveUp();
    case TOKEN::STRING: return ReadString();
    case TOKEN::NUMBER: return ReadNumber(ReadWord());
    case TOKEN::IS_TRUE: return true;
    case TOKEN::IS_FALSE: return false;
    // A colon is never consumed as a value, so reading on would not end.
    case TOKEN::COLON: return GiveUp();
    default: return {};
    }
}

Json LenientJsonReader::ReadObject(int depth) {
    Json object = Json::Object();
    ++m_position;
    for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
        if (token == TOKEN::NONE)
            return {};
        if (token == TOKEN::COMMA)
            continue;
        const std::string name = ReadString();
        if (NextToken() != TOKEN::COLON) {
            OnMalformed();
            return {};
        }
        ++m_position;
        // If `OnMalformed` returns, an unknown word here makes just this member null: {"a":x}
        // keeps "a" as null, whereas [x] reads as null altogether.
        object.Set(name, ReadValue(NextToken(), depth));
    }
    return object;
}

Json LenientJsonReader::ReadArray(int depth) {
    Json array = Json::Array();
    ++m_position;
    for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
        if (token == TOKEN::NONE)
            return {};
        // Commas are merely skipped, so "[1,,2]" and "[1 2]" both give two items.
        if (token != TOKEN::COMMA)
            array.Push(ReadValue(token, depth));
    }
    return array;
}

Json LenientJsonReader::GiveUp() {
    OnMalformed();
    // With the cursor at the end, each enclosing reader gets `NONE` and gives null as well, so the
    // whole text reads as null.
    m_position = m_text.size();
    return {};
}
