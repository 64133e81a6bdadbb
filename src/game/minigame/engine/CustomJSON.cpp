#include "game/minigame/engine/CustomJSON.h"

#include <charconv>

namespace MiniGame::VorivTwo {

const CustomJSON::NumberFormat CustomJSON::numberFormat{};

namespace {

constexpr const char* kInvalid = "Invalid JSON: ";
constexpr int kExcerptReach = 10;
constexpr size_t kUnicodeDigits = 4;

bool IsHexDigit(char16_t unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f') || (unit >= 'A' && unit <= 'F');
}

int64_t ReadInteger(const std::string& word) {
    // The whole word must be used up, so "12x" and a lone "-" are refused, and a number beyond 64
    // bits gets an error of its own.
    int64_t value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failure == std::errc::result_out_of_range)
        throw Error("Value was either too large or too small for an Int64: " + word);
    if (failure != std::errc() || end != word.data() + word.size())
        throw Error("The input string '" + word + "' was not in a correct format.");
    return value;
}

double ReadReal(const std::string& word) {
    double value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failure == std::errc::result_out_of_range)
        throw Error("Value was either too large or too small for a Double: " + word);
    // The words of infinity and not-a-number are no numbers of the tables.
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw Error("The input string '" + word + "' was not in a correct format.");
    return value;
}

} // namespace

CustomJSONObject CustomJSON::Deserialize(const std::string& jsonString, bool omitError) {
    if (jsonString.empty()) {
        if (omitError)
            return {};
        throw Error("Invalid JSON: json string is null or empty.");
    }
    // Only the first value is read; text after it is not looked at.
    return Parser::Parse(jsonString, omitError);
}

std::string CustomJSON::Serialize(const CustomJSONObject& obj, bool toUnicodeString) {
    return Serializer::Serialize(obj.o(), toUnicodeString);
}

std::string CustomJSON::Serialize(const Json& obj, bool toUnicodeString) {
    return Serializer::Serialize(obj, toUnicodeString);
}

// Reading.

CustomJSON::Parser::Parser(const std::string& text, bool omitError)
    : jsonString(Text::ToUtf16(text)), omitError(omitError) {
    // The reader points at this parser's own text, so a copied or moved parser would still read
    // from the old one.
    json.text = &jsonString;
}

CustomJSONObject CustomJSON::Parser::Parse(const std::string& jsonString, bool omitError) {
    Parser parser(jsonString, omitError);
    return parser.ParseByToken(parser.NextToken(), 0);
}

// Returns normally when errors are omitted, so each caller must go on to leave its method or skip
// the bad part itself.
void CustomJSON::Parser::SyntaxError() const {
    if (!omitError)
        throw Error(kInvalid + ErrorDetails());
}

std::string CustomJSON::Parser::ErrorDetails() const {
    // `position` counts the units already read, so the report describes the place just after the
    // offending token.
    const size_t consumed = std::min(json.position, jsonString.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < consumed; ++i) {
        if (LineBreak.find(jsonString[i]) == LineBreak.npos)
            continue;
        // A "\r\n" pair counts as one line: the "\r" raises the count and the "\n" only moves the
        // line start.
        if (!(jsonString[i] == '\n' && i > 0 && jsonString[i - 1] == '\r'))
            ++line;
        lineStart = i;
    }
    const size_t column = consumed - lineStart;
    const size_t from = std::max(lineStart + 1, consumed > kExcerptReach ? consumed - kExcerptReach : 0);
    // With no further break the search gives npos, and the minimum turns that into the end of the
    // text.
    const size_t lineEnd = std::min(jsonString.find_first_of(LineBreak, consumed), jsonString.size());
    // The excerpt reaches ten units either way but stays on its line: after 25 units of a single
    // line of 100 it runs from 15 up to 35.
    const size_t to = std::min(lineEnd, consumed + kExcerptReach);
    // `from` can lie past the end of the text, where substr would throw, so an empty range is
    // handled apart.
    const std::u16string excerpt = from < to ? jsonString.substr(from, to - from) : std::u16string();
    return Format("({0}:{1}) {2}", line, column, Text::FromUtf16(excerpt));
}

void CustomJSON::Parser::EatWhitespace() {
    while (!json.AtEnd() && WhiteSpace.find(json.Peek()) != WhiteSpace.npos)
        json.Read();
}

// A comment runs to the end of its line, whatever follows the first "#" or "/", so a block comment
// over several lines is not recognised as one.
void CustomJSON::Parser::SkipComments() {
    while (!json.AtEnd() && LineBreak.find(json.Peek()) == LineBreak.npos)
        json.Read();
}

