/*
 * Loads a sprite by short name through the counted cache and puts it in an image, whose
 * SelfReleaseInstance takes over the count.
 */
#include "game/core/assets/AssetLoaderExtensions.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/core/assets/SelfReleaseInstance.h"

Promise<Picture> AssetLoaderExtensions::ApplySpriteAsync(Ref<Image> image, const std::string& spriteName,
                                                         ImageKind kind) {
    const bool isRaw = kind == ImageKind::RawImage;
    const std::string key = AssetLoaderService::KeyOf(spriteName, false);
    if (key.empty())
        return Promise<Picture>::Rejected(
            Error((isRaw ? "RawImage no addressable spriteName:" : "image no addressable spriteName:") + spriteName));

    const Promise<Picture> promise;
    const auto fail = [promise, isRaw] {
        promise.Reject(Error(isRaw ? "ApplySpriteAsync RawImage load fail" : "ApplySpriteAsync image load fail"));
    };
    const auto apply = [=](const Picture& sprite) {
        // The image may have been destroyed during the load. The load has already been counted, so
        // that count is given back here.
        if (!image || !sprite) {
            AssetLoaderService::Release(key);
            return fail();
        }
        const auto holder = image->Object()->GetOrAddComponent<SelfReleaseInstance>();
        // Has to come before SetReleaseKey, while the holder still has the former key. The new
        // load is already counted, so showing the same sprite again does not drop its entry in
        // between.
        holder->Release();
        holder->SetReleaseKey(key);
        image->picture = sprite;
        promise.Resolve(sprite);
    };
    AssetLoaderService::LoadAssetAsyncFromKey<Picture>(key).Then(apply, [fail](const Error&) { fail(); });
    return promise;
}
