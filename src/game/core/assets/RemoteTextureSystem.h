#pragma once

// Pictures by web address, through the cache of `RemoteAssetSystem`.
class RemoteTextureSystem {
public:
    static bool HasTextureCache(const std::string& uri);
    static void ClearTextureCache(const std::string& uri);
    static void LoadTextureAsync(const std::string& uri, Action<Picture> finishCB, Action<> failCB = {});
    // Downloads even what is cached.
    static void DownloadTextureAsync(const std::string& uri, Action<> successCB, Action<> failCB = {});
    static Picture Texture2DToSprite(Picture texture) { return texture; }

    // Reads the cache file, or else downloads the address and caches it. A cache file that no longer decodes is
    // deleted and fetched again.
    static Routine Fetch(std::string uri, Files::Path cacheFile, bool useCache, Action<Picture> finishCB,
                         Action<const std::string&> failCB);
};
