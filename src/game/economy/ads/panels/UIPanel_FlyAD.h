#pragma once

#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdRewardSlots.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/ui/framework/PopupUIBase.h"

class DrawnObject;

// Shows what a balloon ad pays, and plays the ad for it.
class UIPanel_FlyAD : public PopupUIBase {
public:
    using FlyADData = FlyADSystem::FlyADData;
    static constexpr int kSlots = 3;
    static constexpr int kAutoAdSeconds = 5;

    static void Build(PanelBuilder<UIPanel_FlyAD>& ui);

    // The offer that a new balloon shows: an index into the normal rewards, followed by the gem rewards. `areaCount`
    // is the area's normal watches today, or none where no daily limit applies; `range(a, b)` draws from a to b - 1.
    static int ChooseRewardIndex(const FlyADData& data, std::optional<int> areaCount,
                                 const std::function<int(int, int)>& range);
    // The reward list at an index, or none when it is out of range.
    static const FlyADData::Rewards* RewardAt(const FlyADData& data, int index);
    // The event's form of a reward's name.
    static std::string ChangeName(const std::string& name);
    // Where the player is now decides the placement.
    static ADTag AreaTag();
    static Shared<FlyADData> AreaData();

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWatchAdBtnClick();
    void CompletedAD();

private:
    Routine AutoAdCountdown();
    void Close();

    Ref<SceneObject> uiGrid;
    AdRewardSlots rewardSlots;
    Ref<Label> label_CountDown;
    Ref<Label> label_Title;
    Ref<Label> label_Desc;
    Shared<FlyADData> flyADData;
    Ref<DrawnObject> drawnObject;
    FlyADData::Rewards currentReward;
    int rewardIndex = 0;
    bool m_paid = false;
};
