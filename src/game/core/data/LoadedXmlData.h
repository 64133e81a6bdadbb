#pragma once

// One element of a parsed XML document.
class XmlDataItem {
public:
    Shared<XmlDataItem> GetFirstElementWithName(const std::string& elementName) const;
    const std::vector<Shared<XmlDataItem>>& GetElementsWithName(const std::string& elementName) const;
    std::string GetTextFromFirstElementWithName(const std::string& elementName) const;
    int GetTextAsIntFromFirstElementWithName(const std::string& elementName) const;

    bool HasAttribute(const std::string& attribute) const;
    std::string Attribute(const std::string& attribute) const;
    // An absent attribute reads 0; one that is not an integer throws.
    int AttributeInt32(const std::string& attribute) const;
    float AttributeFloat(const std::string& attribute) const;

    std::string Name;
    std::string Text;
    OrderedMap<std::string, std::string> Attributes;
    OrderedMap<std::string, std::vector<Shared<XmlDataItem>>> DataItems;
};

// A map, tileset or spreadsheet as an element tree, read from a text asset or from a downloaded level.
class LoadedXmlData {
public:
    LoadedXmlData() = default;
    explicit LoadedXmlData(const std::string& resourcePath, bool isEncrypted = false,
                           const std::string& remoteDownload_levelID = "");
    static Shared<LoadedXmlData> FromText(const std::string& text, const std::string& sourceName = "");

    // Nameless; its children are the document's elements.
    Shared<XmlDataItem> Data = MakeShared<XmlDataItem>();
    bool HadLoadError = false;
    // Where the text came from, for reports.
    std::string SourceName;

    // The map that stands in for a level's, or none; the event that plays a level of its own under another's name
    // gives it while statics are initialised.
    static inline std::optional<std::string> (*StandInMapFor)(const std::string& levelName) = nullptr;

private:
    std::optional<std::string> ReadAsset(const std::string& resourcePath);
    void BuildTree(const std::string& text);
};
