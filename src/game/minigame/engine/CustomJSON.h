#pragma once

#include "game/core/text/CustomJSON.h"

namespace MiniGame::VorivTwo {

// The wrapper of one value of a table's tree: a map, a list, a text or a scalar, or nothing.
using CustomJSONObject = ::CustomJSONObject;

// The mini-game's own lenient JSON for its tables (items, loot, layouts, tasks): line comments starting with "#" or
// "/", optional commas, and with `omitError` an absent value where the text is broken. Numbers and "\u" escapes
// that do not read fail in both modes. Its saves and its configuration table take the platform's reader instead.
class CustomJSON {
public:
    // How the tables write their numbers: the "en-US" way, a "." before the fraction.
    struct NumberFormat {
        char16_t numberDecimalSeparator = u'.';
    };
    static const NumberFormat numberFormat;

    // One value, whatever follows it. Empty text is none with `omitError`, else an error.
    static CustomJSONObject Deserialize(const std::string& jsonString, bool omitError = false);
    // Compact text; with `toUnicodeString` every code unit outside printable ASCII as "\u" and four hex digits.
    static std::string Serialize(const CustomJSONObject& obj, bool toUnicodeString = true);
    static std::string Serialize(const Json& obj, bool toUnicodeString = true);

    class Parser {
    public:
        enum class TOKEN : int32_t {
            NONE = 0,
            COMMENTS = 1,
            CURLY_OPEN = 2,
            CURLY_CLOSE = 3,
            SQUARED_OPEN = 4,
            SQUARED_CLOSE = 5,
            COLON = 6,
            COMMA = 7,
            STRING = 8,
            NUMBER = 9,
            TRUE = 10,
            FALSE = 11,
            // The language keeps the plain word for itself.
            NULL_ = 12,
        };

        static constexpr std::u16string_view WhiteSpace = u" \t\n\r";
        static constexpr std::u16string_view WordBreak = u" \t\n\r{}[],:\"";
        static constexpr std::u16string_view LineBreak = u"\n\r";

        static CustomJSONObject Parse(const std::string& jsonString, bool omitError);

    private:
        // Reads the text one UTF-16 code unit at a time; `position` counts what was consumed.
        struct CharReader {
            const std::u16string* text = nullptr;
            size_t position = 0;

            bool AtEnd() const { return position >= text->size(); }
            char16_t Peek() const { return AtEnd() ? u'\0' : (*text)[position]; }
            char16_t Read() { return AtEnd() ? u'\0' : (*text)[position++]; }
        };

        Parser(const std::string& text, bool omitError);

        // An absent value: the `Json` null.
        Json ParseByToken(TOKEN token, int depth);
        Json ParseObject(int depth);
        Json ParseArray(int depth);
        std::string ParseString();
        Json ParseNumber();
        TOKEN NextToken();
        void EatWhitespace();
        void SkipComments();
        std::u16string& NextWord();
        // Raises the syntax error with where it stands, unless `omitError` is set.
        void SyntaxError() const;
        std::string ErrorDetails() const;

        std::u16string jsonString;
        bool omitError;
        CharReader json;
        std::u16string strBuff;
        std::u16string strBuff2;
    };

    class Serializer {
    public:
        static std::string Serialize(const Json& obj, bool toUnicodeString);

    private:
        explicit Serializer(bool toUnicodeString) : toUnicodeString(toUnicodeString) {}

        void SerializeValue(const Json& value);
        void SerializeObject(const Json& obj);
        void SerializeArray(const Json& anArray);
        void SerializeString(const std::string& str);
        void SerializeOther(const Json& value);

        bool toUnicodeString;
        std::u16string builder;
    };
};

} // namespace MiniGame::VorivTwo
