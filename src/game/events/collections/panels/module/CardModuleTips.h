#pragma once

#include "game/events/collections/panels/module/CardModuleAlbum.h"

namespace Activity::CollectCard {

// One card in large with its copies; a spare copy can be sent to the club, a missing card asked for.
class UIPanel_CardTip : public CardModulePanel, public CardFaceParts {
public:
    static constexpr int kDailySends = 2;
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 416;

    static void Build(PanelBuilder<UIPanel_CardTip>& ui);
    std::string ClassName() const override { return "UIPanel_CardTip"; }
    void InitPanel() override { InitCard(); }
    void RefreshDefault() override;
    void InitCard();
    void RefreshCard(const std::string& cardName);
    void SendCard();
    void AskForCard();
    void OnDestroy() override;

    Ref<Image> img_Card;
    Ref<Label> t_CardName;
    Ref<SceneObject> ExcessiveRoot, lackRoot;
    Ref<Button> btn_Send, btn_NotSend, Btn_AskFor, Btn_NotAskFor;
    Ref<Label> t_Send, t_NotSend, t_HasSendCountToday, t_AskFor, t_NotAskFor, t_AskForDesc;
    Shared<CollectCardDefinition> cardData;
    std::string assetKey;

private:
    void ShowGoldTip(Ref<Button> tapped) const;
};

// The congratulation for a completed group, with its rewards and a claim.
class UIPanel_CompleteCardGroup : public CardModulePanel {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UIPanel_CompleteCardGroup>& ui);
    std::string ClassName() const override { return "UIPanel_CompleteCardGroup"; }
    void InitPanel() override;
    void RefreshDefault() override;
    void RefreshPanel(const std::string& groupName);
    void Claim();
    void OnDestroy() override;

    Ref<Label> t_Wonderful, t_Complete, t_GroupName, t_Reward, t_Claim;
    Ref<Image> img_Group;
    CardRewardSlots trans_RewardBg;
    // The count labels of trans_RewardBg.
    std::vector<Ref<Label>> t_RewardNum;
    Ref<Button> btn_Claim;
    std::string groupName;
    std::string assetKey;
};

// The congratulation for the completed album, with the album's reward and a claim.
class UIPanel_CompleteTotal : public CardModulePanel {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UIPanel_CompleteTotal>& ui);
    std::string ClassName() const override { return "UIPanel_CompleteTotal"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel(); }
    void RefreshPanel();
    void Claim();
    void OnDestroy() override;

    Ref<Label> t_Wonderful, t_Complete, t_Reward, t_Claim;
    Ref<Image> img_Book;
    CardRewardSlots trans_RewardBg;
    // The count labels of trans_RewardBg.
    std::vector<Ref<Label>> t_RewardNum;
    Ref<Button> btn_Claim;
    std::string assetKey;
};

} // namespace Activity::CollectCard