// Returns the shared buffer itself, so the word holds only until the next call of NextWord or
// ParseString.
std::u16string& CustomJSON::Parser::NextWord() {
    strBuff.clear();
    while (!json.AtEnd() && WordBreak.find(json.Peek()) == WordBreak.npos)
        strBuff += json.Read();
    return strBuff;
}

// Some tokens are consumed here and some are not. Commas, closing brackets and words are already
// read on return, while quotes, numbers, colons, opening brackets and comment signs still stand in
// the text for the method that handles them. A new token must keep to one side, or its first
// character is lost or read twice.
CustomJSON::Parser::TOKEN CustomJSON::Parser::NextToken() {
    EatWhitespace();
    if (json.AtEnd())
        return TOKEN::NONE;
    switch (json.Peek()) {
    case '"': return TOKEN::STRING;
    case '#':
    case '/': return TOKEN::COMMENTS;
    case ',': json.Read(); return TOKEN::COMMA;
    case '-':
    case '.':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return TOKEN::NUMBER;
    case ':': return TOKEN::COLON;
    case '[': return TOKEN::SQUARED_OPEN;
    case ']': json.Read(); return TOKEN::SQUARED_CLOSE;
    case '{': return TOKEN::CURLY_OPEN;
    case '}': json.Read(); return TOKEN::CURLY_CLOSE;
    default: break;
    }
    const std::u16string& word = NextWord();
    if (word == u"false")
        return TOKEN::FALSE;
    if (word == u"true")
        return TOKEN::TRUE;
    if (word == u"null")
        return TOKEN::NULL_;
    SyntaxError();
    return TOKEN::NONE;
}

Json CustomJSON::Parser::ParseByToken(TOKEN token, int depth) {
    // A loop, because several comment lines may stand before a value.
    while (token == TOKEN::COMMENTS) {
        SkipComments();
        token = NextToken();
    }
    switch (token) {
    case TOKEN::CURLY_OPEN:
    case TOKEN::SQUARED_OPEN:
        // Text nested beyond any table's depth is broken; reading stops there rather than run out of stack.
        if (depth >= Json::MaxDepth) {
            SyntaxError();
            // Moving to the end makes NextToken report NONE to every enclosing object and array,
            // so they all return null, and the whole result is null when errors are omitted.
            json.position = jsonString.size();
            return {};
        }
        return token == TOKEN::CURLY_OPEN ? ParseObject(depth + 1) : ParseArray(depth + 1);
    case TOKEN::STRING: return ParseString();
    case TOKEN::NUMBER: return ParseNumber();
    case TOKEN::TRUE: return true;
    case TOKEN::FALSE: return false;
    default: return {};
    }
}

Json CustomJSON::Parser::ParseObject(int depth) {
    Json table = Json::Object();
    // Steps over the opening brace, which NextToken left unread.
    json.Read();
    while (true) {
        switch (NextToken()) {
        // Text that ends before the closing brace yields null, not the members read so far.
        case TOKEN::NONE: return {};
        case TOKEN::COMMENTS: SkipComments(); continue;
        // Commas are merely skipped, so trailing or doubled ones do no harm and a missing one goes
        // unnoticed.
        case TOKEN::COMMA: continue;
        case TOKEN::CURLY_CLOSE: return table;
        default: break;
        }
        const std::string name = ParseString();
        if (NextToken() != TOKEN::COLON) {
            SyntaxError();
            return {};
        }
        // The colon is still unread after NextToken and must go before the value's token is
        // fetched.
        json.Read();
        // The depth is passed on unchanged, since ParseByToken adds one for each object or array
        // it opens.
        table.Set(name, ParseByToken(NextToken(), depth));
    }
}

Json CustomJSON::Parser::ParseArray(int depth) {
    Json array = Json::Array();
    json.Read();
    while (true) {
        const TOKEN token = NextToken();
        switch (token) {
        // As with objects, a list cut off by the end of the text is dropped whole: "[1,2" gives
        // null.
        case TOKEN::NONE: return {};
        case TOKEN::COMMENTS: SkipComments(); continue;
        case TOKEN::COMMA: continue;
        case TOKEN::SQUARED_CLOSE: return array;
        case TOKEN::COLON:
            // No element begins with a colon: the list is broken, and reading goes on after it.
            SyntaxError();
            json.Read();
            return {};
        // The token is handed on, not fetched again, because a word such as "true" has already
        // been consumed.
        default: array.Push(ParseByToken(token, depth));
        }
    }
}

