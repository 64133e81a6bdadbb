/*
 * Wraps PCRE2 so that callers see only strings and byte offsets. The constructor compiles the
 * pattern once, and copies of a `Regex` share the result. `Match` does the actual matching;
 * `Matches` repeats it along the text, and `Replace` and `Split` cut the text at the matches it
 * collects.
 */
#include "base/Regex.h"

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Text.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
// Has to be set before the header is included, as it selects the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

namespace {

PCRE2_SPTR RegexBytes(std::string_view text) {
    // An empty view may hold a null pointer, so it is swapped for a real empty string.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ExpandReplacement(std::string_view replacement, const RegexMatch& match) {
    std::string text;
    for (size_t i = 0; i < replacement.size(); ++i) {
        // Only one digit is read: "$12" is group 1 followed by "2". For "$$" one dollar is added
        // and the second skipped. A dollar before anything else stays as it is.
        const char next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        const bool isGroup = next >= '0' && next <= '9' && Lists::HasIndex(match.Groups, next - '0');
        text += isGroup ? match.Groups[next - '0'] : std::string(1, replacement[i]);
        i += isGroup || next == '$' ? 1 : 0;
    }
    return text;
}

} // namespace

Regex::Regex(std::string_view pattern, int options) {
    // Invalid UTF-8 in the searched text does not make the match fail as a whole; the bad bytes
    // just match nothing.
    const uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX |
                           (options & IgnoreCase ? PCRE2_CASELESS : 0) | (options & Multiline ? PCRE2_MULTILINE : 0) |
                           (options & Singleline ? PCRE2_DOTALL : 0);
    int problem = 0;
    PCRE2_SIZE offset = 0;
    const auto compiled = std::make_shared<Compiled>();
    compiled->code.reset(pcre2_compile(RegexBytes(pattern), pattern.size(), flags, &problem, &offset, nullptr));
    if (!compiled->code)
        throw Error("Malformed pattern at byte " + std::to_string(offset) + ": " + std::string(pattern));
    m_compiled = compiled;
}

RegexMatch Regex::Match(std::string_view text, size_t byteOffset) const {
    const pcre2_code* code = m_compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // The text is passed whole with an offset, not cut, so lookbehind and "^" still see what comes
    // before. Errors are negative too and count as no match.
    if (pcre2_match(code, RegexBytes(text), text.size(), byteOffset, 0, data.get(), nullptr) < 0)
        return {};
    const PCRE2_SIZE* spans = pcre2_get_ovector_pointer(data.get());
    std::vector<std::string> groups(pcre2_get_ovector_count(data.get()));
    // `spans` holds a start and an end for each group. Unset groups stay empty but keep their
    // place, so group numbers do not shift.
    for (size_t i = 0; i < groups.size(); ++i)
        if (spans[2 * i] != PCRE2_UNSET)
            groups[i] = text.substr(spans[2 * i], spans[2 * i + 1] - spans[2 * i]);
    return {true, spans[0], groups[0], groups};
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    size_t offset = 0;
    while (RegexMatch match = Match(text, offset)) {
        // An empty match moves on by one byte, or the loop would find it forever. "x*" on "ab"
        // matches at 0, 1 and 2; offset 3 lies past the end, which PCRE2 refuses, and the loop
        // stops.
        offset = match.ByteOffset + std::max<size_t>(match.Value.size(), 1);
        matches.push_back(std::move(match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch& match) { return ExpandReplacement(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string replaced;
    size_t done = 0;
    for (const RegexMatch& match : Matches(text)) {
        // Copies the text since the last match, then the replacement, which is not searched again.
        // Replacing "\d+" by "#" in "a1b22" moves `done` from 0 to 2 to 5 and gives "a#b#".
        replaced.append(text.substr(done, match.ByteOffset - done)).append(replace(match));
        done = match.ByteOffset + match.Value.size();
    }
    return replaced.append(text.substr(done));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t done = 0;
    for (const RegexMatch& match : Matches(text)) {
        pieces.emplace_back(text.substr(done, match.ByteOffset - done));
        done = match.ByteOffset + match.Value.size();
    }
    // The rest is added even when empty, so there is one piece more than there are matches:
    // splitting "a,,b" at "," gives "a", "" and "b".
    pieces.emplace_back(text.substr(done));
    return pieces;
}

std::string Regex::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text)
        escaped.append(Text::Contains("\\^$.|?*+()[]{}-#", character) ? "\\" : "").append(1, character);
    return escaped;
}
