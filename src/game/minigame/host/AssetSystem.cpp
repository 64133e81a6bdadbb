/*
 * Turns a name into an object, a picture or an icon through a chain of fallbacks, so an unknown
 * name still yields something. `ShowIcon` takes its pictures from `PictureOf`.
 */
#include "game/minigame/host/AssetSystem.h"

#include "game/minigame/engine/VorivItemConfig.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using MiniGame::VorivTwo::VorivItemConfig;

Ref<SceneObject> AssetSystem::Instantiate(const std::string& prefabName, Ref<SceneObject> parent) {
    Ref<SceneObject> made = AssetSystemCore::Instantiate(prefabName, parent);
    // Asked only once the name's own template has failed, so a template wins over the generic one.
    if (!made && VorivItemConfig::Find(prefabName))
        made = AssetSystemCore::Instantiate("VorivItemTemp", parent);
    if (!made)
        made = SceneObject::Create(prefabName, parent);
    // The generic template serves many items, so the object takes the name asked for.
    made->SetName(prefabName);
    return made;
}

Picture AssetSystem::PictureOf(const std::string& prefabName) {
    if (Picture::Exists(prefabName))
        return Picture(prefabName);
    if (VorivItemConfig::Find(prefabName))
        return Picture("VorivItemTemp");
    // A main game reward may be drawn under another name, which is tried before the generic
    // picture.
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(prefabName);
    return Picture(Picture::Exists(shown) ? shown : "VorivItemTemp");
}

Ref<SceneObject> AssetSystem::ShowIcon(const std::string& prefabName, Ref<SceneObject> parent, float size) {
    // "gems" is drawn as VorivTwoGems, whatever picture bears its own name.
    if (Picture::Exists(prefabName) || VorivItemConfig::Find(prefabName) || prefabName == "gems")
        return UiNode(parent)
            .Image(prefabName, PictureOf(prefabName == "gems" ? "VorivTwoGems" : prefabName), size)
            .Object();
    // A reward of the main game shows its object.
    const UiNode holder = GameUi::Icon(UiNode(parent), prefabName, size);
    Ref<Component_Kivo_DrawnObjectIcon>(holder)->Show(UIGlobal::GetGiftRewardShowPrefabName(prefabName));
    return holder.Object();
}
