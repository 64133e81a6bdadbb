/*
 * Repeats a label's text layout to find which letter, and so which link, lies under a screen
 * point. LinkAt takes the point into the label's own space and asks TextLayout for the drawn size
 * and shrink. Read then strips the tags, and the lines are broken and aligned in ems before each
 * linked letter's box is tested. Read's codes and links run in parallel, and a link number indexes
 * ids. Letter widths stay cached between calls.
 */
#include "game/sdk/policy/RichTextLinks.h"

namespace RichTextLinks {

namespace {

// As the text layout places its lines, in ems.
constexpr float kLineHeight = 1.22f;
// Widens the wrapping width a little, so that rounding in the summed advances does not break a
// line that just fits.
constexpr float kSlack = 1.001f;

bool IsHex(std::string_view text) {
    return (text.size() == 6 || text.size() == 8) && std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Whether a tag's inside is one that the text layout reads, and so shows nothing.
bool IsTag(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    const std::string_view name = tag.substr(closes ? 1 : 0);
    if (tag == "-" || tag == "/color" || tag == "/link")
        return true;
    // The prefix alone has 6 characters and ends in a quote, so 7 makes sure that the closing
    // quote is another one. Read's cut relies on this.
    if (tag.starts_with("link=\"") && tag.size() >= 7 && tag.ends_with('"'))
        return true;
    if (name == "u" || name == "s" || name == "b" || name == "i" || name == "c")
        return true;
    return IsHex(tag.starts_with("color=#") ? tag.substr(7) : tag);
}

// The range runs from Hiragana to the unified ideographs. Hangul and the ideographic full stop lie
// outside it, so they break only after a blank.
bool BreaksBefore(char32_t code) {
    return code >= 0x3040 && code <= 0x9FFF;
}

// A letter's advance, in ems of the style's size.
float Advance(char32_t code, const TextStyle& style) {
    static std::map<std::pair<std::string, char32_t>, float> cache;
    // The size is not part of the key, because widths are measured at size 100 and divided back to
    // ems.
    const auto key = std::make_pair(style.font, code);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    TextStyle plain = style;
    // With markup on, a bracket could be read as part of a tag and not measured as a letter.
    plain.markup = false;
    plain.wrap = false;
    plain.size = 100;
    const auto width = [&](const std::u32string& codes) {
        TextLayout layout;
        layout.Arrange(Text::FromCodePoints(codes), plain, {});
        return layout.Size().x;
    };
    // Between two letters, so that a blank counts too.
    const float advance = (width(std::u32string{'x', code, 'x'}) - width(U"xx")) / 100;
    return cache[key] = advance;
}

} // namespace

// Brackets that enclose no known tag stay as letters. Links do not nest: a new one replaces the
// open one. The text a<link="x">b</link> gives the codes "ab", the links -1 and 0, and the id "x".
Letters Read(const std::string& text) {
    Letters letters;
    int link = -1;
    const std::u32string codes = Text::ToCodePoints(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == '[' || code == '<') {
            const size_t end = codes.find(code == '[' ? ']' : '>', i);
            if (end != std::u32string::npos) {
                const std::string tag = Text::FromCodePoints(codes.substr(i + 1, end - i - 1));
                if (IsTag(tag)) {
                    if (tag.starts_with("link=")) {
                        // For link="tos", 10 characters long, this takes 3 from position 6.
                        letters.ids.push_back(tag.substr(6, tag.size() - 7));
                        link = static_cast<int>(letters.ids.size()) - 1;
                    } else if (tag == "/link") {
                        link = -1;
                    }
                    i = end;
                    continue;
                }
            }
        }
        if (code == '\r')
            continue;
        letters.codes.push_back(code);
        letters.links.push_back(link);
    }
    return letters;
}

std::string LinkAt(const Ref<Label>& label, Vec2 pixels) {
    const Ref<Camera> camera = Camera::Of(label->Object());
    if (!camera)
        return "";
    const Vec2 point = label->Object()->InverseTransformPoint(camera->ScreenToWorldPoint(Vec3(pixels, 0))).XY();
    const std::string& text = label->GetText();
    const TextStyle& style = label->style;
    if (!style.markup)
        return "";

    // The label draws its text at its natural size when that fits, else shrunk and wrapped to its box.
    TextLayout layout;
    layout.Arrange(text, style, {});
    float widthInEms = INFINITY;
    const Vec2 box = label->Size();
    const Vec2 natural = layout.Size();
    if ((box.x > 0 && natural.x > box.x) || (box.y > 0 && natural.y > box.y)) {
        layout.Arrange(text, style, box);
        // Breaking is done in ems of the shrunk size: a box 200 wide with size 20 and shrink 0.5
        // gives 20.02 ems.
        if (style.wrap && box.x > 0)
            widthInEms = box.x * kSlack / (style.size * layout.Shrink());
    }
    const float em = style.size * layout.Shrink();

    const Letters letters = Read(text);
    const size_t count = letters.codes.size();
    std::vector<float> x(count, 0);
    std::vector<int> lineOf(count, 0);
    std::vector<float> lineWidths;
    // Each pass makes one line. Reaching start == count gives an empty text, or one ending in a
    // line break, its last empty line.
    for (size_t start = 0; start <= count;) {
        size_t breakAt = start;
        float widthAtBreak = 0;
        float pen = 0;
        float inked = 0;
        size_t end = start;
        for (; end < count && letters.codes[end] != '\n'; ++end) {
            const char32_t code = letters.codes[end];
            const float advance = Advance(code < ' ' ? ' ' : code, style);
            // This comes before the overflow test, so the letter that does not fit may itself
            // begin the next line. With 3 ems and letters of 1 em, "ab cd" breaks at c and the
            // first line is 2 wide.
            if (end > start && code != ' ' && (letters.codes[end - 1] == ' ' || BreaksBefore(code))) {
                breakAt = end;
                widthAtBreak = inked;
            }
            // A line takes at least one letter, however narrow the box, or start would never
            // advance. Blanks may hang over the edge.
            if (end > start && code != ' ' && pen + advance > widthInEms)
                break;
            x[end] = pen;
            lineOf[end] = static_cast<int>(lineWidths.size());
            pen += advance;
            // Trailing blanks do not count towards the width used for alignment.
            inked = code == ' ' ? inked : pen;
        }
        const bool overflows = end < count && letters.codes[end] != '\n';
        const bool betweenWords = overflows && breakAt > start;
        lineWidths.push_back(betweenWords ? widthAtBreak : inked);
        // Letters past an earlier break are placed again by the next pass, which overwrites their
        // x and line. A word too long for the line goes on at the letter that did not fit, and a
        // line break is skipped.
        start = betweenWords ? breakAt : overflows ? end : end + 1;
    }

    const Rect area = label->LocalRect();
    // Values 0, 1 and 2 put none, half or all of the spare width on the left.
    const float alignment = static_cast<int>(style.align) / 2.f;
    const float top = area.Center().y + layout.Size().y / 2;
    for (size_t i = 0; i < count; ++i) {
        // Line breaks were never given a place, so their x and line are still zero.
        if (letters.links[i] < 0 || letters.codes[i] == '\n')
            continue;
        const float left = area.min.x + (area.Width() - lineWidths[lineOf[i]] * em) * alignment + x[i] * em;
        const float lineTop = top - lineOf[i] * kLineHeight * em;
        const float advance = Advance(letters.codes[i], style) * em;
        if (point.x >= left && point.x <= left + advance && point.y <= lineTop && point.y >= lineTop - kLineHeight * em)
            return letters.ids[letters.links[i]];
    }
    return "";
}

} // namespace RichTextLinks
