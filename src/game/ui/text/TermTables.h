#pragma once

// The translations of content/text/<language code>/*.csv, and the current language. A language's gaps are filled from
// English.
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

    const std::string& CurrentCode() const { return m_currentCode; }
    void SetLanguage(const Language& language, bool remember);
    void Reload();
    std::optional<std::string> Translate(const std::string& term, const std::string& code);

private:
    using Table = std::unordered_map<std::string, std::string>;

    const Table& TableOf(const std::string& code);

    std::string m_currentCode = "en";
    std::map<std::string, Table> m_tables;
};
