#pragma once

#include "game/core/data/GiftReward.h"
#include "game/economy/inappmessage/InAppMessageSystemBase.h"

class PremiumCurrencyPackDefinition;

// The game's in-app message queue. It shows a cross-promotion pack by itself once the promoted app's pictures have
// been fetched; other packs wait for a panel that asks for them (`TryShowPushUI`) or for a purchase. It grants the
// rewards of in-app message products, and keeps what was bought of the push packs of the current pack.
class InAppMessageSystem : public Oxa::InAppMessage::InAppMessageSystemBase<InAppMessageSystem> {
public:
    static constexpr const char* SaveKey_PushPack_IAPID = "PushPack_IAPID";
    static constexpr const char* SaveKey_PushPack_LastBuyDate = "PushPack_LastBuyDate";
    static constexpr const char* SaveKey_PushPack_BuySaveIDList = "PushPack_BuySaveID";
    static constexpr const char* PushPackSaveIdPrefix = "IAM_PushUIPack_";
    static constexpr float kBackgroundRetrySeconds = 60;

    bool TryShowPackUIAuto() override;
    // Whether anything was granted.
    bool GiveInAppMessageReward(const std::vector<GiftReward>& rewardList, float cost);
    bool PushPack_PaySuccessCB(const std::vector<GiftReward>& rewardList, const std::string& saveID, int payID,
                               float cost);
    void SavePushPack_BuyData();
    void LoadPushPack_BuyData();
    void ClearPushPack_BuyData();
    // Opens the panel that the current pack's "uiname=" names.
    void TryShowPushUI();
    // The panels of the live event and the points event that a pack names, which those events open themselves: each
    // gives, as the program starts, the step that opens the panel of that name and marks the pack shown as it does.
    using EventPanelStep = std::function<void(const std::string& ui, const Action<>& markShown)>;
    static void GiveEventPanel(const std::string& ui, EventPanelStep step);
    static bool HasEventPanel(const std::string& ui);
    bool CanShowMainPanelCountDown() const;

    // "starter_pack": up to three products {"pay_id", "usd", "gems", "rewards": ["name,count", ...]}, listed under the
    // save ids IAM_PushUIPack_1 to 3. Empty when absent or unreadable.
    static std::vector<Shared<PremiumCurrencyPackDefinition>> TryGetPushUIPacks();

    DateTime lastBuyDateTime;
    std::vector<std::string> buySaveIDList;

private:
    void MarkShown();
    void DownloadBackground(bool lastTry);
};
