#include "engine/render/TextLayout.h"

#include "base/Text.h"
#include "engine/internal/Canvas.h"
#include "engine/internal/Fonts.h"
#include "engine/internal/JsonValues.h"

#include <numeric>

namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
constexpr float kBaseline = 0.96f;
constexpr float kRuleThickness = 0.07f;
// Parts of a glyph's reach.
constexpr float kOutlineThickening = 0.68f;
constexpr float kInkThickening = 0.05f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.2f;
// A word is cut only when shrinking this far does not make it fit.
constexpr float kShrinkBeforeCutting = 0.6f;
// A Chinese or Japanese phrase is broken between two letters only when shrinking this far does not make it fit.
constexpr float kShrinkToKeepPhrases = 0.8f;

// French sets a blank between a word and these marks, and after an opening «: the mark stays on its word's line.
// A percent sign before its number, as Turkish writes it, starts the number's word.
bool HangsOnTheWordBefore(char32_t code, char32_t next) {
    return code == '!' || code == '?' || code == ':' || code == ';' || code == U'»' ||
           (code == '%' && !(next >= '0' && next <= '9'));
}

// The tags that are open at some point of a text.
struct Markup {
    std::vector<Color> colors;
    bool underline = false;
    bool strike = false;

    // False for something that is no tag, and is shown as it stands.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        // A link changes nothing about how its letters look; the dialogs that use links find them themselves.
        if ((tag.starts_with("link=\"") && tag.size() >= 7 && tag.ends_with('"')) || tag == "/link") {
        } else if (tag == "-" || tag == "/color") {
            if (!colors.empty())
                colors.pop_back();
        } else if (name == "u" || name == "s") {
            (name == "u" ? underline : strike) = !closes;
        } else if (const auto color = HexColor(tag.starts_with("color=#") ? tag.substr(7) : tag)) {
            colors.push_back(*color);
        } else {
            return name == "b" || name == "i" || name == "c";
        }
        return true;
    }
};

} // namespace

void TextLayout::Arrange(const std::string& text, const TextStyle& style, Vec2 limit) {
    const bool sameLetters = text == m_text && style.markup == m_style.markup && style.font == m_style.font;
    if (sameLetters && style == m_style && limit == m_limit)
        return;
    static uint64_t arrangements = 0;
    m_arrangement = ++arrangements;
    m_style = style;
    m_limit = limit;
    if (!sameLetters)
        ReadLetters(m_text = text);

    // Room for the rounding of a size that was measured from this very text.
    constexpr float kSlack = 1.001f;
    const auto arrangeAt = [&](float shrink) {
        m_shrink = shrink;
        const float em = style.size * m_shrink;
        const bool wordsWhole = BreakLines(style.wrap && limit.x > 0 ? limit.x * kSlack / em : INFINITY);
        m_size = Vec2(std::ranges::max(m_lineWidths), kLineHeight * m_lineWidths.size()) * em;
        const bool fits =
            (limit.x <= 0 || m_size.x <= limit.x * kSlack) && (limit.y <= 0 || m_size.y <= limit.y * kSlack);
        m_whole = fits && wordsWhole;
        return fits;
    };
    // The largest size at which the text fits only by breaking a Chinese or Japanese phrase between two letters.
    float splittingPhrases = 0;
    for (float shrink = 1;; shrink *= kShrinkStep) {
        const bool fits = arrangeAt(shrink);
        if (fits && m_whole && !m_phrasesWhole) {
            // A little smaller keeps a short label's word on one line; otherwise the phrase breaks at full size.
            splittingPhrases = splittingPhrases > 0 ? splittingPhrases : shrink;
            if (shrink * kShrinkStep >= kShrinkToKeepPhrases)
                continue;
            arrangeAt(splittingPhrases);
            break;
        }
        if ((fits && (m_whole || m_shrink < kShrinkBeforeCutting)) || m_shrink < kSmallestShrink)
            break;
    }
    // The breaks above fill each line before the next; a wrapped text keeps as many lines, each as long as the others
    // allow, so that no word is left alone on a line the one before could have shared. It is only narrower.
    if (style.wrap && limit.x > 0 && m_lineWidths.size() >= 2 && m_whole && m_phrasesWhole) {
        const float em = style.size * m_shrink;
        BalanceLines(limit.x * kSlack / em);
        m_size.x = std::ranges::max(m_lineWidths) * em;
    }
}

