#pragma once

// The translations of content/text/<language code>/*.csv, and the current language. A language's gaps are filled from
// English. Until a language is set, the current one is the remembered language, else the device's: the terms read
// while the game boots, before its start-up language is chosen, such as a new camp's default name, are in the
// player's language rather than in English.
class TermTables {
public:
    struct Language {
        std::string name; // In English. This is what is remembered between runs.
        std::string code;
    };

    static TermTables& Instance();
    static const std::vector<Language>& Languages();
    // By name or code. Where nothing matches exactly, the region may be dropped: "pt_PT" finds "pt-BR".
    static std::optional<Language> FindLanguage(const std::string& nameOrCode);
    static std::string RememberedLanguage();

    const std::string& CurrentCode() const;
    void SetLanguage(const Language& language, bool remember);
    void Reload();
    std::optional<std::string> Translate(const std::string& term, const std::string& code);

private:
    using Table = std::unordered_map<std::string, std::string>;

    const Table& TableOf(const std::string& code);
    static std::string StartingCode();

    mutable std::optional<std::string> m_currentCode;
    // The world whose language that is: each world starts from the language that its own saves remember.
    mutable int m_codeWorld = 0;
    std::map<std::string, Table> m_tables;
};
