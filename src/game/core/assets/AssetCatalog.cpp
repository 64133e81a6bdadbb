/*
 * Turns asset keys into values taken from the content folder, the engine's built-in resources or
 * files fetched over HTTP. One list of locators holds the game's own keys first and the network
 * catalogues after them; the folder is listed again on the first use after its flag is cleared.
 * Locate finds a key's entry, and Read picks the source and decodes for the type asked. An empty
 * std::any stands for failure. Asynchronous calls return a handle at once and complete it from an
 * HTTP response or in the next frame.
 */
#include "game/core/assets/AssetCatalog.h"

#include "game/core/module/SceneAttachment.h"

#include <filesystem>

namespace {
constexpr std::string_view kTemplateKeyPrefix = "Assets/Templates/";

struct CatalogFolder {
    const char* folder;
    const char* extension;
};
constexpr CatalogFolder kPictureFolders[] = {{"art", ".svg"}, {"art", ".png"}};
constexpr CatalogFolder kTextFolders[] = {{"maps", ".tmx"}, {"maps", ".tsx"}, {"data", ".json"}, {"data", ".xml"}};

// The picture art/ui/coin.png gives two keys, Assets/art/ui.spriteatlas and
// Assets/art/ui/coin.png. The entries carry an empty Download, which marks them as having nothing
// to fetch.
ResourceLocator ListContent() {
    ResourceLocator content;
    const auto add = [&](const std::string& path) { content.keys.Set(AssetCatalog::abAssetPrefixName + path, {}); };
    for (const auto& [folder, extension] : kPictureFolders) {
        for (const std::string& path : Assets::List(folder, extension)) {
            add(path.substr(0, path.rfind('/')) + AssetCatalog::spriteAtlasConstName);
            add(path);
        }
    }
    for (const auto& [folder, extension] : kTextFolders)
        for (const std::string& path : Assets::List(folder, extension))
            add(path);
    for (const std::string& name : Templates::Keys())
        content.keys.Set(AssetCatalog::TemplateKey(name), {});
    return content;
}

// The game's own comes first.
// False until the content folder is listed for the present world.
bool g_contentListed = false;

// As they stand, the content folder's perhaps not yet listed.
std::vector<ResourceLocator>& LocatorsHeld() {
    static std::vector<ResourceLocator> locators(1);
    return locators;
}

std::vector<ResourceLocator>& KnownLocators() {
    if (!g_contentListed) {
        // Set before the listing, so one that throws is not tried again at each lookup; the first
        // locator then keeps its former keys.
        g_contentListed = true;
        LocatorsHeld().front() = ListContent();
    }
    return LocatorsHeld();
}

// By address.
std::map<std::string, std::string>& DownloadedFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

// A later catalogue overrides an earlier one.
std::optional<ResourceLocator::Download> Locate(const std::string& key) {
    std::optional<ResourceLocator::Download> found;
    // There is no early exit, so the last match wins. No match means an unknown key, an empty url
    // a content entry.
    for (const ResourceLocator& locator : KnownLocators())
        if (locator.keys.ContainsKey(key))
            found = locator.keys.At(key);
    return found;
}

bool AwaitsDownload(const std::optional<ResourceLocator::Download>& location) {
    return location && !location->url.empty() && !DownloadedFiles().contains(location->url);
}

// Empty when the key is not a template's.
std::string TemplateNameOf(std::string_view key) {
    constexpr std::string_view kSuffix = AssetCatalog::prefabConstName;
    if (!key.starts_with(kTemplateKeyPrefix) || !key.ends_with(kSuffix))
        return {};
    // The prefix ends in a slash and the suffix has none, so they cannot overlap:
    // Assets/Templates/door.prefab leaves door.
    key.remove_prefix(kTemplateKeyPrefix.size());
    key.remove_suffix(kSuffix.size());
    return std::string(key);
}

// Assets/art/ui.spriteatlas becomes the folder Assets/art/ui/, and pictures in its subfolders
// count too. The atlas keys of those subfolders also match and are left out. Network catalogues
// are not searched.
SpriteAtlas ReadAtlas(const std::string& key) {
    const std::string folder = key.substr(0, key.rfind('.')) + "/";
    SpriteAtlas atlas;
    for (const auto& [known, download] : KnownLocators().front().keys)
        if (known.starts_with(folder) && !known.ends_with(AssetCatalog::spriteAtlasConstName))
            atlas.sprites.emplace_back(AssetCatalog::ShortName(known));
    return atlas;
}

std::any ReadAtlasSprite(const std::string& key) {
    const size_t bracket = key.find('[');
    // Expects a key that passed IsSpriteKey. In Assets/art/ui.spriteatlas[coin] the bracket is at
    // 25 of 31 characters, so the name has 31 - 25 - 2 = 4.
    const std::string name = key.substr(bracket + 1, key.size() - bracket - 2);
    for (const Picture& sprite : ReadAtlas(key.substr(0, bracket)).sprites)
        if (sprite.Name() == name)
            return sprite;
    return {};
}

std::any DecodeText(const std::optional<std::string>& text, const std::type_info& type) {
    if (text && type == typeid(std::string))
        return *text;
    if (text && type == typeid(Json))
        if (const std::optional<Json> data = Json::TryParse(*text))
            return std::make_any<Json>(*data);
    return {};
}

std::any DecodeDownload(const std::string& key, const std::string& bytes, const std::type_info& type) {
    if (type != typeid(Picture))
        return DecodeText(bytes, type);
    try {
        const Bitmap bitmap = Bitmap::Decode(bytes);
        return Picture::FromEncoded(key, bytes, Vec2(bitmap.width, bitmap.height));
    } catch (const Error&) {
        return {};
    }
}

// Takes its arguments by value, because it resumes after the caller has returned and references
// could dangle.
Routine CompleteNextFrame(LoadHandle handle, std::function<std::any()> work) {
    co_await NextFrame();
    std::any result;
    Log::Guard("asset load", [&] { result = work(); });
    handle.Complete(std::move(result));
}
} // namespace

