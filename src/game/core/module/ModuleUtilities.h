#pragma once

// The device's clock in whole seconds since 1970.
class TimeUtils {
public:
    static DateTime Epoch() { return DateTime::UnixEpoch(); }
    static DateTime GetCurrentDate() { return DateTime::UtcNow(); }
    static int64_t GetEpochTimestamp() { return ToEpochSeconds(GetCurrentDate()); }
    static int64_t GetTime() { return GetEpochTimestamp(); }
    // The clock reading counts as UTC, whatever its kind.
    static int64_t ToEpochSeconds(DateTime time) { return time.ToUnixTimeSeconds(); }
    static DateTime FromEpochSeconds(int64_t seconds) { return DateTime::FromUnixTimeSeconds(seconds); }
};

class MD5Tool {
public:
    static std::string CalculateMD5Hash(const std::string& input) { return Digest::Md5Hex(input); }
};

class StringUtils {
public:
    static bool IsAlpha(const std::string& text);
    static bool IsAlphaNumeric(const std::string& text);
    static bool IsAlphaNumericWithUnderscore(const std::string& text);
    // Base64 of the text's length (four bytes, little-endian) and its gzip stream.
    static std::string CompressGZIP(const std::string& text);
    static std::string DecompressGZIP(const std::string& compressedText);
};

// Fixed facts of the app and the device.
class AppSettings {
public:
    static std::string version() { return Application::Version(); }
    static int buildNumber() { return 0; }
    static int applicationIconBadgeNumber() { return 0; }
    static std::string bundleIdentifier() { return ""; }
    static std::string CurrentLocale();
};

class ZoDeviceInfo {
public:
    static bool IsPhoneX() { return false; }
};

namespace QuorvexGames::Module {

NAMED_ENUM(Language, NONE = 0, DE = 1, EN = 2, ES = 3, FR = 4, IT = 5, PT_BR = 6, RU = 7, TR = 8);

class LanguageExtensions {
public:
    static std::string GetName(Language language); // in that language
    static Language ToLanguage(const std::string& systemLocale);
};

class CommonUtils {
public:
    template <NamedEnum E>
    static std::string EnumToString(E value, bool toLower) {
        return toLower ? Text::ToLower(EnumName(value)) : EnumName(value);
    }
};

} // namespace QuorvexGames::Module
