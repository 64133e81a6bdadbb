#pragma once

// The scanning that the SDK layer's two lenient JSON dialects share: commas are optional, an unterminated string
// ends with the text, only the first value is read, and a broken object or list reads as null. Nesting deeper than
// `Json::MaxDepth` counts as broken. Only a bad "\u" escape always throws.
class LenientJsonReader {
public:
    explicit LenientJsonReader(std::string_view text) : m_text(Text::ToUtf16(text)) {}
    virtual ~LenientJsonReader() = default;

    Json Read() { return ReadValue(NextToken(), 0); }

protected:
    virtual bool AllowsComments() const = 0;
    virtual bool StartsNumber(char16_t character) const = 0;
    virtual Json ReadNumber(const std::string& word) const = 0;
    // May throw; otherwise reading goes on with null.
    virtual void OnMalformed() const {}

    std::u16string m_text;
    size_t m_position = 0;

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        IS_TRUE,
        IS_FALSE,
        IS_NULL
    };

    bool AtEnd() const { return m_position >= m_text.size(); }
    void SkipBlanksAndComments();
    TOKEN NextToken();
    TOKEN Malformed() const;
    std::string ReadWord();
    std::string ReadString();
    void ReadEscape(std::u16string& text);
    Json ReadValue(TOKEN token, int depth);
    Json ReadObject(int depth);
    Json ReadArray(int depth);
    Json GiveUp();
};