void AssetCatalog::Initialize() {
    g_contentListed = false;
    KnownLocators();
}

void AssetCatalog::ForgetContent() {
    g_contentListed = false;
}

void AssetCatalog::ForgetCatalogues() {
    // Keeps the first locator, the game's own. The stored files go too, or AwaitsDownload would
    // take an old address as already fetched.
    LocatorsHeld().resize(1);
    DownloadedFiles().clear();
}

const std::vector<ResourceLocator>& AssetCatalog::Locators() {
    return KnownLocators();
}

LoadHandle AssetCatalog::LoadCatalog(const std::string& url) {
    const LoadHandle handle = LoadHandle::Start();
    Http::Get(url, [handle, url](const HttpResponse& response) {
        const Json entries = Json::TryParse(response.body).value_or(Json());
        if (!response.IsOk() || !entries.IsObject())
            return handle.Complete({});
        ResourceLocator locator{.url = url};
        // Entries without an address are skipped, so an empty url keeps meaning the game's own
        // content.
        for (const auto& [key, entry] : entries.Members())
            if (const std::string address = entry["url"].AsString(); !address.empty())
                locator.keys.Set(key, {address, entry["size"].AsInt64()});
        // The old version has to go, or keys dropped from the new one would still be found. Added
        // at the end, the new one overrides catalogues loaded before it.
        std::erase_if(KnownLocators(), [&](const ResourceLocator& known) { return known.url == url; });
        KnownLocators().push_back(locator);
        handle.Complete(locator);
    });
    return handle;
}

std::string AssetCatalog::TemplateKey(const std::string& templateName) {
    return std::string(kTemplateKeyPrefix) + templateName + prefabConstName;
}

std::string AssetCatalog::ShortName(const std::string& key) {
    return std::filesystem::path(key).stem().string();
}

bool AssetCatalog::IsSpriteKey(const std::string& key) {
    return key.ends_with(']') && key.find('[') != std::string::npos;
}

bool AssetCatalog::HasLocation(const std::string& key) {
    // Locate alone would miss a template that exists but was not among the listed names.
    return Locate(key) || Read(key, typeid(TemplateAsset)).has_value();
}

std::optional<int64_t> AssetCatalog::DownloadSize(const std::string& key) {
    if (const auto location = Locate(key); AwaitsDownload(location))
        return location->size;
    return HasLocation(key) ? std::optional<int64_t>(0) : std::nullopt;
}

