#pragma once

#include "game/core/patterns/Singleton.h"

// A queued entrance of one HUD icon.
struct ShowIconAnimData {
    std::string saveKey;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> parent;
    Action<> onComplete;
};

// Introduces a new HUD icon, once ever: it pops up mid-screen and flies to its place while input is blocked.
class IconEnterAnimateManager : public SingletonClass<IconEnterAnimateManager> {
public:
    static constexpr const char* SaveKey_Icon_DailyPack = "showed_anim_icon_daily_pack";
    static constexpr const char* SaveKey_Icon_IncrementPack = "showed_anim_icon_increment_pack";
    static constexpr const char* SaveKey_Icon_LevelPass = "showed_anim_icon_level_pass";
    static constexpr const char* SaveKey_Icon_MonthlyCard = "showed_anim_icon_monthly_card";

    bool NeedShowIconEnterAnimate(const std::string& saveKey) const;
    void ShowIconEnterAnimate(const std::string& saveKey, Ref<SceneObject> iconContainer, Ref<SceneObject> parent,
                              Action<> onComplete);
    void AddToShowIconEnterAnimateList(ShowIconAnimData data) { queue.push_back(std::move(data)); }
    void TryPlayShowIconAnim();

private:
    std::deque<ShowIconAnimData> queue;
};
