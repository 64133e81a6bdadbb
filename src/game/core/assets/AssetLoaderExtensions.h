#pragma once

#include "game/core/patterns/Promise.h"

// Shows a sprite in an image, which then holds it until it gets another this way or is destroyed.
class AssetLoaderExtensions {
public:
    // One widget serves as both; the kind only words the failures.
    enum class ImageKind { Image, RawImage };

    static Promise<Picture> ApplySpriteAsync(Ref<Image> image, const std::string& spriteName,
                                             ImageKind kind = ImageKind::Image);
};
