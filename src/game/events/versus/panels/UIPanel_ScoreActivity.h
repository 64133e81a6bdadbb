#pragma once

#include "game/events/live_event/panels/UIPanel_Activity_MoonColorBubble.h"

// A card of the score event's vault: the live event's vault card, asking the score event about the free card, with
// the pack's points as the count of its main reward.
class UI_ScoreActivity_Item : public UI_Activity_MoonColorBubbleCard {
public:
    static constexpr const char* kAdKey = "ADKey_ColorBubbleFreeCard";

    static void Build(PanelBuilder<UI_ScoreActivity_Item>& ui);
    void SetItemInfo(bool isCardFree, const std::string& packIconPrefabName, int score, int cost,
                     const std::string& mainRewards, const std::vector<std::string>& potentialRewardsList, Action<> buy,
                     Action<> watchAD);

protected:
    bool FreeCardDue() const override;
    TimeSpan TimeUntilFreeCard() const override;
    bool FreeCardAdAllowed() const override;
};

// The score event's vault: four packs of points, the first free every three hours.
class UIPanel_ScoreActivity : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ScoreActivity>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void TryConfirmBuy(int cardIndex);
    void CompleteBuy(int cardIndex);

    std::array<Ref<UI_ScoreActivity_Item>, 4> colorBubblaCardArray;
    Ref<Label> titleBtn;

private:
    void WatchAdForCard(int cardIndex);
};
