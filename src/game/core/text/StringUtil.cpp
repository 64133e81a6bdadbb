/*
 * Tests which characters a text holds, packs text into a checked Base64 form, and shortens
 * numbers, names and times for labels. The packing methods are a pair: a length prefix written by
 * one is what the other uses to limit and verify its result. The file name helpers work on plain
 * text and never touch the disk.
 */
#include "game/core/text/StringUtil.h"

#include "game/core/logging/LogUtils.h"

namespace {

constexpr size_t kLengthPrefixBytes = 4;

} // namespace

bool StringUtil::IsAlpha(const std::string& i_input) {
    static const Regex pattern("^[a-zA-Z]+$");
    return pattern.IsMatch(i_input);
}

bool StringUtil::IsNumeric(const std::string& str) {
    static const Regex pattern("^[0-9]+$");
    return pattern.IsMatch(str);
}

bool StringUtil::IsAlphaNumeric(const std::string& i_input) {
    static const Regex pattern("^[a-zA-Z0-9]+$");
    return pattern.IsMatch(i_input);
}

bool StringUtil::IsAlphaNumericWithUnderscore(const std::string& i_input) {
    static const Regex pattern("^[a-zA-Z0-9_]+$");
    return pattern.IsMatch(i_input);
}

std::string StringUtil::CompressGZIP(const std::string& text) {
    std::string bytes;
    // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
    for (size_t i = 0; i < kLengthPrefixBytes; ++i)
        bytes += static_cast<char>(text.size() >> (8 * i));
    return Base64::Encode(bytes + Gzip::Compress(text));
}

std::string StringUtil::DecompressGZIP(const std::string& compressedText) {
    // Text that is no Base64 becomes empty here and so fails the length check below.
    const std::string bytes = Base64::Decode(compressedText).value_or("");
    if (bytes.size() < kLengthPrefixBytes)
        throw Error("The text is not in the compressed form");
    size_t claimedLength = 0;
    // The cast to unsigned matters where char is signed: a byte of 200 would otherwise spread its
    // sign over the higher bits.
    for (size_t i = 0; i < kLengthPrefixBytes; ++i)
        claimedLength |= size_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    // The length only limits and checks the result: nothing is allocated on its word.
    const std::optional<std::string> text = Gzip::Decompress(bytes.substr(kLengthPrefixBytes), Gzip::Wrapping::Gzip,
                                                             std::min(claimedLength, Gzip::DefaultSizeLimit));
    if (!text || text->size() != claimedLength)
        throw Error("The compressed text is damaged");
    return *text;
}

int StringUtil::TryParseString(const std::string& value, int def) {
    return Parse::Int(value).value_or(def);
}

std::string StringUtil::FormatXNum(int num) {
    return Format("X{0}", num);
}

std::string StringUtil::FormatNum(int num, int figureLimit) {
    // Negative numbers and limits below 1 come back as plain digits, neither shortened nor
    // grouped.
    if (num < 0 || figureLimit < 1)
        return ToText(num);
    // Digits are counted before grouping, so separators don't use up the limit: with a limit of 3,
    // 1234 gives "999+".
    return Text::Length(ToText(num)) > figureLimit ? std::string(figureLimit, '9') + "+" : ToText(num, "N0");
}

std::string StringUtil::FormatString(const std::string& value, int figureLimit) {
    // With a limit of 8, "Adventurer" keeps 5 characters and becomes "Adven...".
    return figureLimit >= Text::Length(value) ? value : Format("{0}...", Text::Truncate(value, figureLimit - 3));
}

std::string StringUtil::ProgressString(float progress) {
    return Format("{0}%", Math::ToInt(progress * 100));
}

std::string StringUtil::FormatTime(int time) {
    // The short form skips argument 0, the hours: 65 seconds pass 0, 1 and 5 and show "01:05".
    return Format(time >= 3600 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", time / 3600, time / 60 % 60, time % 60);
}

std::string FileUtil::StripExtensionFromFilename(const std::string& filename) {
    // Only the last extension goes, so "a.tar.gz" gives "a.tar". With no dot, rfind answers npos
    // and the whole name is kept.
    return filename.substr(0, filename.rfind('.'));
}

std::string FileUtil::StripPathToFilename(const std::string& filepath) {
    if (!filepath.ends_with('/'))
        return Text::Split(filepath, '/').back();
    LogUtils::ErrorMessage("Trying to use StripPathToFilename() on a string where the last character is a '/', which "
                           "is awkward. I choose not to make this string a part of my reality: " +
                           filepath);
    return filepath;
}

std::string FileUtil::StripPathAndFileExtension(const std::string& filepath) {
    // Folders must go first: "v1.2/readme" gives "readme", while cutting at the last dot first
    // would leave "v1".
    return StripExtensionFromFilename(StripPathToFilename(filepath));
}
