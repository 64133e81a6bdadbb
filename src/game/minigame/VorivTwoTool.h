#pragma once

#include "game/minigame/engine/VorivItemConfig.h"

// TODO(mini-game): not built yet.

// The mini-game's texts and effects.
class VorivTwoTool {
public:
    static std::string GetTranslatedItemName(const Shared<MiniGame::VorivTwo::VorivItemConfig>&) { return {}; }
    static std::string GetTranslatedItemDesc(const Shared<MiniGame::VorivTwo::VorivItemConfig>&) { return {}; }
    static void CreateVorivTwoItemFlyingEffect(const std::string&, int, Ref<SceneObject>, Vec3, Vec3) {}
};
