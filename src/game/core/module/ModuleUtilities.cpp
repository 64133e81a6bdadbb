/*
 * Wraps the SDK layer's text helpers, unpacks compressed text and matches system locales to the
 * module's languages. One table serves both lookups, language to name and locale prefix to
 * language; English has no row and is the fallback of both.
 */
#include "game/core/module/ModuleUtilities.h"

#include "game/core/text/StringUtil.h"

namespace {
constexpr size_t kLengthPrefixBytes = 4;

struct LanguageRow {
    QuorvexGames::Module::Language language;
    const char* localePrefix;
    const char* name;
};

using enum QuorvexGames::Module::Language;
constexpr LanguageRow kModuleLanguages[] = {
    {DE, "de", "Deutsch"},           {ES, "es", "Español"},      {FR, "fr", "Français"}, {IT, "it", "Italiano"},
    {PT_BR, "pt", "Português (BR)"}, {RU, "ru", "русский язык"}, {TR, "tr", "Türkçe"}};
} // namespace

// The module's tests and compact form are the SDK layer's; only the reading of a damaged form differs.
bool StringUtils::IsAlpha(const std::string& text) {
    return StringUtil::IsAlpha(text);
}

bool StringUtils::IsAlphaNumeric(const std::string& text) {
    return StringUtil::IsAlphaNumeric(text);
}

bool StringUtils::IsAlphaNumericWithUnderscore(const std::string& text) {
    return StringUtil::IsAlphaNumericWithUnderscore(text);
}

std::string StringUtils::CompressGZIP(const std::string& text) {
    return StringUtil::CompressGZIP(text);
}

std::string StringUtils::DecompressGZIP(const std::string& compressedText) {
    // A failed Base64 decode becomes empty bytes, which then fail the size test, so bad Base64, a
    // missing body and a broken gzip stream all end in the same Error.
    const std::string bytes = Base64::Decode(compressedText).value_or("");
    const auto text =
        bytes.size() > kLengthPrefixBytes ? Gzip::Decompress(bytes.substr(kLengthPrefixBytes)) : std::nullopt;
    if (!text)
        throw Error("The text is not Base64 of a gzip stream.");

    size_t length = 0;
    // The lowest byte comes first: 05 01 00 00 gives 5 + 1 * 256 = 261. The cast to uint8_t keeps
    // bytes from 0x80 up from being sign-extended where char is signed.
    for (size_t i = 0; i < kLengthPrefixBytes; ++i)
        length |= size_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    // A stored length beyond the end keeps the whole text; a shorter one cuts it.
    return text->substr(0, length);
}

std::string AppSettings::CurrentLocale() {
    const std::string locale = Application::SystemLocale();
    return locale.empty() ? "en_US" : locale;
}

namespace QuorvexGames::Module {

std::string LanguageExtensions::GetName(Language language) {
    const auto row = std::ranges::find(kModuleLanguages, language, &LanguageRow::language);
    return row == std::end(kModuleLanguages) ? "English" : row->name;
}

Language LanguageExtensions::ToLanguage(const std::string& systemLocale) {
    // Only the first two characters count, and case matters: "pt_PT" gives PT_BR, while "ja_JP"
    // and an empty locale give EN.
    const auto row = std::ranges::find(kModuleLanguages, systemLocale.substr(0, 2), &LanguageRow::localePrefix);
    return row == std::end(kModuleLanguages) ? Language::EN : row->language;
}

} // namespace QuorvexGames::Module
