#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/offers/GeneralPackOffer.h"
#include "game/ui/framework/PopupUIBase.h"

class DrawnObject;
class FogChestConfigData;
class PremiumCurrencyPackDefinition;

// The popup that sells any one pack: its rewards, how long it is on offer, and a price in money or in a currency.
class GeneralPackPanel : public PopupUIBase {
public:
    static void Build(PanelBuilder<GeneralPackPanel>& ui);
    void InitPanel() override;

    // `clicked` is the board object that makes the offer, if one does.
    void SetDefinition(GeneralPackPanelType type, const std::string& titleText, const std::string& tipText,
                       const Shared<PremiumCurrencyPackDefinition>& pack, bool isCountdown = false,
                       TimeSpan leftTime = {}, Ref<DrawnObject> clicked = {}, const std::string& offerText = {});
    // The sales buttons sell their item under its sales id; the badge was asked for with the id before.
    void ChangeSaveID(const std::string& newId);
    void Update() override;
    void ClickBuyBtn();
    void OnShowEnd() override;
    // An event shop pack flies into its HUD button; any other pack shrinks away.
    Routine HidePopupTween() override;
    // The HUD button that an event shop pack flies into as the panel closes, when it shows.
    Ref<SceneObject> FlightTarget() const;

    // For each reward, where it goes; may be empty.
    std::vector<std::string> levelInfoText;
    // The pack is sold for gems rather than money.
    bool isUseGems = false;

private:
    void ShowRewards();
    void ShowPrice();
    void FitSheetToRewards();
    // The kind of the fog chest on offer, when that is sold for a currency of the game.
    Shared<FogChestConfigData> ChestSoldForCurrency() const;

    GeneralPackPanelType type = GeneralPackPanelType::GeneralPack_fogChest;
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef;
    Ref<DrawnObject> clickObj;
    std::optional<DateTime> m_endTime;

    Ref<SceneObject> m_sheet;
    Ref<Label> m_title;
    Ref<Label> m_tip;
    Ref<Label> m_offer;
    Ref<SceneObject> m_rewards;
    Ref<Label> m_timeLeft;
    Ref<SceneObject> m_storeButton;
    Ref<Label> m_storePrice;
    Ref<PriceButton> m_currencyPrice;
    // Sparkles over the rewards while the panel is open, and the trail of its flight into the HUD.
    Ref<SceneObject> m_glow;
    Ref<SceneObject> m_flyEffect;
};
