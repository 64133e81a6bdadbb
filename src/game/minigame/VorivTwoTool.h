#pragma once

// TODO(mini-game): not built yet.

// One item of the mini-game.
class VorivItemConfig {
public:
    // None for a name that is not one of its items.
    static Shared<VorivItemConfig> Find(const std::string&) { return {}; }
};

// The mini-game's object pool.
class AssetSystemCore {
public:
    Ref<SceneObject> SpawnUI(const std::string& key, Ref<SceneObject> parent) {
        return SceneObject::Create(key, parent);
    }
};

// The mini-game's shared systems.
class VorivTwoSystem {
public:
    static inline AssetSystemCore AssetSystem;
};

// The mini-game's texts and effects.
class VorivTwoTool {
public:
    static std::string GetTranslatedItemName(const Shared<VorivItemConfig>&) { return {}; }
    static std::string GetTranslatedItemDesc(const Shared<VorivItemConfig>&) { return {}; }
    static void CreateVorivTwoItemFlyingEffect(const std::string&, int, Ref<SceneObject>, Vec3, Vec3) {}
};

// The mini-game's screen.
class UIPanel_VorivTwo : public Component {
public:
    Ref<SceneObject> GemsTrans;
    Ref<SceneObject> EnergyTrans;
    Ref<SceneObject> btn_RewardBox;
};
