#pragma once

#include "game/events/collections/panels/module/CardModuleAlbum.h"

namespace Activity::CollectCard {

// The pack's animated picture: a skin per rarity ("1", "2", ...) and the animations "idel_1" (the closed pack,
// breathing), "open" (the burst) and "idel_2" (the open pack, floating).
class CardPackGraphic : public Component {
public:
    static constexpr float kOpenSeconds = 1.2f;

    void SetSkin(const std::string& skin);
    void SetAnimation(const std::string& animation, bool loop);
    const std::string& Skin() const { return m_skin; }
    const std::string& Animation() const { return m_animation; }

    Ref<Image> image;

private:
    void ShowPicture();

    std::string m_skin = "1";
    std::string m_animation = "idel_1";
};

// A drawn card of the pack, marked when it is the player's first copy.
class Item_OpenPackageCard : public Component {
public:
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 280;

    static void Build(PanelBuilder<Item_OpenPackageCard>& ui);
    void RefreshCard(const std::string& cardName);
    void OnDestroy() override;

    Ref<SceneObject> activeBg_Commom, activeBg_Gold;
    Ref<Image> img_Card;
    std::vector<Ref<SceneObject>> activeStars;
    Ref<Label> t_CardName, t_IsNew;
    std::string assetKey;
};

// Opens one pack: the closed pack waits for a tap, bursts, the cards fly out, and a second tap sweeps them into the
// album.
class UIPanel_OpenCardPakage : public CardModulePanel {
public:
    static constexpr int kSlots = 4;

    static void Build(PanelBuilder<UIPanel_OpenCardPakage>& ui);
    std::string ClassName() const override { return "UIPanel_OpenCardPakage"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel("Season_Pack1", {}); }
    void RefreshPanel(const std::string& packageName, Action<> openAction);
    void OpenPackage();
    void OnOpenComplete();
    void Claim();
    // The places of that many cards, in draw order; empty for more than four.
    std::vector<Vec2> CardPositions(int cards) const;

    Ref<Label> t_CardPack, t_TapToOpen, t_TapToClaim;
    Ref<CardPackGraphic> skeletonGraphic;
    Ref<Button> btn_TapToOpen, btn_TapToClaim;
    Ref<Widget> itemRootCanvas;
    std::vector<Ref<Item_OpenPackageCard>> items;
    Ref<SceneObject> trans_CardStore, trans_CardStoreTarget;
    Action<> openPackAction;
    Shared<CollectCardDefinition> packageDef;
    std::string cardPackageName;
    Vec2 center{0, 300};
    float offsetX = 210;
    float offectY = 290;

private:
    void SweepDone();
};

} // namespace Activity::CollectCard
