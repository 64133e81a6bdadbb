#pragma once

#include "game/minigame/VorivItemConfig.h"

// TODO(mini-game): not built yet.

// The mini-game's texts and effects.
class VorivTwoTool {
public:
    static std::string GetTranslatedItemName(const Shared<VorivItemConfig>&) { return {}; }
    static std::string GetTranslatedItemDesc(const Shared<VorivItemConfig>&) { return {}; }
    static void CreateVorivTwoItemFlyingEffect(const std::string&, int, Ref<SceneObject>, Vec3, Vec3) {}
};
