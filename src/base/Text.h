#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Every length and position here counts UTF-16 units, as stored data and the
// interface do; a search that finds nothing gives -1, and a position outside the text throws.
namespace Text {

int Length(std::string_view text);
char16_t At(std::string_view text, int index);
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
// At most the first `length` units, never half a character.
std::string Truncate(std::string_view text, int length);
std::string Insert(std::string_view text, int index, std::string_view inserted);
std::string Remove(std::string_view text, int start, int length);

int IndexOf(std::string_view text, std::string_view sought, int start = 0);
int IndexOf(std::string_view text, char sought, int start = 0);
int LastIndexOf(std::string_view text, std::string_view sought);
int LastIndexOf(std::string_view text, char sought);
bool Contains(std::string_view text, std::string_view sought);
bool Contains(std::string_view text, char sought);
bool ContainsIgnoreCase(std::string_view text, std::string_view sought);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Orders texts as a reader of English would (the "en" collation): below 0 when `a` comes first, 0 when they are equal,
// above 0 when `b` comes first. Lower case comes before upper case of the same letter, and "a" before "B".
int CompareCulture(std::string_view a, std::string_view b);
// The region of a locale such as "en_US" by its English name ("United States"); empty when it names none.
std::string RegionDisplayName(std::string_view locale);
// True for an empty text too.
bool IsBlank(std::string_view text);

enum class SplitOptions { None, RemoveEmptyEntries };
inline constexpr SplitOptions RemoveEmpty = SplitOptions::RemoveEmptyEntries;

// An empty text splits into one empty entry unless empty entries are removed.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

// The one-argument forms strip Unicode white space; the others strip the given ASCII characters.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
std::string Trim(std::string_view text, char character);
std::string TrimStart(std::string_view text, char character);
std::string TrimEnd(std::string_view text, char character);

// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Replace(std::string_view text, char from, char to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');
std::string Repeat(std::string_view text, int count);

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
std::string FromCodePoint(char32_t codePoint);
bool IsValidUtf8(std::string_view text);

bool IsDigit(char32_t character);
bool IsLetter(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsPunctuation(char32_t character);
bool IsSymbol(char32_t character);

// Chinese and Japanese, which are written without blanks.
bool IsHanOrKana(char32_t character);
// Where a line of Chinese or Japanese may begin: entry i is true when a line may start at letter i. Japanese (a text
// with kana) keeps its phrases together, such as a noun and its particle; Chinese may break between any two letters.
// Neither breaks before closing punctuation, a small kana or a long-vowel mark, nor after opening punctuation.
// `phrases` false gives the letter-by-letter places for Japanese too, for a phrase longer than its line.
std::vector<bool> EastAsianLineStarts(std::u32string_view letters, bool phrases = true);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace Text
