#pragma once

#include "game/minigame/engine/VorivItemConfig.h"

// Display texts of the merge garden's items, and the icons that fly from one place to another.
class VorivTwoTool {
public:
    using VorivItemConfig = MiniGame::VorivTwo::VorivItemConfig;

    static std::string GetTranslatedItemName(const Shared<VorivItemConfig>& vorivItemConfig);
    static std::string GetTranslatedItemDesc(const Shared<VorivItemConfig>& vorivItemConfig);
    static std::string GetTranslatedChainName(const Shared<VorivItemConfig>& vorivItemConfig);
    // Flies `times` icons (1 to 10) of the template one after another along a curve; returns at once.
    static void CreateVorivTwoItemFlyingEffect(const std::string& prefabName, int times, Ref<SceneObject> parent,
                                               Vec3 startPos, Vec3 endPos);
    static Vec3 GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end);
};
