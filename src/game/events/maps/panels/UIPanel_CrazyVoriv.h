#pragma once

#include "game/ui/framework/PopupUIBase.h"

class UI_FindTreasure_Item;

// The timed merge event's panel: the window's time left, the chances and their refill, the ten milestones on their
// free and gold rows, the gold pass for gems and the leaderboard.
class UIPanel_CrazyVorivPass : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CrazyVorivPass>& ui);
    void InitPanel() override;
    void Update() override;

    Ref<Label> countdownLabel, chancesLabel, refillLabel, totalLabel, bestLabel, passStateLabel, rankLabel;
    Ref<SceneObject> noChanceNote, buyPassBox, passOwnedNote;
    Ref<Label> passPriceLabel;
    std::vector<Ref<UI_FindTreasure_Item>> items;
    Ref<SceneObject> rankRows;
    std::vector<Ref<Label>> rankNames, rankScores;

private:
    void BuyGoldPass();
    void FillTrack();
    void FillChances();
    void FillRank();

    float m_tick = 1;
};

// Shown when a run of the timed merge event ends: its score, the best run and the total; the button goes home.
class UIPanel_CrazyVorivEnd : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CrazyVorivEnd>& ui);
    void InitPanel() override;

    Ref<Label> scoreLabel, bestLabel, totalLabel;

private:
    void GoHome();
};