void TextLayout::ReadLetters(const std::string& text) {
    m_letters.clear();
    Markup markup;
    const std::u32string codes = Text::ToCodePoints(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (m_style.markup && (code == '[' || code == '<')) {
            const size_t end = codes.find(code == '[' ? ']' : '>', i);
            if (end != codes.npos && markup.Apply(Text::FromCodePoints(codes.substr(i + 1, end - i - 1)))) {
                i = end;
                continue;
            }
        }
        if (code != '\r')
            m_letters.push_back({&Fonts::GlyphOf(code < ' ' ? ' ' : code, m_style.font), code,
                                 markup.colors.empty() ? Color() : markup.colors.back(), !markup.colors.empty(),
                                 markup.underline, markup.strike});
    }
    FindEastAsianBreaks();
}

void TextLayout::FindEastAsianBreaks() {
    if (std::ranges::none_of(m_letters, [](const Letter& letter) { return Text::IsHanOrKana(letter.code); }))
        return;
    std::u32string codes;
    for (const Letter& letter : m_letters)
        codes += letter.code;
    const std::vector<bool> phrases = Text::EastAsianLineStarts(codes),
                            letters = Text::EastAsianLineStarts(codes, false);
    for (size_t i = 0; i < m_letters.size(); ++i) {
        m_letters[i].startsPhrase = phrases[i];
        m_letters[i].mayStartLine = phrases[i] || letters[i];
    }
}

std::vector<std::u32string> TextLayout::Lines() const {
    std::vector<std::u32string> lines(m_lineWidths.size());
    for (const Letter& letter : m_letters)
        if (letter.code != '\n' && letter.line < static_cast<int>(lines.size()))
            lines[letter.line] += letter.code;
    for (std::u32string& line : lines)
        while (line.ends_with(U' '))
            line.pop_back();
    return lines;
}

bool TextLayout::BreakLines(float widthInEms) {
    m_lineWidths.clear();
    Breaking breaking;
    for (size_t start = 0; start <= m_letters.size();)
        start = BreakParagraph(start, widthInEms, breaking);
    m_phrasesWhole = breaking.phrasesWhole;
    return breaking.wordsWhole;
}

bool TextLayout::BreaksBetweenWords(size_t at, size_t lineStart) const {
    const Letter& letter = m_letters[at];
    if (at <= lineStart || letter.code == ' ')
        return false;
    const bool afterBlank =
        m_letters[at - 1].code == ' ' &&
        !HangsOnTheWordBefore(letter.code, at + 1 < m_letters.size() ? m_letters[at + 1].code : U' ') &&
        !(at > lineStart + 1 && m_letters[at - 2].code == U'«');
    return afterBlank || letter.startsPhrase;
}

size_t TextLayout::BreakParagraph(size_t start, float widthInEms, Breaking& breaking, size_t narrowLine,
                                  float narrowWidth) {
    const size_t firstLine = m_lineWidths.size();
    for (;;) {
        breaking.lastLineStart = start;
        const float width = m_lineWidths.size() - firstLine == narrowLine ? narrowWidth : widthInEms;
        // The last place where the line could have ended, and its width there; in Chinese and Japanese also the last
        // place between two letters, for a phrase longer than the line.
        size_t breakAt = start, letterBreakAt = start;
        float widthAtBreak = 0, widthAtLetterBreak = 0;
        float pen = 0;
        float inked = 0;
        size_t end = start;
        for (; end < m_letters.size() && m_letters[end].code != '\n'; ++end) {
            Letter& letter = m_letters[end];
            if (BreaksBetweenWords(end, start)) {
                breakAt = end;
                widthAtBreak = inked;
            }
            if (end > start && letter.mayStartLine) {
                letterBreakAt = end;
                widthAtLetterBreak = inked;
            }
            if (end > start && letter.code != ' ' && pen + letter.glyph->advance > width)
                break;
            letter.x = pen;
            letter.line = static_cast<int>(m_lineWidths.size());
            pen += letter.glyph->advance;
            inked = letter.code == ' ' ? inked : pen;
        }
        const bool overflows = end < m_letters.size() && m_letters[end].code != '\n';
        if (overflows && breakAt == start && letterBreakAt > start) {
            breakAt = letterBreakAt;
            widthAtBreak = widthAtLetterBreak;
            breaking.phrasesWhole = false;
        }
        const bool betweenWords = overflows && breakAt > start;
        breaking.wordsWhole &= !overflows || betweenWords;
        m_lineWidths.push_back(betweenWords ? widthAtBreak : inked);
        if (!overflows)
            return end + 1;
        start = betweenWords ? breakAt : end;
    }
}

