/*
 * Acts on the current in-app pack: shows it, gives its rewards, and keeps the record of what was
 * bought from a set of push packs. `CurrentPackData` is the shared state and may be null, so the
 * methods test it before they use it. `TryShowPackUIAuto` handles cross-promotion packs by itself,
 * while `TryShowPushUI` opens the panel that the pack's `uiType` names. The purchase record is
 * stored under the pack's id and is taken up again only for that same pack.
 */
#include "game/economy/inappmessage/InAppMessageSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/RemoteTextureSystem.h"
#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/inappmessage/UIPanelData_PushPack.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/services/promotion/UIPanelData_CrossPromotion.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"

using Oxa::InAppMessage::InAppMessagePackType;

namespace {

// Limits the offers built from the config and also sets which save ids a purchase looks for. The
// tests for more than 2 purchases rest on the same number and must change with it.
constexpr int kPushPackCount = 3;

bool TutorialRuns() {
    const auto tutor = UI_TutorManager::Instance();
    // Without a tutorial manager no tutorial counts as running.
    return tutor && tutor->IsTutoring();
}

std::map<std::string, InAppMessageSystem::EventPanelStep>& EventPanelSteps() {
    // A local static is built at first use, so a step may be given even while other globals are
    // still being initialized.
    static std::map<std::string, InAppMessageSystem::EventPanelStep> steps;
    return steps;
}

} // namespace

// Needs repeated calls: the first starts the downloads, and calls return false until the
// background's attempt has ended. True means that the panel was put on the waiting list.
bool InAppMessageSystem::TryShowPackUIAuto() {
    if (!CurrentPackData || !GuidePlayManager::IsNoPlay())
        return false;
    if (CurrentPackData->HasShow() || CurrentPackData->packType != InAppMessagePackType::CrossPromotion)
        return false;
    // Set on the first pass, so later calls for this pack start no second download.
    if (!std::exchange(CurrentPackData->_hasCheckDownloadAsset, true)) {
        const std::string& package = CurrentPackData->crossPromotion_packageID;
        // Nothing waits for the icon; only the background holds the panel back.
        RemoteTextureSystem::DownloadTextureAsync(Activity_CrossPromotion::GetCrossPromoteIconUrl(package), {}, {});
        DownloadBackground(false);
    }
    if (!CurrentPackData->_hasTryDownloadAsset)
        return false;
    UIManager::Instance()->AddToWaitShowList(
        MakeShared<UIPanelData_CrossPromotion>(CurrentPackData->id, UIShowLayer::Popup), UIShowLayer::Popup);
    return true;
}

void InAppMessageSystem::DownloadBackground(bool lastTry) {
    if (!CurrentPackData)
        return;
    // The current pack may change while the picture loads. Comparing ids keeps a late answer for
    // the old pack from marking the new one as tried.
    const std::string packId = CurrentPackData->id;
    const auto tried = Bind(this, [this, packId] {
        if (CurrentPackData && CurrentPackData->id == packId)
            CurrentPackData->_hasTryDownloadAsset = true;
    });
    // A first failure schedules one more try. On the last try failure counts as tried just like
    // success, so a picture that cannot be had does not block the panel for good.
    const auto failed = lastTry ? Action<>(tried) : Action<>(Bind(this, [this] {
        if (!CurrentPackData)
            return;
        if (const auto timers = TimerSystem::Instance())
            timers->AddTimer(kBackgroundRetrySeconds, Bind(this, [this] { DownloadBackground(true); }));
    }));
    RemoteTextureSystem::DownloadTextureAsync(
        Activity_CrossPromotion::GetCrossPromoteBgUrl(CurrentPackData->crossPromotion_packageID), tried, failed);
}

bool InAppMessageSystem::GiveInAppMessageReward(const std::vector<GiftReward>& rewardList, float cost) {
    if (rewardList.empty())
        return false;
    // The reward goes to the current level only if the pack belongs to the event area and the
    // player is in one now.
    const bool giveInCurrentLevel =
        CurrentPackData && CurrentPackData->packArea == "event" && PlayState::InAnEventArea();
    UIGlobal::GiveReward_WithTip("", rewardList, EnumEconEarnType::INAPPMESSAGE, giveInCurrentLevel, true);
    // The cost counts for the paid kind alone; other kinds are collected with 0. With no current
    // pack the rewards are still given, but nothing is marked as collected.
    if (CurrentPackData)
        SetPackCollect(CurrentPackData->id, CurrentPackData->packType == InAppMessagePackType::Pay ? cost : 0, true);
    return true;
}

