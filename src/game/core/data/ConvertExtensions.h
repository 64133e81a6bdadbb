#pragma once

#include "game/core/data/EnumText.h"

// Tolerant conversions of loosely typed values (text converts to `Json` by itself). Unlike the row getters,
// these give the default for a value that does not parse.
class ConvertExtensions {
public:
    static int Int(const Json& value, int defaultValue = 0);
    static uint32_t UInt(const Json& value, uint32_t defaultValue = 0);
    static int64_t Long(const Json& value, int64_t defaultValue = 0);
    static uint64_t ULong(const Json& value, uint64_t defaultValue = 0);
    static float Float(const Json& value, float defaultValue = 0);
    static double Double(const Json& value, double defaultValue = 0);
    // True for "x", "true", "t" and "1" in any case; everything else, even "false", gives the default.
    static bool Bool(const Json& value, bool defaultValue = false);

    // Gives the zero member for empty text, and logs a name that is no member.
    template <class T>
    static T GetEnumValue(const std::string& enumValue, bool ignoreCase = false) {
        const std::optional<T> value = EnumText::Find<T>(enumValue, ignoreCase);
        if (!value && !enumValue.empty()) {
            LogBadEnumValue(enumValue, typeid(T));
        }
        return value.value_or(T());
    }

    static bool TryDeserializeObject(const std::string& source, Json& value);
    static std::vector<std::string> ToList(const std::vector<std::string>& array) { return array; }
    static std::vector<int> ToIntArray(const std::vector<std::string>& strList);
    // Indents JSON text. Throws when it is malformed.
    static std::string ConvertJsonString(const std::string& str);
    // Takes Unix seconds, where `UExt::ConvertUtcToDateTime` takes milliseconds. Bad text gives the present time.
    static DateTime ConvertUtcToDateTime(const std::string& utcTime);

private:
    static void LogBadEnumValue(const std::string& enumValue, const std::type_info& type);
};