void TextLayout::BalanceLines(float widthInEms) {
    // Close enough, in ems, to the narrowest width that keeps the lines.
    constexpr float kCloseEnough = 0.02f;
    constexpr int kMostTries = 12;
    // One width for all the paragraphs, so that a short one keeps to the width of the rest: the width that filling
    // each line first was given fits, and the lines' sum spread evenly over them is as narrow as they could go.
    const size_t lines = m_lineWidths.size();
    float fits = widthInEms, tooNarrow = std::reduce(m_lineWidths.begin(), m_lineWidths.end()) / lines;
    for (int tries = 0; tries < kMostTries && fits - tooNarrow > kCloseEnough; ++tries) {
        const float width = (fits + tooNarrow) / 2;
        (BreakLines(width) && m_phrasesWhole && m_lineWidths.size() == lines ? fits : tooNarrow) = width;
    }
    m_phrasesWhole = true;
    m_lineWidths.clear();
    for (size_t start = 0; start <= m_letters.size();) {
        const size_t firstLine = m_lineWidths.size();
        Breaking breaking;
        const size_t next = BreakParagraph(start, fits, breaking);
        const size_t paragraphLines = m_lineWidths.size() - firstLine;
        // Whether breaking the paragraph again, maybe with one line narrowed, keeps its words whole on as many lines.
        const auto keeps = [&](size_t narrowLine = SIZE_MAX, float narrowWidth = 0) {
            m_lineWidths.resize(firstLine);
            breaking = {};
            BreakParagraph(start, fits, breaking, narrowLine, narrowWidth);
            return m_lineWidths.size() - firstLine == paragraphLines && breaking.wordsWhole && breaking.phrasesWhole;
        };
        // Whether the line of the letters from `lineStart` to before `end` holds two words or more.
        const auto hasTwoWords = [&](size_t lineStart, size_t end) {
            for (size_t at = lineStart + 1; at < end; ++at)
                if (BreaksBetweenWords(at, lineStart))
                    return true;
            return false;
        };
        // A line wider than the rest can still leave the last one a single word: the line before gives it its last
        // word, if it keeps two.
        if (paragraphLines >= 2 && !hasTwoWords(breaking.lastLineStart, next - 1)) {
            const int before = static_cast<int>(m_lineWidths.size()) - 2;
            const bool moved = keeps(paragraphLines - 2, m_lineWidths[before] * 0.999f);
            size_t beforeStart = breaking.lastLineStart;
            while (beforeStart > start && m_letters[beforeStart - 1].line == before)
                --beforeStart;
            if (!moved || !hasTwoWords(beforeStart, breaking.lastLineStart))
                keeps();
        }
        start = next;
    }
}

void TextLayout::Draw(Canvas& canvas, const Rect& box, Color color) const {
    const float em = m_style.size * m_shrink;
    const float alignment = static_cast<int>(m_style.align) / 2.f;
    const float top = box.Center().y + m_size.y / 2;
    const auto drawLetters = [&](bool asOutline) {
        for (const Letter& letter : m_letters) {
            if (letter.code == '\n')
                continue;
            const Vec2 pen(box.min.x + (box.Width() - m_lineWidths[letter.line] * em) * alignment + letter.x * em,
                           top - (letter.line * kLineHeight + kBaseline) * em);
            const Color own = asOutline ? m_style.outline : letter.color;
            const Color ink = asOutline || letter.colored ? own.WithAlpha(own.a * color.a) : color;
            const Glyph& glyph = *letter.glyph;
            if (glyph.field.paint)
                canvas.DrawField(glyph.field, {pen + glyph.box.min * em, pen + glyph.box.max * em}, ink,
                                 asOutline ? kOutlineThickening : kInkThickening, Glyph::kReach * em);
            if (!asOutline && (letter.underline || letter.strike)) {
                const Vec2 from = pen + Vec2(0, letter.strike ? 0.28f : -0.16f) * em;
                canvas.DrawSolid(Rect{from, from + Vec2(glyph.advance, kRuleThickness) * em}, ink);
            }
        }
    };
    if (m_style.outline.a > 0)
        drawLetters(true);
    drawLetters(false);
}
