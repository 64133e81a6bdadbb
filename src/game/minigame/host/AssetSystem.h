#pragma once

#include "game/minigame/engine/AssetSystemCore.h"

// The game's way of making the merge garden's objects by template name: the game's template or picture of that
// name, else the generic item picture for an item of the garden's table, else an empty object of that name.
class AssetSystem : public MiniGame::VorivTwo::AssetSystemCore {
public:
    // Named after `prefabName`; never empty.
    Ref<SceneObject> Instantiate(const std::string& prefabName, Ref<SceneObject> parent) override;

    // The picture of an item or reward, `size` wide, for the garden's panels.
    static Ref<SceneObject> ShowIcon(const std::string& prefabName, Ref<SceneObject> parent, float size);
    // The picture that stands for a name: its own, else the generic item's.
    static Picture PictureOf(const std::string& prefabName);
};