LoadHandle AssetCatalog::Download(const std::string& key) {
    const auto location = Locate(key);
    // With nothing to fetch the handle still ends a frame later, with true only for a known key.
    if (!AwaitsDownload(location))
        return Later([key] { return HasLocation(key) ? std::any(true) : std::any(); });
    const LoadHandle handle = LoadHandle::Start();
    Http::Get(location->url, [handle, url = location->url](const HttpResponse& response) {
        if (!response.IsOk())
            return handle.Complete({});
        DownloadedFiles()[url] = response.body;
        handle.Complete(true);
    });
    return handle;
}

Ref<SceneObject> AssetCatalog::Instantiate(const std::string& key, Ref<SceneObject> parent) {
    const auto original = Load<TemplateAsset>(key).Result<TemplateAsset>();
    return original ? Templates::Instantiate(original->name, parent) : nullptr;
}

LoadHandle AssetCatalog::InstantiateAsync(const std::string& key, Ref<SceneObject> parent) {
    // A null parent may mean that none was given or that it was destroyed before the next frame.
    // The flag tells these apart, so no copy is made without the parent it was meant for.
    return Later([key, parent, hadParent = static_cast<bool>(parent)] {
        const Ref<SceneObject> copy = hadParent && !parent ? nullptr : Instantiate(key, parent);
        return copy ? std::any(copy) : std::any();
    });
}

LoadHandle AssetCatalog::Later(std::function<std::any()> work) {
    const LoadHandle handle = LoadHandle::Start();
    SceneAttachment::AttachCoroutine(CompleteNextFrame(handle, std::move(work)));
    return handle;
}

std::any AssetCatalog::Read(const std::string& key, const std::type_info& type) {
    // Templates and atlas sprites are recognised by the form of their keys, before Locate, since
    // ListContent adds no sprite keys and may lack a template.
    if (const std::string name = TemplateNameOf(key); !name.empty())
        return type == typeid(TemplateAsset) ? ReadBuiltIn(name, type) : std::any();
    if (IsSpriteKey(key))
        return type == typeid(Picture) ? ReadAtlasSprite(key) : std::any();

    const auto location = Locate(key);
    if (!location || AwaitsDownload(location))
        return {};
    // The check above lets through only addresses whose bytes are stored, so at() finds them.
    if (!location->url.empty())
        return DecodeDownload(key, DownloadedFiles().at(location->url), type);
    if (key.ends_with(spriteAtlasConstName))
        return type == typeid(SpriteAtlas) ? std::any(ReadAtlas(key)) : std::any();
    // The folder plays no part here: Assets/art/ui/coin.png reads the picture named coin.
    if (type == typeid(Picture))
        return ReadBuiltIn(ShortName(key), type);
    // Keys without an address come from ListContent and start with Assets/, so cutting 7
    // characters turns Assets/data/shop.json into data/shop.json.
    return DecodeText(Assets::TryRead(key.substr(std::string_view(abAssetPrefixName).size())), type);
}

std::any AssetCatalog::ReadBuiltIn(const std::string& name, const std::type_info& type) {
    if (type == typeid(TemplateAsset))
        return Templates::Exists(name) ? std::any(TemplateAsset{name}) : std::any();
    if (type == typeid(Picture))
        return Picture::Exists(name) ? std::any(Picture(name)) : std::any();
    if (type == typeid(AudioClip))
        return AudioClip(name) ? std::any(AudioClip(name)) : std::any();
    return DecodeText(Assets::TryRead(Concat("data/", name, ".json")), type);
}

LoadHandle AssetCatalog::ReadWhenDownloaded(const std::string& key, const std::type_info& type) {
    const LoadHandle handle = LoadHandle::Start();
    // The download's own outcome is ignored: Read gives nothing while the bytes are missing, yet
    // can still serve atlas sprites, for which Locate finds no entry. Capturing the type by
    // reference works because a typeid result lives until the program ends.
    Download(key).OnCompleted([handle, key, &type](const LoadHandle&) { handle.Complete(Read(key, type)); });
    return handle;
}
