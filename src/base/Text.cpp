/*
 * Works on UTF-8 text while counting in UTF-16 units. In ASCII text a byte, a unit and a character
 * are the same, so several functions handle it byte by byte; other text is turned into units or
 * code points, worked on there and encoded again, with malformed bytes repaired on the way.
 * Searches run on the bytes, and PositionOf turns the offset found into a position in units. For
 * Chinese and Japanese, ICU proposes where a line may start, and a fixed sequence of passes then
 * moves or clears those places.
 */
#include "base/Text.h"

#include "base/Error.h"
#include "base/Parse.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utf8cpp/utf8.h>

namespace Text {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The cast matters where char is signed: a byte such as 0xE3 would be negative there and pass for
// ASCII. An empty text counts as ASCII.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

std::string Repaired(std::string_view text) {
    std::string valid;
    // The library refuses a sequence that the text's end cuts off; with an ending after it, it is merely invalid.
    const std::string ended = std::string(text) + ' ';
    // A sequence that breaks off becomes one U+FFFD and the blank survives as the last byte, so
    // pop_back takes off just what was added.
    utf8::replace_invalid(ended.begin(), ended.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

// Compares with total - length because start + length could overflow. An empty range at the very
// end is allowed: with a total of 5, 5+0 and 3+2 pass, 4+2 throws.
void CheckRange(int start, int length, int total) {
    if (start < 0 || length < 0 || start > total - length)
        throw Error("The range " + std::to_string(start) + "+" + std::to_string(length) + " is outside a text of " +
                    std::to_string(total));
}

int PositionOf(std::string_view text, size_t byteOffset) {
    return byteOffset == std::string_view::npos ? -1 : Length(text.substr(0, byteOffset));
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<UChar32>(character)));
    return FromCodePoints(characters);
}

// `find` gives the first separator at or after an offset, or npos. separatorSize must be at least
// 1, or `start` would stop moving and the loop would not end.
template <class FindSeparator>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorSize, SplitOptions options,
                                 FindSeparator find) {
    std::vector<std::string> pieces;
    // Going on while start equals the size gives the empty piece after a closing separator: for
    // "a," start becomes 2, the size, and a last empty piece follows.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(find(start), text.size());
        if (end > start || options == SplitOptions::None)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + separatorSize;
    }
    return pieces;
}

bool HasCategory(char32_t character, uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & mask) != 0;
}

} // namespace

int Length(std::string_view text) {
    return static_cast<int>(IsAscii(text) ? text.size() : ToUtf16(text).size());
}

char16_t At(std::string_view text, int index) {
    const std::u16string units = ToUtf16(text);
    CheckRange(index, 1, static_cast<int>(units.size()));
    return units[index];
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, Length(text) - start);
}

// A range that cuts a surrogate pair leaves half a character, which FromUtf16 turns into U+FFFD;
// Truncate drops it instead.
std::string Substring(std::string_view text, int start, int length) {
    CheckRange(start, length, Length(text));
    return IsAscii(text) ? std::string(text.substr(start, length)) : FromUtf16(ToUtf16(text).substr(start, length));
}

// ToUtf16 yields whole pairs, so a lead surrogate at the end comes from the cut. "a" and an emoji
// take 3 units, and a length of 2 gives just "a". A negative length gives an empty text.
std::string Truncate(std::string_view text, int length) {
    std::u16string units = ToUtf16(text).substr(0, std::max(length, 0));
    if (!units.empty() && U16_IS_LEAD(units.back()))
        units.pop_back();
    return FromUtf16(units);
}

std::string Insert(std::string_view text, int index, std::string_view inserted) {
    return Substring(text, 0, index).append(inserted) + Substring(text, index);
}

// The check comes first because a negative length could pass both Substring calls and repeat
// letters: "abcd" with start 3 and length -2 would give "abc" + "bcd".
std::string Remove(std::string_view text, int start, int length) {
    CheckRange(start, length, Length(text));
    return Substring(text, 0, start) + Substring(text, start + length);
}

// `start` counts units but find needs bytes, so the size of the text before it is the offset: in
// "ééb" a start of 1 becomes byte 2. A start outside the text throws.
int IndexOf(std::string_view text, std::string_view sought, int start) {
    return PositionOf(text, text.find(sought, start == 0 ? 0 : Substring(text, 0, start).size()));
}

int IndexOf(std::string_view text, char sought, int start) {
    return IndexOf(text, std::string_view(&sought, 1), start);
}

int LastIndexOf(std::string_view text, std::string_view sought) {
    return PositionOf(text, text.rfind(sought));
}