bool InAppMessageSystem::PushPack_PaySuccessCB(const std::vector<GiftReward>& rewardList, const std::string& saveID,
                                               int /*payID*/, float cost) {
    // Without a current pack the purchase has no pack to belong to: the goods are still given, but no record is
    // kept, collected or cleaned.
    if (CurrentPackData) {
        lastBuyDateTime = DateTime::UtcNow();
        buySaveIDList.push_back(saveID);
        SavePushPack_BuyData();
        if (buySaveIDList.size() > 2)
            UIManager::Instance()->CloseUIPanel_StackFirst();
    }
    UIGlobal::GiveReward_WithTip("", rewardList, EnumEconEarnType::INAPPMESSAGE_PAY, false, true);
    // The result then tells only whether there was anything to give.
    if (!CurrentPackData)
        return !rewardList.empty();
    SetPackCollect(CurrentPackData->id, cost, false);
    // Counts how many of the three offers were bought, each once however often its id is listed.
    // Offers 1 and 2 give 2 and the pack stays; with offer 3 the count is 3 and the pack is
    // cleaned up.
    int bought = 0;
    for (int index = 1; index <= kPushPackCount; ++index)
        bought += Lists::Contains(buySaveIDList, PushPackSaveIdPrefix + ToText(index)) ? 1 : 0;
    if (bought > 2)
        CleanCurrentPack();
    return true;
}

void InAppMessageSystem::SavePushPack_BuyData() {
    if (!CurrentPackData)
        return;
    // The pack's id marks whose record this is; `LoadPushPack_BuyData` compares it with the
    // current pack.
    CampKeys::SetString(SaveKey_PushPack_IAPID, CurrentPackData->id);
    CampKeys::SetLong(SaveKey_PushPack_LastBuyDate, lastBuyDateTime.Ticks());
    if (!buySaveIDList.empty())
        CampKeys::SetString(SaveKey_PushPack_BuySaveIDList, Json(buySaveIDList).Dump());
    SaveSet::Request(0);
}

// What was bought is saved with the goods; a save of an older version kept it in the key/value store.
void InAppMessageSystem::LoadPushPack_BuyData() {
    constexpr CampKeys::From kOld = CampKeys::From::KeyValueStore;
    if (CampKeys::HasKey(SaveKey_PushPack_IAPID, kOld)) {
        const std::string owner = CampKeys::GetString(SaveKey_PushPack_IAPID, "", kOld);
        // The current pack must be set before loading. A record that belongs to another pack, or
        // that is found while there is no current pack, is deleted, and the values in memory are
        // reset below.
        if (!owner.empty() && CurrentPackData && owner == CurrentPackData->id) {
            if (CampKeys::HasKey(SaveKey_PushPack_LastBuyDate, kOld))
                lastBuyDateTime = DateTime(CampKeys::GetLong(SaveKey_PushPack_LastBuyDate, 0, kOld), DateTimeKind::Utc);
            if (CampKeys::HasKey(SaveKey_PushPack_BuySaveIDList, kOld)) {
                std::vector<std::string> list;
                for (const Json& entry : Json::TryParse(CampKeys::GetString(SaveKey_PushPack_BuySaveIDList, "", kOld))
                                             .value_or(Json())
                                             .Items())
                    list.push_back(entry.ToString());
                if (!list.empty())
                    buySaveIDList = std::move(list);
            }
            return;
        }
        ClearPushPack_BuyData();
    }
    lastBuyDateTime = DateTime::MinValue();
    buySaveIDList.clear();
}

void InAppMessageSystem::ClearPushPack_BuyData() {
    // Only the stored keys go; the date and the list in memory are left to the caller.
    CampKeys::DeleteKey(SaveKey_PushPack_IAPID);
    CampKeys::DeleteKey(SaveKey_PushPack_LastBuyDate);
    CampKeys::DeleteKey(SaveKey_PushPack_BuySaveIDList);
    SaveSet::Request(0);
}

std::vector<Shared<PremiumCurrencyPackDefinition>> InAppMessageSystem::TryGetPushUIPacks() {
    std::vector<Shared<PremiumCurrencyPackDefinition>> packs;
    const std::optional<Json> list = Json::TryParse(RemoteConfig::TryGetRemoteConfig("starter_pack"));
    // A config that is missing, does not parse or is not an array gives an empty list, for which
    // `TryShowPushUI` opens no panel.
    if (!list || !list->IsArray())
        return packs;
    for (const Json& entry : list->Items()) {
        if (static_cast<int>(packs.size()) == kPushPackCount)
            break;
        const int payId = entry["pay_id"].AsInt();
        if (payId <= 0)
            continue;
        std::vector<GiftReward> rewards;
        for (const Json& reward : entry["rewards"].Items())
            rewards.push_back(DefinitionUtils::SplitGiftReward(reward.AsString()));
        // The number in the save id follows the packs made, not the place in the config: if the
        // first entry has no valid `pay_id`, the second becomes pack 1. The ids thus run from 1
        // without gaps, as the count in `PushPack_PaySuccessCB` expects.
        packs.push_back(PremiumCurrencyPackDefinition::Create(PushPackSaveIdPrefix + ToText(packs.size() + 1),
                                                              ToText(payId), std::move(rewards), entry["gems"].AsInt(),
                                                              entry["usd"].AsFloat()));
    }
    return packs;
}

