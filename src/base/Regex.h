#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One match of a `Regex`. It tests false when nothing matched.
struct RegexMatch {
    bool Success = false;
    // Where the match lies, in bytes.
    size_t ByteOffset = 0;
    std::string Value;
    // Group 0 is the whole match; a group that took no part is empty.
    std::vector<std::string> Groups;

    explicit operator bool() const { return Success; }
};

// A compiled Perl-style regular expression over UTF-8, with Unicode classes and "\uXXXX" escapes.
// Copies are cheap. A malformed pattern throws.
class Regex {
public:
    enum Options { None = 0, IgnoreCase = 1, Multiline = 2, Singleline = 4 };

    explicit Regex(std::string_view pattern, int options = None);

    bool IsMatch(std::string_view text) const { return Match(text).Success; }
    RegexMatch Match(std::string_view text, size_t byteOffset = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // Replaces every match; "$1" stands for a group and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;
    std::vector<std::string> Split(std::string_view text) const;

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

private:
    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};
