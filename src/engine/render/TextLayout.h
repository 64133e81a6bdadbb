#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

class Canvas;
struct Glyph;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    // The height of an em, in the units of whatever shows the text.
    float size = 36;
    TextAlign align = TextAlign::Center;
    // Transparent for none.
    Color outline = Color::Clear();
    bool wrap = true;
    // Reads [RRGGBB]..[-], [RRGGBBAA], [u], [s], [b], [i], [c] and <color=#RRGGBB>.
    bool markup = true;
    // A font file that is tried before the game's own typefaces.
    std::string font;

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines and placed glyphs. It needs no GL context.
class TextLayout {
public:
    // Shrinks the text until it fits. A limit of 0 is no limit.
    void Arrange(const std::string& text, const TextStyle& style, Vec2 limit);
    Vec2 Size() const { return m_size; }
    // The part of the style's size that is left after shrinking.
    float Shrink() const { return m_shrink; }
    // False when the text fitted only by cutting a word, or not even shrunk as far as it goes.
    bool Whole() const { return m_whole; }
    // The letters of each line as they are broken, markup and the blanks at its end left out.
    std::vector<std::u32string> Lines() const;
    // Centred vertically in the box. Text in a colour tag takes only the alpha of `color`.
    void Draw(Canvas& canvas, const Rect& box, Color color) const;
    // Taken anew each time the text is arranged anew, and never the same for two arrangements of any layouts: what
    // Draw draws in one box follows from it.
    uint64_t Arrangement() const { return m_arrangement; }

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        char32_t code = 0;
        Color color;
        bool colored = false;
        bool underline = false;
        bool strike = false;
        // For Chinese and Japanese, whose lines may break between letters: whether a line may start here without
        // splitting a phrase, and whether it may start here at all.
        bool startsPhrase = false;
        bool mayStartLine = false;
        // In ems from the start of its line.
        float x = 0;
        int line = 0;
    };

    void ReadLetters(const std::string& text);
    void FindEastAsianBreaks();
    // False when a word had to be cut. Sets m_phrasesWhole.
    bool BreakLines(float widthInEms);
    struct Breaking {
        // Cleared when a word had to be cut, or a Chinese or Japanese phrase split between two letters.
        bool wordsWhole = true;
        bool phrasesWhole = true;
        // Where the last line broken starts.
        size_t lastLineStart = 0;
    };
    // Whether a line that starts at `lineStart` may break before the letter at `at` without cutting a word.
    bool BreaksBetweenWords(size_t at, size_t lineStart) const;
    // Breaks the paragraph that starts at `start` into lines, adding their widths, its line `narrowLine` (counted
    // from the paragraph's first) at `narrowWidth`; returns where the next paragraph starts.
    size_t BreakParagraph(size_t start, float widthInEms, Breaking& breaking, size_t narrowLine = SIZE_MAX,
                          float narrowWidth = 0);
    // Breaks the text again at the narrowest width at which every paragraph keeps its number of lines, the greedy
    // breaks at `widthInEms` given, and leaves no word alone on a paragraph's last line where the line before can
    // give it one.
    void BalanceLines(float widthInEms);

    std::string m_text;
    TextStyle m_style;
    Vec2 m_limit{-1, -1};
    uint64_t m_arrangement = 0;
    std::vector<Letter> m_letters;
    std::vector<float> m_lineWidths;
    Vec2 m_size;
    float m_shrink = 1;
    bool m_whole = true;
    // False when a Chinese or Japanese phrase had to break between two letters.
    bool m_phrasesWhole = true;
};