void InAppMessageSystem::GiveEventPanel(const std::string& ui, EventPanelStep step) {
    // A second step under the same name replaces the first.
    EventPanelSteps()[ui] = std::move(step);
}

bool InAppMessageSystem::HasEventPanel(const std::string& ui) {
    return EventPanelSteps().contains(ui);
}

void InAppMessageSystem::MarkShown() {
    if (CurrentPackData)
        SetPackShow(CurrentPackData->id);
}

void InAppMessageSystem::TryShowPushUI() {
    if (!CurrentPackData)
        return;
    // A copy, because marking a pack as shown can take it out of the queue while the name is still
    // in use.
    const std::string ui = CurrentPackData->uiType;
    const auto manager = UIManager::Instance();
    if (ui == "battlepass") {
        MarkShown();
        manager->OpenUIPanel("Kivo/UIPanel_BattlePass", UIShowLayer::Normal, ShowUIType::RefreshSame);
    } else if (const auto step = EventPanelSteps().find(ui); step != EventPanelSteps().end()) {
        // The step is handed `MarkShown` and decides when to call it. Given steps are looked up
        // before the names below, so one given for "shop" takes the place of the built-in branch,
        // whereas "battlepass" is matched earlier.
        step->second(ui, Bind(this, &InAppMessageSystem::MarkShown));
    } else if (ui == "chooselevel") {
        // Leaving before `MarkShown` keeps the pack unshown, so it can still be tried once the
        // player is in a home area.
        if (!PlayState::InAHomeArea())
            return;
        MarkShown();
        LevelManager::ShowLevelPanel({}, false, false);
    } else if (ui == "signinreward") {
        MarkShown();
        TimeSystem::TryExecuteWithServerTime([] {
            if (!RemoteConfig::TryGetSignInRewardDict().IsEmpty())
                UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_DailyActivity>(true, 0),
                                                         UIShowLayer::Normal);
        });
    } else if (ui == "adshop") {
        TimeSystem::TryExecuteWithServerTime(Bind(this, [this] {
            // Marked only when the callback runs, unlike the sign-in branch, which marks first. In
            // both, the pack counts as shown even if the config is empty and no panel opens.
            MarkShown();
            if (!RemoteConfig::TryGetADShopDict().IsEmpty())
                UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_DailyActivity>(true, 1),
                                                         UIShowLayer::Normal);
        }));
    } else if (ui == "tumlinsbook" || ui == "friends") {
        if (!PlayState::InAHomeArea())
            return;
        MarkShown();
        manager->OpenUIPanel(ui == "friends" ? Consts::UIPanel_Friends : Consts::UIPanel_TumlinsBook,
                             UIShowLayer::Normal, ShowUIType::AddFirst);
    } else if (ui == "starterpack") {
        // The offers are built before the pack is marked, so an empty config does not use up its
        // showing.
        auto packs = TryGetPushUIPacks();
        if (packs.empty())
            return;
        MarkShown();
        manager->AddToWaitShowList(MakeShared<UIPanelData_PushPack>(std::move(packs)), UIShowLayer::Popup);
    } else if (ui == "shop") {
        if (!PlayState::InAHomeArea())
            return;
        MarkShown();
        UberShopSystem::OpenUberShop();
    } else if (ui == "premiumshop") {
        MarkShown();
        PremiumShopSystem::Instance()->ShowPanel(false, "default");
    } else if (ui == "collectMonthlyCard") {
        MarkShown();
        manager->OpenUIPanel(MakeShared<UIPanelData_CollectedGems>(true), UIShowLayer::Popup, ShowUIType::AddFirst);
    } else {
        // A name that matches nothing is marked as well, so such a pack does not stay waiting to
        // be shown.
        MarkShown();
    }
}

// The countdown appears only after the pack's first showing, outside guides and tutorials, and in
// the area the pack is meant for.
bool InAppMessageSystem::CanShowMainPanelCountDown() const {
    if (!GuidePlayManager::IsNoPlay() || TutorialRuns())
        return false;
    if (!CurrentPackData || !CurrentPackData->HasShow())
        return false;
    if (CurrentPackData->packArea == "event")
        return PlayState::InAnEventArea();
    // An event area can also count as an away level, so it is ruled out here to keep the two kinds
    // of pack apart.
    if (CurrentPackData->packArea == "level")
        return PlayState::InAwayLevel() && !PlayState::InAnEventArea();
    // Any other area text, an empty one included, means the camp.
    return PlayState::InAHomeArea();
}