int LastIndexOf(std::string_view text, char sought) {
    return PositionOf(text, text.rfind(sought));
}

// A byte search is enough, as the bytes of one UTF-8 character do not occur inside another.
bool Contains(std::string_view text, std::string_view sought) {
    return text.find(sought) != std::string_view::npos;
}

bool Contains(std::string_view text, char sought) {
    return text.find(sought) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view sought) {
    return Contains(ToLower(text), ToLower(sought));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return SplitAt(text, 1, options, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    // An empty separator would match without advancing, so SplitAt would not end. SplitAny with no
    // separators finds nothing and gives the text as one piece.
    if (separator.empty())
        return SplitAny(text, separator, options);
    return SplitAt(text, separator.size(), options, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    return SplitAt(text, 1, options, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string joined;
    // Tests the index, not whether `joined` is empty, so that an empty first part still gets its
    // separator. Replace depends on this when the text opens with a match.
    for (size_t i = 0; i < parts.size(); ++i)
        joined.append(i == 0 ? "" : separator).append(parts[i]);
    return joined;
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    if (IsAscii(text))
        return TrimStart(text, " \t\n\v\f\r");
    std::u32string characters = ToCodePoints(text);
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, IsWhiteSpace));
    return FromCodePoints(characters);
}

std::string TrimEnd(std::string_view text) {
    if (IsAscii(text))
        return TrimEnd(text, " \t\n\v\f\r");
    std::u32string characters = ToCodePoints(text);
    while (!characters.empty() && IsWhiteSpace(characters.back()))
        characters.pop_back();
    return FromCodePoints(characters);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

// When nothing is left, npos + 1 wraps to 0 and the result is empty.
std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Trim(std::string_view text, char character) {
    return Trim(text, std::string_view(&character, 1));
}

std::string TrimStart(std::string_view text, char character) {
    return TrimStart(text, std::string_view(&character, 1));
}

std::string TrimEnd(std::string_view text, char character) {
    return TrimEnd(text, std::string_view(&character, 1));
}

// Matches are taken from left to right and do not overlap: "aaa" with "aa" replaced by "b" splits
// into "" and "a" and becomes "ba". An empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

std::string Replace(std::string_view text, char from, char to) {
    std::string replaced(text);
    std::ranges::replace(replaced, from, to);
    return replaced;
}

std::string ToLower(std::string_view text) {
    if (!IsAscii(text))
        return MapCharacters(text, u_tolower);
    // Look-ups that ignore case come through here all the time, nearly always with plain names.
    std::string lower(text);
    for (char& character : lower)
        character = character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    return lower;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

// Pads by units, not bytes, so "é" at width 3 gets two. Without the max, a text wider than `width`
// would turn a negative count into a huge size.
std::string PadLeft(std::string_view text, int width, char padding) {
    return std::string(std::max(width - Length(text), 0), padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text).append(std::max(width - Length(text), 0), padding);
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

std::u16string ToUtf16(std::string_view text) {
    if (IsAscii(text))
        return {text.begin(), text.end()};
    // The unchecked conversion below needs valid input. Repaired gives valid text, so this calls
    // itself once at most.
    if (!IsValidUtf8(text))
        return ToUtf16(Repaired(text));
    std::u16string units;
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    if (std::ranges::all_of(text, [](char16_t unit) { return unit < 0x80; }))
        return {text.begin(), text.end()};
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        UChar32 character = 0;
        U16_NEXT(text, i, text.size(), character);
        characters += static_cast<char32_t>(character);
    }
    return FromCodePoints(characters);
}

std::u32string ToCodePoints(std::string_view text) {
    if (!IsValidUtf8(text))
        return ToCodePoints(Repaired(text));
    std::u32string characters;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    return characters;
}

std::string FromCodePoints(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        // unchecked::append encodes whatever it gets, so surrogates, which FromUtf16 passes on
        // when they are unpaired, and values above U+10FFFF are replaced first.
        const bool isValid = character <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(character);
        utf8::unchecked::append(isValid ? character : kReplacementCharacter, std::back_inserter(encoded));
    }
    return encoded;
}

std::string FromCodePoint(char32_t codePoint) {
    return FromCodePoints({&codePoint, 1});
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

// Takes the decimal digits of other scripts too, such as the full-width ３, so a true result
// doesn't mean '0' to '9'.
bool IsDigit(char32_t character) {
    return HasCategory(character, U_GC_ND_MASK);
}

bool IsLetter(char32_t character) {
    return HasCategory(character, U_GC_L_MASK);
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsUpper(char32_t character) {
    return HasCategory(character, U_GC_LU_MASK);
}

bool IsLower(char32_t character) {
    return HasCategory(character, U_GC_LL_MASK);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsPunctuation(char32_t character) {
    return HasCategory(character, U_GC_P_MASK);
}

bool IsSymbol(char32_t character) {
    return HasCategory(character, U_GC_S_MASK);
}

// The long-vowel mark ー (U+30FC) lies inside these ranges; the repeat mark 々 (U+3005) lies
// outside, so IsKanji names it separately.
bool IsHanOrKana(char32_t character) {
    return (character >= 0x3040 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0x31F0 && character <= 0x31FF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

namespace {

bool IsHiragana(char32_t character) {
    return character >= 0x3041 && character <= 0x309F;
}

// The Japanese particles that hang on the word before them, longest first.
constexpr std::u32string_view kParticles[] = {U"から", U"まで", U"より", U"が", U"を", U"に", U"へ",
                                              U"で",   U"と",   U"の",   U"も", U"は", U"や"};

// How many letters the particle at `at` has, or 0.
size_t ParticleAt(std::u32string_view letters, size_t at) {
    for (const std::u32string_view particle : kParticles)
        if (letters.substr(at).starts_with(particle))
            return particle.size();
    return 0;
}

// A line starts with no particle that follows a word written in something else than hiragana (a kanji, a katakana
// word, a name in Latin letters, a closing bracket), where it can only hang on that word; を starts none at all. In a
// text that opens with a particle, which goes on a word shown before the text (a friend's name before "が…"), the
// particle keeps to the words after it rather than stand alone.
void KeepParticlesWithTheirWords(std::u32string_view letters, std::vector<bool>& starts) {
    // Entry 0 is false already and has no letter before it. In 東京が the が follows a kanji and loses
    // its place; after hiragana or a blank it would keep it.
    for (size_t i = 1; i < letters.size(); ++i) {
        const char32_t before = letters[i - 1];
        if (letters[i] == U'を' || (ParticleAt(letters, i) > 0 && !IsHiragana(before) && !IsWhiteSpace(before)))
            starts[i] = false;
    }
    // In が来た the particle takes 1 letter, so the place at 来 is cleared. A text that is nothing but
    // the particle has no entry there.
    if (const size_t opening = ParticleAt(letters, 0); opening > 0 && opening < letters.size())
        starts[opening] = false;
}

// Chinese starts no line with a particle that ends a sentence (吗, 呢, 吧 …), nor with 了 or 的 where they end a
// clause, before punctuation or at the end of the text.
void KeepChineseParticlesWithTheirClauses(std::u32string_view letters, std::vector<bool>& starts) {
    constexpr std::u32string_view kEnders = U"吗呢吧啊呀嘛啦哦", kClauseEnders = U"了的";
    for (size_t i = 1; i < letters.size(); ++i) {
        // The test for the end comes first, so letters[i + 1] exists when it is read. In 好的。 the 的
        // stands before punctuation and loses its place; in 我的书 it keeps it.
        const bool endsClause = i + 1 == letters.size() || IsPunctuation(letters[i + 1]);
        if (kEnders.find(letters[i]) != kEnders.npos ||
            (endsClause && kClauseEnders.find(letters[i]) != kClauseEnders.npos))
            starts[i] = false;
    }
}

bool IsKanji(char32_t character) {
    return (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           character == U'々' || (character >= 0x20000 && character <= 0x3FFFF);
}

// The phrase rules also end phrases inside words, as in 詳|しく, 見|つけた and くだ|さい. A line starts with no
// hiragana that follows a kanji, which is the ending of its word (見つけた, 合成する, 鳥たち), and in a run of hiragana
// only after a letter that ends a phrase: a particle, the て of a verb, or the last letter of an adjective, adverb or
// verb form.
void KeepWordsWhole(std::u32string_view letters, std::vector<bool>& starts) {
    constexpr std::u32string_view kPhraseEnders = U"はがをにでともへのやてばかねよるたないうく";
    for (size_t i = 1; i < letters.size(); ++i) {
        if (!starts[i] || !IsHiragana(letters[i]))
            continue;
        const char32_t before = letters[i - 1];
        // くだ|さい is cleared because だ ends no phrase, while 本は|とても stays because は does. ら and り
        // are not in the list; they count here as the end of から and より.
        const bool endsAPhrase = kPhraseEnders.find(before) != kPhraseEnders.npos ||
                                 letters.substr(0, i).ends_with(U"から") || letters.substr(0, i).ends_with(U"より");
        if (IsKanji(before) || (IsHiragana(before) && !endsAPhrase))
            starts[i] = false;
    }
}

// A short phrase in brackets, such as a button's name quoted in a sentence (「拒否する」), is read as one: no line
// starts inside it. A longer quotation still breaks between its own phrases.
void KeepBracketedPhrasesWhole(std::u32string_view letters, std::vector<bool>& starts) {
    // A closing bracket is found by the index of its opening one, so both strings must keep the
    // same order.
    constexpr std::u32string_view kOpening = U"「『（【〈《〔", kClosing = U"」』）】〉》〕";
    constexpr size_t kLongestWholePhrase = 16;
    for (size_t open = 0; open < letters.size(); ++open) {
        const size_t kind = kOpening.find(letters[open]);
        if (kind == kOpening.npos)
            continue;
        const size_t close = letters.find(kClosing[kind], open + 1);
        if (close == letters.npos || close - open - 1 > kLongestWholePhrase)
            continue;
        // Clears up to and including the closing bracket: 「拒否する」 has brackets at 0 and 5, so 1 to
        // 5 are cleared. The letter after it keeps its place.
        std::fill(starts.begin() + static_cast<ptrdiff_t>(open) + 1, starts.begin() + static_cast<ptrdiff_t>(close) + 1,
                  false);
    }
}

} // namespace

std::vector<bool> EastAsianLineStarts(std::u32string_view letters, bool phrases) {
    // One kana makes the whole text Japanese; kanji alone go through the Chinese rules.
    const bool japanese = std::ranges::any_of(letters, [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
    // Making an iterator loads its rules, so each kind is made once. Strict keeps the long-vowel mark and small kana
    // with the letter before them.
    static const auto make = [](const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(locale, status));
        // A failure gives null: without the phrase rules the strict ones serve, and without those
        // no place is marked.
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    };
    // These are shared by all calls and setText changes their state, so two calls must not run at
    // the same time.
    static const std::unique_ptr<icu::BreakIterator> byPhrase = make("ja@lw=phrase"), byLetter = make("ja@lb=strict");
    icu::BreakIterator* iterator = japanese && phrases && byPhrase ? byPhrase.get() : byLetter.get();

    std::vector<bool> starts(letters.size(), false);
    if (!iterator || letters.empty())
        return starts;
    icu::UnicodeString units;
    // The letter that each UTF-16 unit belongs to.
    std::vector<size_t> letterAt;
    // A letter above U+FFFF takes two units and so gets two entries. With such a letter first,
    // letterAt begins 0, 0, 1 and a break at unit 2 belongs to letter 1.
    for (size_t i = 0; i < letters.size(); ++i) {
        units.append(static_cast<UChar32>(letters[i]));
        letterAt.resize(units.length(), i);
    }
    iterator->setText(units);
    // next() passes over the boundary at 0, so entry 0 stays false, and the boundary at the end of
    // the text has no letter to mark.
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE && at < units.length(); at = iterator->next())
        starts[letterAt[at]] = true;
    // The phrase rules end a phrase with the polite prefix ご that begins the next word (とご|ほうび).
    for (size_t i = 2; japanese && phrases && i < letters.size(); ++i) {
        // In とご|ほうび the place moves from letter 2 to letter 1; KeepWordsWhole would otherwise drop
        // it, as ご is no phrase ender. The passes below only clear places, so this has to run
        // before them.
        if (starts[i] && letters[i - 1] == U'ご' && !starts[i - 1] && IsHanOrKana(letters[i])) {
            starts[i] = false;
            starts[i - 1] = true;
        }
    }
    if (phrases)
        KeepBracketedPhrasesWhole(letters, starts);
    if (japanese && phrases)
        KeepWordsWhole(letters, starts);
    // Applies to letter-by-letter places too, so a particle keeps to its word even when `phrases`
    // is false.
    if (japanese)
        KeepParticlesWithTheirWords(letters, starts);
    else
        KeepChineseParticlesWithTheirClauses(letters, starts);
    return starts;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return hex;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // The ASCII test comes first because IsLetterOrDigit would take a byte of a longer
        // character for a code point. "é" is the bytes C3 A9 and becomes "%C3%A9".
        if ((IsAscii({&byte, 1}) && IsLetterOrDigit(byte)) || Contains("-._~", byte))
            encoded += byte;
        else
            encoded += '%' + ToUpper(ToHex({&byte, 1}));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must be inside the text: "%41" passes as 0 + 2 < 3, while "%4" is copied as
        // it stands. A '+' stays a '+'.
        const bool isEscape = text[i] == '%' && i + 2 < text.size();
        const std::optional<uint32_t> byte = isEscape ? Parse::Hex(text.substr(i + 1, 2)) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[i];
        i += byte ? 2 : 0;
    }
    return decoded;
}

} // namespace Text
