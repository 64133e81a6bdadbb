#pragma once

#include "game/core/patterns/Singleton.h"

namespace Oxa::LoadingPromotion {

// The SDK's promotion of one app on the loading screen: the description of its picture, read from the native side,
// and what a press does.
class LoadingPromotionSystem : public SingletonClass<LoadingPromotionSystem> {
public:
    struct PackageInfo {
        int width = 0;
        int height = 0;
        std::optional<std::string> icon_path;
        std::optional<std::string> package_name;
        // Read and written as text; a present value that is not a number reads 0.
        float anchor_x = 0;
        float anchor_y = 0.6f;
        float pivot_x = 0;
        float pivot_y = 0.5f;
        int fps = 0;

        // The ending is compared as it is written: ".GIF" is no gif.
        bool IsGif() const { return icon_path && Text::EndsWith(*icon_path, ".gif"); }
        Json ToJson() const;
    };

    void InitSystem();
    void ParsePackage(const std::string& package);
    void GetApp(const std::string& package);

    bool InitSuccess = false;
    PackageInfo PackageInfoDict;
};

} // namespace Oxa::LoadingPromotion
