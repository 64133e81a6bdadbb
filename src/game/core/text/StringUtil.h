#pragma once

#include <string>

// Character-class tests, a compact compressed form and short formats for labels.
class StringUtil {
public:
    // ASCII only. Empty text fails every test, and one final line feed is allowed.
    static bool IsAlpha(const std::string& i_input);
    static bool IsNumeric(const std::string& str);
    static bool IsAlphaNumeric(const std::string& i_input);
    static bool IsAlphaNumericWithUnderscore(const std::string& i_input);

    // Base64 of the text's byte length (32 bits, little-endian) and its gzip form. Damaged input throws.
    static std::string CompressGZIP(const std::string& text);
    static std::string DecompressGZIP(const std::string& compressedText);

    static int TryParseString(const std::string& value, int def = 0);
    static std::string FormatXNum(int num);
    // "12,345", or "999+" when the number has more than `figureLimit` digits.
    static std::string FormatNum(int num, int figureLimit);
    // Shortens to `figureLimit` characters, the last three being dots.
    static std::string FormatString(const std::string& value, int figureLimit);
    static std::string ProgressString(float progress);
    // "01:05", or "01:02:05" from one hour on.
    static std::string FormatTime(int time);
};

// Cuts folders and extensions off file names.
class FileUtil {
public:
    static std::string StripExtensionFromFilename(const std::string& filename);
    static std::string StripPathToFilename(const std::string& filepath);
    static std::string StripPathAndFileExtension(const std::string& filepath);
};
