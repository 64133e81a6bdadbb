/*
 * Turns a picture's path into a web address and a cache file, then leaves the loading to a
 * RemoteTextureSystem routine.
 */
#include "game/core/assets/DownloadTextureManager.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/RemoteTextureSystem.h"

void DownloadTextureManager::SetSpriteFromFileOrRemote(bool isFullPath, const std::string& path,
                                                       Action<Picture> finishCB) {
    constexpr std::string_view kSecureScheme = "https://";
    if (path.empty() || (isFullPath && !path.starts_with(kSecureScheme)))
        return;
    // A full path loses its scheme here, so host/b.png becomes RemoteAsset/host/b.png; without a
    // cache file nothing is fetched.
    const std::optional<Files::Path> cacheFile =
        Files::Inside(Application::DataFolder() / "RemoteAsset", isFullPath ? path.substr(kSecureScheme.size()) : path);
    if (!cacheFile)
        return;
    const std::string address = isFullPath ? path : RemoteConfig::AssetUriBasePath() + path;
    StartRoutine(RemoteTextureSystem::Fetch(address, *cacheFile, true, finishCB, &Log::Info));
}