std::string CustomJSON::Parser::ParseString() {
    strBuff.clear();
    json.Read();
    while (!json.AtEnd()) {
        const char16_t c = json.Read();
        // A string without its closing quote ends with the text and is returned as far as it goes,
        // without an error.
        if (c == '"')
            break;
        if (c != '\\') {
            strBuff += c;
            continue;
        }
        if (json.AtEnd())
            break;
        switch (const char16_t escaped = json.Read()) {
        case '"':
        case '\\':
        case '/': strBuff += escaped; break;
        case 'b': strBuff += u'\b'; break;
        case 'f': strBuff += u'\f'; break;
        case 'n': strBuff += u'\n'; break;
        case 'r': strBuff += u'\r'; break;
        case 't': strBuff += u'\t'; break;
        case 'u': {
            // The digits need a second buffer because strBuff holds the string so far.
            strBuff2.clear();
            while (strBuff2.size() < kUnicodeDigits && !json.AtEnd())
                strBuff2 += json.Read();
            if (strBuff2.size() < kUnicodeDigits)
                throw Error(kInvalid + ErrorDetails());
            // Checked beforehand, since std::stoi would accept a sign or leading blanks and stop
            // quietly at the first bad character.
            if (!std::ranges::all_of(strBuff2, IsHexDigit))
                throw Error("'" + Text::FromUtf16(strBuff2) + "' is not a character code");
            strBuff += static_cast<char16_t>(std::stoi(Text::FromUtf16(strBuff2), nullptr, 16));
            break;
        }
        // An unknown escape is dropped along with its backslash.
        default: break;
        }
    }
    return Text::FromUtf16(strBuff);
}

Json CustomJSON::Parser::ParseNumber() {
    const std::string word = Text::FromUtf16(NextWord());
    // The decimal separator alone decides the type: a word without it must be a whole 64-bit
    // integer, so "1e5" is refused.
    if (word.find(static_cast<char>(numberFormat.numberDecimalSeparator)) == std::string::npos)
        return ReadInteger(word);
    return ReadReal(word);
}

// Writing.

std::string CustomJSON::Serializer::Serialize(const Json& obj, bool toUnicodeString) {
    Serializer serializer(toUnicodeString);
    serializer.SerializeValue(obj);
    return Text::FromUtf16(serializer.builder);
}

void CustomJSON::Serializer::SerializeValue(const Json& value) {
    switch (value.GetType()) {
    case Json::Type::Null: builder += u"null"; break;
    case Json::Type::String: SerializeString(value.AsString()); break;
    case Json::Type::Bool: builder += value.AsBool() ? u"true" : u"false"; break;
    case Json::Type::Array: SerializeArray(value); break;
    case Json::Type::Object: SerializeObject(value); break;
    default: SerializeOther(value);
    }
}

void CustomJSON::Serializer::SerializeObject(const Json& obj) {
    builder += u'{';
    // Separators go before each member but the first, so none trails and an empty object becomes
    // "{}".
    bool first = true;
    for (const auto& [key, member] : obj.Members()) {
        if (!first)
            builder += u',';
        SerializeString(key);
        builder += u':';
        SerializeValue(member);
        first = false;
    }
    builder += u'}';
}

void CustomJSON::Serializer::SerializeArray(const Json& anArray) {
    builder += u'[';
    bool first = true;
    for (const Json& item : anArray.Items()) {
        if (!first)
            builder += u',';
        SerializeValue(item);
        first = false;
    }
    builder += u']';
}

void CustomJSON::Serializer::SerializeString(const std::string& str) {
    builder += u'"';
    for (const char16_t c : Text::ToUtf16(str)) {
        switch (c) {
        case '"': builder += u"\\\""; break;
        case '\\': builder += u"\\\\"; break;
        case '\b': builder += u"\\b"; break;
        case '\f': builder += u"\\f"; break;
        case '\n': builder += u"\\n"; break;
        case '\r': builder += u"\\r"; break;
        case '\t': builder += u"\\t"; break;
        default:
            if (toUnicodeString && (c < 32 || c > 126))
                builder += Text::ToUtf16(Format("\\u{0:x4}", static_cast<int>(c)));
            else
                builder += c;
        }
    }
    builder += u'"';
}

void CustomJSON::Serializer::SerializeOther(const Json& value) {
    // Numbers of every width stand unquoted in their text form.
    builder += Text::ToUtf16(value.ToString());
}

} // namespace MiniGame::VorivTwo
