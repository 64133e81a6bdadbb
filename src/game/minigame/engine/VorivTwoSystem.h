#pragma once

#include "game/minigame/engine/CustomJSON.h"
#include "game/minigame/engine/VorivTwoConsts.h"

namespace MiniGame::VorivTwo {

class AssetSystemCore;
class AudioClipSO;
class VorivController;
class VorivItemData;
struct VorivRewardItem;

// What the board controller asks of the board panel.
class IVorivPanel {
public:
    virtual ~IVorivPanel() = default;
    virtual void RefreshSelectItemInfo() = 0;
    virtual void RefreshRewardBox() = 0;
    virtual void RefreshStoreEffect(bool show) = 0;
    // The controller always passes -1: redraw the whole bag.
    virtual void RefreshBottomStore(int index) = 0;
    virtual void TryTweenTaskBack() = 0;
    // A reward that leaves the board for the main game.
    virtual void GiveRewardItem_Outside(const VorivRewardItem& vorivRewardItem, const std::string& season,
                                        Vec3 screenPos) = 0;
};

// A view effect that the host's item effect derives from.
class ItemPlayTweenBase : public Component {
public:
    virtual void PlayTween() = 0;
};

// A data asset that holds names by name; nothing reads it.
struct ConfigSO {
    OrderedMap<std::string, std::string> configDict;
};

// Base of a scene-object singleton that makes itself on first use and outlives scenes, until the application quits.
template <class T>
class SingletonMono : public Component {
public:
    static Ref<T> Instance() {
        if (s_quitting || s_instance)
            return s_instance;
        s_instance = Scenes::FindComponent<T>();
        if (!s_instance) {
            const Ref<SceneObject> object = SceneObject::Create(TypeName());
            object->KeepAcrossScenes();
            s_instance = object->AddComponent<T>();
        }
        return s_instance;
    }

    void OnApplicationQuit() override { s_quitting = true; }
    void OnDestroy() override { s_quitting = true; }

private:
    static std::string TypeName() {
        std::string name = typeid(T).name();
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front())))
            name.erase(0, 1);
        return name;
    }

    static inline Ref<T> s_instance;
    static inline bool s_quitting = false;
};

// The mini-game engine's one way in: the host starts it once per run with its pools, sounds, tables and callbacks,
// and every part of the engine reads them here, together with the name map and the double-energy mode.
class VorivTwoSystem {
public:
    static inline bool HasInitSuccess = false;
    static inline Shared<AssetSystemCore> AssetSystem;
    // None until a name map has been read; then an object (empty when the text was broken).
    static inline std::optional<CustomJSONObject> ConfigJO;
    static inline std::function<int()> CurrentLevelCallBack;
    static inline std::function<bool()> IsAudioEffectOn;
    static inline std::function<bool(const Shared<VorivItemData>&)> IsTaskFinishVorivItem;
    static inline std::function<std::vector<std::string>()> GetCurrentTaskChainInfo;
    static inline bool DoubleEnergyType = false;

    // Throws what a step throws; the steps done stay done and `HasInitSuccess` stays false.
    static void Init(Shared<AssetSystemCore> assetSystem, Shared<AudioClipSO> audioClipSO,
                     const std::string& vorivTwoConfigJson, const std::string& vorivItemJson,
                     const std::string& lootTableJson, std::function<int()> CurrentLevelCB,
                     std::function<bool()> isAudioEffectOn,
                     std::function<bool(const Shared<VorivItemData>&)> isTaskFinishVorivItem,
                     std::function<std::vector<std::string>()> getCurrentTaskChainInfo);

    // A member of the name map that is present and not null; the key itself, 0 or false otherwise. A member that does
    // not convert throws.
    static std::string GetConfig_String(const std::string& key);
    static int GetConfig_Int(const std::string& key);
    static bool GetConfig_Bool(const std::string& key);
    static CustomJSONObject GetConfig(const std::string& key);

    // Writes the mode only when it changes, and then redraws the double-energy marks of the controller's board.
    static void SetDoubleEnergy(bool active, VorivController* controller);

    // The host's sound switch; silence without one.
    static bool AudioEffectOn() { return IsAudioEffectOn && IsAudioEffectOn(); }
    static int CurrentLevel() { return CurrentLevelCallBack ? CurrentLevelCallBack() : 0; }

    // The reward box of a level.
    static void RewardBox_AddItem(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                                  VorivController* vorivController);
    static void RewardBox_AddFixedItem(const std::string& levelName, std::deque<std::string>& itemName);
    static bool RewardBox_TryGetFirstItem(const std::string& levelName, std::string& prefabName);
    static void RewardBox_RemoveItem(const std::string& levelName, const std::string& prefabName);

    // The engine's own state apart from the boards: none before the start.
    static Json GetLocalData();
    static void SetLocalData(const Json& data);

    // An empty or absent text keeps the map as it is; a broken one makes it empty.
    static void ParseConfig(const std::string& vorivTwoConfigJson);

    // Back to not started, with the tables, boards, reward queues, discovery book and energy of the ended world
    // forgotten, so that the next start of the game reads its own player's garden. Called as every world ends.
    static void ForgetTheWorld();
};

} // namespace MiniGame::VorivTwo
