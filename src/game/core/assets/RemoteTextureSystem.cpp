/*
 * Loads pictures by web address, from a cache file where allowed and otherwise over HTTP. Both
 * loading calls pass through StartTextureFetch, which gets the cache path from RemoteAssetSystem
 * and starts Fetch as a routine on SystemMonoEvent. Fetch decodes the bytes before it hands them
 * on or stores them, so a body that is no picture is not written to the cache.
 */
#include "game/core/assets/RemoteTextureSystem.h"

#include "game/core/assets/RemoteAssetSystem.h"
#include "game/core/patterns/SystemMonoEvent.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

// Image hosts answer with a picture of this size in place of one that they lack.
constexpr int kPlaceholderPictureSide = 8;

// The size of the picture that the bytes hold, or none.
std::optional<Vec2> DecodeDownload(const std::string& bytes) {
    try {
        const Bitmap bitmap = Bitmap::Decode(bytes);
        // One side that differs is enough: 8 by 16 passes, while 8 by 8 counts as no picture.
        if (bitmap.width != kPlaceholderPictureSide || bitmap.height != kPlaceholderPictureSide)
            return Vec2(bitmap.width, bitmap.height);
    } catch (const Error&) {
        // Bytes that are no picture are an ordinary failure of the download.
    }
    return std::nullopt;
}

void StartTextureFetch(const std::string& uri, bool useCache, Action<Picture> finishCB, Action<> failCB) {
    const std::optional<Files::Path> cacheFile = RemoteAssetSystem::CachePath(uri);
    if (!cacheFile)
        return failCB();
    SystemMonoEvent::Instance()->StartRoutine(
        RemoteTextureSystem::Fetch(uri, *cacheFile, useCache, finishCB, [failCB](const std::string&) { failCB(); }));
}

} // namespace

bool RemoteTextureSystem::HasTextureCache(const std::string& uri) {
    return RemoteAssetSystem::HasCache(uri);
}

void RemoteTextureSystem::ClearTextureCache(const std::string& uri) {
    RemoteAssetSystem::ClearCache(uri);
}

void RemoteTextureSystem::LoadTextureAsync(const std::string& uri, Action<Picture> finishCB, Action<> failCB) {
    // An empty address ends here, and neither callback runs.
    if (!uri.empty())
        StartTextureFetch(uri, true, finishCB, failCB);
}

void RemoteTextureSystem::DownloadTextureAsync(const std::string& uri, Action<> successCB, Action<> failCB) {
    StartTextureFetch(uri, false, [successCB](Picture) { successCB(); }, failCB);
}

// Text, path and callbacks come by value because the routine outlives the call that started it;
// references would dangle after a wait.
Routine RemoteTextureSystem::Fetch(std::string uri, Files::Path cacheFile, bool useCache, Action<Picture> finishCB,
                                   Action<const std::string&> failCB) {
    if (useCache && Files::Exists(cacheFile)) {
        co_await NextFrame();
        std::string cached = Files::Read(cacheFile).value_or("");
        if (const std::optional<Vec2> size = DecodeDownload(cached))
            co_return finishCB(Picture::FromEncoded(uri, std::move(cached), *size));
        // Reached when the cached bytes gave no size, which includes an 8 by 8 placeholder; the
        // code below then downloads the picture anew.
        StoreGate::Files::DeleteFetched(cacheFile);
    }

    const Shared<HttpResponse> response = Http::Get(uri);
    co_await Until([response] { return response->isDone; });
    if (!response->IsOk())
        co_return failCB(response->error);
    const std::optional<Vec2> size = DecodeDownload(response->body);
    if (!size)
        co_return failCB("No picture at " + uri);
    // Storing comes before finishCB, so a download reported as a success has been written; a
    // failed write ends in failCB even though the picture decoded.
    if (!StoreGate::Files::WriteFetched(cacheFile, response->body))
        co_return failCB("[SaveTextureToLocal error]" + cacheFile.string());
    finishCB(Picture::FromEncoded(uri, response->body, *size));
}
