/*
 * Loads an XML document into a tree of `XmlDataItem` nodes and answers lookups on them by element
 * and attribute name. The text comes from a text asset, from a downloaded level or straight from
 * the caller. Whichever it is, `BuildTree` parses it and hangs the root element below `Data`. A
 * failed read or parse sets `HadLoadError` instead of throwing, so callers check that flag before
 * they use the tree.
 */
#include "game/core/data/LoadedXmlData.h"

#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/ui/text/GuiManager.h"

namespace {

std::optional<std::string> ReadDownloadedLevel(const std::string& levelID) {
    std::string text;
    if (!DownloadLevelConfigManager::Instance()->GetLevelConfig(levelID, text))
        return std::nullopt;
    return text;
}

// Copies an element and, by recursion, all its descendants. Children are grouped by name, so the
// order is kept among siblings of one name but not between different names: a, b, a becomes two
// items under "a" and one under "b".
void AppendElement(XmlDataItem& parent, const Xml& element) {
    const auto item = MakeShared<XmlDataItem>();
    item->Name = element.Name();
    item->Text = element.Value();
    for (const auto& [name, value] : element.Attributes())
        item->Attributes.Set(name, value);
    for (const Xml& child : element.Children())
        AppendElement(*item, child);
    parent.DataItems[item->Name].push_back(item);
}

} // namespace

const std::vector<Shared<XmlDataItem>>& XmlDataItem::GetElementsWithName(const std::string& elementName) const {
    // A shared empty list lets the function return a reference even when no element has the name.
    static const std::vector<Shared<XmlDataItem>> none;
    const auto* elements = DataItems.Find(elementName);
    return elements ? *elements : none;
}

Shared<XmlDataItem> XmlDataItem::GetFirstElementWithName(const std::string& elementName) const {
    const auto& elements = GetElementsWithName(elementName);
    return elements.empty() ? nullptr : elements.front();
}

std::string XmlDataItem::GetTextFromFirstElementWithName(const std::string& elementName) const {
    const auto element = GetFirstElementWithName(elementName);
    return element ? element->Text : "";
}

int XmlDataItem::GetTextAsIntFromFirstElementWithName(const std::string& elementName) const {
    // A missing element gives the text "", which is no number, so this throws for a missing
    // element as well as for a malformed one.
    return Parse::IntOrThrow(GetTextFromFirstElementWithName(elementName));
}

bool XmlDataItem::HasAttribute(const std::string& attribute) const {
    return Attributes.ContainsKey(attribute);
}

std::string XmlDataItem::Attribute(const std::string& attribute) const {
    return Attributes.Get(attribute);
}

int XmlDataItem::AttributeInt32(const std::string& attribute) const {
    // Only an absent attribute gives 0; one that is present but no integer throws.
    return HasAttribute(attribute) ? Parse::IntOrThrow(Attribute(attribute)) : 0;
}

float XmlDataItem::AttributeFloat(const std::string& attribute) const {
    // Unlike the integer read, a malformed number gives 0 here.
    return Parse::Float(Attribute(attribute)).value_or(0);
}

// The unnamed flag has no effect. A level ID selects the downloaded text alone: if that is
// missing, the asset is not tried. `resourcePath` still serves as the source name in error
// messages.
LoadedXmlData::LoadedXmlData(const std::string& resourcePath, bool, const std::string& remoteDownload_levelID)
    : SourceName(resourcePath) {
    const std::optional<std::string> text =
        remoteDownload_levelID.empty() ? ReadAsset(resourcePath) : ReadDownloadedLevel(remoteDownload_levelID);
    if (text)
        BuildTree(*text);
    else
        HadLoadError = true;
}

Shared<LoadedXmlData> LoadedXmlData::FromText(const std::string& text, const std::string& sourceName) {
    const auto document = MakeShared<LoadedXmlData>();
    document->SourceName = sourceName;
    document->BuildTree(text);
    return document;
}

std::optional<std::string> LoadedXmlData::ReadAsset(const std::string& resourcePath) {
    // Assets are looked up without these folder names: "Levels/Tileset/a" becomes "a".
    std::string name = Text::Replace(Text::Replace(resourcePath, "Levels/", ""), "Tileset/", "");
    // The hook is optional. When it is unset or gives nothing, the name stays as it is.
    if (const std::optional<std::string> standIn = StandInMapFor ? StandInMapFor(name) : std::nullopt)
        name = *standIn;
    std::optional<std::string> text = AssetLoaderService::GetTextAsset(name);
    if (!text)
        GuiManager::ErrorMessage("Could not find resource with name: " + resourcePath);
    return text;
}

void LoadedXmlData::BuildTree(const std::string& text) {
    try {
        // Parsing finishes before anything is added, so malformed XML leaves `Data` as it was. The
        // root becomes an item of its own below `Data`, so a lookup starts with the root's name.
        AppendElement(*Data, Xml::Parse(text));
    } catch (const std::exception& e) {
        HadLoadError = true;
        GuiManager::ErrorMessage(e, "Could not read the XML of " + SourceName);
    }
}
