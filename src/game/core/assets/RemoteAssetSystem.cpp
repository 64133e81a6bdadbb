/*
 * Keeps downloaded files in the data folder under a path made from their address, and uses that
 * one mapping to find, delete and write them.
 */
#include "game/core/assets/RemoteAssetSystem.h"
#include "game/persistence/stores/StoreGate.h"

bool RemoteAssetSystem::HasCache(const std::string& uri) {
    return Files::Exists(CachePath(uri).value_or(""));
}

bool RemoteAssetSystem::TryGetCachePath(const std::string& uri, std::string& cachePath) {
    cachePath = CachePath(uri).value_or("");
    return Files::Exists(cachePath);
}

void RemoteAssetSystem::ClearCache(const std::string& uri) {
    if (HasCache(uri))
        StoreGate::Files::DeleteFetched(*CachePath(uri));
}

void RemoteAssetSystem::DownloadAsync(const std::string& uri, Action<> successCB, Action<> failCB) {
    const std::optional<Files::Path> cacheFile = CachePath(uri);
    // No request is sent without a cache path; failCB then runs before this method returns.
    if (!cacheFile)
        return failCB();
    Http::Get(uri, [=](const HttpResponse& response) {
        // An empty body or a failed write also counts as a failure.
        const bool isCached =
            response.IsOk() && !response.body.empty() && StoreGate::Files::WriteFetched(*cacheFile, response.body);
        (isCached ? successCB : failCB)();
    });
}

std::optional<Files::Path> RemoteAssetSystem::CachePath(const std::string& uri) {
    const std::string mirrorPath = Text::Replace(Text::Replace(uri, "https://", ""), "http://", "");
    // Without a host's folder, the name could be that of a save file.
    const std::vector<std::string> steps = Text::Split(mirrorPath, '/', Text::RemoveEmpty);
    // An address without a scheme is left unchanged by the replacing and is refused. So is a bare
    // host: "host" has one step, "host/a.png" two.
    if (mirrorPath == uri || steps.size() < 2 || steps.front() == ".")
        return std::nullopt;
    return Files::Inside(Application::DataFolder(), mirrorPath);
}
