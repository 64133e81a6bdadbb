#pragma once

#include "game/minigame/engine/Activity1System.h"

namespace MiniGame::VorivTwo {
class VorivController;
}

// One needed item of a task card: its picture, how many the board holds against how many are needed, and a tick when
// that is enough.
class VorivTwoUI_Task_NeedItem : public Component {
public:
    void SetNeedItem(const MiniGame::VorivTwo::VorivMapData* mapData, const MiniGame::VorivTwo::VorivRewardItem& item);
    void OnItemBtnClick();

    Ref<SceneObject> root, greenBg, checkIcon, btn_Question;
    Ref<Label> txt_Count;

private:
    Ref<SceneObject> m_view;
    std::string m_viewName;
};

// One task of the current task level on the board panel: what it needs, the stars and first reward it pays, and the
// claim button while everything needed is on the board. A claim takes the items, completes the task and carries the
// items and stars to the level bar; a finished level then pays the event pass.
class VorivTwoUI_Task_Card : public Component {
public:
    static constexpr const char* kTemplate = "VorivTwoUI_Task_Card";

    static void Build(Ref<SceneObject> root);
    void SetCard(const MiniGame::VorivTwo::Activity1Task& task, MiniGame::VorivTwo::VorivController* controller);
    void SetMask(bool isShow);
    const std::string& TaskId() const { return task.id; }

    Ref<SceneObject> btn_claim, btn_claim_grey, btn_test, StarRewardGO, ItemRewardGO, ItemRoot, mask;
    // The row of needed items; layoutGroup() is how it places them, sizeFitter() whether it is as wide as they are.
    Ref<Widget> layoutGroupRectTran;
    Flow& layoutGroup() const { return layoutGroupRectTran->flow; }
    Sizing& sizeFitter() const { return layoutGroupRectTran->widthSizing; }
    Ref<Label> txt_StarCount, txt_RewardCount;
    std::array<Ref<VorivTwoUI_Task_NeedItem>, 3> needItems;

private:
    bool CanClaim() const;
    void LayOutNeeds(size_t count);
    void Claim();
    static Routine ClaimRoutine(Ref<VorivTwoUI_Task_Card> card);

    MiniGame::VorivTwo::Activity1Task task;
    Ref<MiniGame::VorivTwo::VorivController> controller;
    Ref<SceneObject> m_rewardView;
    std::string m_rewardName;
};
