#pragma once

// Downloads files into a cache in the data folder that mirrors their web addresses. An address that would lead
// out of its host's folder is refused.
class RemoteAssetSystem {
public:
    static bool HasCache(const std::string& uri);
    // Sets `cachePath` whether or not the file is there.
    static bool TryGetCachePath(const std::string& uri, std::string& cachePath);
    static void ClearCache(const std::string& uri);
    static void DownloadAsync(const std::string& uri, Action<> successCB, Action<> failCB = {});

    static std::optional<Files::Path> CachePath(const std::string& uri);
};
