/*
 * Pays out the cards of the scheduled cycle gifts, loads two of those gifts from their remote
 * values and queues gift panels at home. SetReward keeps a card's reward lists until
 * PaySuccessEvent consumes them; a success with no card kept falls back to the rewards of the
 * purchase definition. On both paths the rewards are granted before ClaimReward moves the gift on,
 * and analytics are sent only for a claim that was accepted. The shared base does the granting,
 * while the two derived entries choose the gift, the panel and the load flag.
 */
#include "game/economy/gifts/CycleGiftConfig.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Tells the panel of the key, when one is open, that its card was claimed.
Action<> SlideWhenOpen(const char* panelKey) {
    // The popup is looked up when the callback runs, not when it is made, so a panel closed in the
    // meantime gets no event. The lambda holds the bare pointer, so the key text must outlive it.
    return [panelKey] {
        Ref<PopupUIBase> popup;
        if (UIManager::Instance() && UIManager::Instance()->TryGetUI(panelKey, popup))
            CycleGiftEntryBase::OnCardClaimed.Raise(panelKey);
    };
}

std::string CycleTitleTermOf(const CycleGiftActivity* gift) {
    return gift ? gift->TitleTerm() : CycleGiftEntryBase::kDefaultTitle;
}

} // namespace

// --- Shared ---

void CycleGiftEntryBase::TrackClaim(CycleEventType type, int index) {
    // The special gift has its own event; the other two share one, told apart by the flag that is
    // true for Cycle3. None sends nothing.
    if (type == CycleEventType::CycleSpecial)
        ZoAnalyticsHelper::Track_Event_CycleGift_Special(index);
    else if (type != CycleEventType::None)
        ZoAnalyticsHelper::Track_Event_CycleGift(type == CycleEventType::Cycle3, index);
}

std::string CycleGiftEntryBase::GetEventID() {
    // The first id found is kept for later calls. While there is no current event the id stays
    // empty, so the next call looks again.
    if (EventID.empty()) {
        if (const auto event = ZoEventManager::GetCurrentEvent())
            EventID = event->GetLevelId();
    }
    return EventID;
}

void CycleGiftEntryBase::SetReward(const std::vector<RewardPackItem>& thisArea,
                                   const std::vector<RewardPackItem>& otherArea, const std::vector<RewardPackItem>& all,
                                   int index, int splitCode) {
    // There is room for one card: a second call before the payment succeeds replaces the first.
    rewardList1 = thisArea;
    rewardList2 = otherArea;
    allList = all;
    cardIndex = index;
    pos = splitCode;
    hasPendingCard = true;
}

std::string CycleGiftEntryBase::TodayText() {
    // The day is the UTC one, so the once-a-day checks roll over at midnight UTC, not at local
    // midnight.
    return DateTime::UtcNow().Date().ToString();
}

std::string CycleGiftEntryBase::RewardTitle(const std::string& term) {
    // Only the placeholder title is resolved here. Without a live event, or with a nameless one,
    // the general gift term stands alone.
    if (term == kEventNameTitle) {
        const auto event = ZoEventManager::GetCurrentEvent();
        const std::string name = event ? event->LiveventRO().Name : "";
        constexpr const char* kGifts = "Obj/Name/Cyclegift/TitleName";
        return name.empty() ? kGifts : ScriptLocalization::Joined({name, kGifts});
    }
    return term;
}

std::string CycleGiftEntryBase::EventRewardName(const std::string& name) {
    if (Text::Contains(name, "Event_{0}")) {
        const auto event = ZoEventManager::GetCurrentEvent();
        const std::string prefix = event ? event->GetIconPrefix() : "";
        // The placeholder takes what follows the prefix's last underscore: with a prefix
        // "Icon_Beach", "Event_{0}" becomes "Event_Beach". A prefix without an underscore is used
        // whole, and with no event the placeholder is replaced by nothing.
        const size_t cut = prefix.rfind('_');
        return Text::Replace(name, "{0}", cut == std::string::npos ? prefix : prefix.substr(cut + 1));
    }
    return ZoEventManager::AutoChangeEventReward(name);
}

void CycleGiftEntryBase::GiveCardRewards(const std::vector<RewardPackItem>& thisArea,
                                         const std::vector<RewardPackItem>& otherArea,
                                         const std::vector<RewardPackItem>& all, int splitCode,
                                         const std::string& title, Action<> closed, bool sortingLayer) {
    const auto rewards = RewardPackSystem::Instance();
    if (otherArea.empty()) {
        rewards->GiveReward(all, true, ShowUIType::AddFirst, title, false, std::move(closed), sortingLayer);
        return;
    }
    // The split is the number of rewards in the first area, so two there and three in the other
    // give 2. When the first area is empty, the caller's splitCode is passed instead.
    const int split = thisArea.empty() ? splitCode : static_cast<int>(thisArea.size());
    rewards->GiveReward(split, all, true, ShowUIType::AddFirst, title, false, std::move(closed));
}

bool CycleGiftEntryBase::DeliverUnclaimed(const Shared<PremiumCurrencyPackDefinition>& def, CycleEventType type) {
    // False means that nothing was granted.
    if (!def || def->RewardPackList.empty())
        return false;
    CycleGiftActivity* gift = CycleGiftConfig::ActivityOf(type);
    // The grant does not depend on the claim below, so a completed purchase pays out even when its
    // card is no longer the current one.
    RewardPackSystem::Instance()->GiveReward(def->RewardPackList, true, ShowUIType::AddFirst,
                                             RewardTitle(CycleTitleTermOf(gift)));
    // The card that was bought is still the current one unless the window has moved on.
    if (gift) {
        // The index is read before the claim, so that analytics name the card taken rather than
        // the one after it. The bounds check must come before the card is read, since after the
        // last card the index may match none.
        const int index = gift->CurrentIndex();
        if (Lists::HasIndex(gift->Cards(), index) && ToText(gift->Cards()[index].payID) == def->VantelID &&
            gift->ClaimReward(index))
            TrackClaim(type, index);
    }
    return true;
}

// --- Cycle gifts 2 and 3 ---

CycleGiftActivity* CycleGiftConfig::ActivityOf(CycleEventType type) {
    // None gives null, which callers must handle: the index then reads -1 and nothing can be
    // bought.
    switch (type) {
    case CycleEventType::Cycle2: return Activity_CycleGift2::Instance().Get();
    case CycleEventType::Cycle3: return Activity_CycleGift3::Instance().Get();
    case CycleEventType::CycleSpecial: return Activity_CycleGift_Special::Instance().Get();
    default: return nullptr;
    }
}

void CycleGiftConfig::OtherInit() {
    // The flag is set before the value is read, so an empty value also counts as the one attempt;
    // ReInfoOtherCycleGift3 clears it for another.
    if (std::exchange(isOtherInited, true))
        return;
    const std::string value = ZentaSdk::Instance()->GetRemoteConfigString(RemoteKey_CycleGift3);
    if (!value.empty())
        Activity_CycleGift3::Instance()->InitActivity(value);
}

void CycleGiftConfig::ReInfoOtherCycleGift3() {
    // The gift in memory is reset first, then the flag, without which OtherInit would return at
    // once.
    Activity_CycleGift3::Instance()->ReInfo();
    isOtherInited = false;
    OtherInit();
}

int CycleGiftConfig::GetInfoCurrentIndex() const {
    const CycleGiftActivity* gift = ActivityOf(cycleEventType);
    return gift ? gift->CurrentIndex() : -1;
}

bool CycleGiftConfig::CanBuy(int index) const {
    const CycleGiftActivity* gift = ActivityOf(cycleEventType);
    return gift && gift->CanBuy(index);
}

void CycleGiftConfig::SetReward(const std::vector<RewardPackItem>& thisArea,
                                const std::vector<RewardPackItem>& otherArea, const std::vector<RewardPackItem>& all,
                                int index, int splitCode) {
    CycleGiftEntryBase::SetReward(thisArea, otherArea, all, index, splitCode);
    // The kind is stored with the card because TryAutoOpen can set cycleEventType to Cycle2 while
    // a purchase is still open.
    pendingType = cycleEventType;
}

bool CycleGiftConfig::PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>& def) {
    // Reading the flag also clears it, so one kept card pays out once. In the fallback, a SaveID
    // other than "CycleGift3" counts as Cycle2.
    if (!std::exchange(hasPendingCard, false))
        return DeliverUnclaimed(def,
                                def && def->SaveID == "CycleGift3" ? CycleEventType::Cycle3 : CycleEventType::Cycle2);
    // The card is claimed on the kind that was shown when its purchase started, whatever is shown now.
    const CycleEventType type = pendingType;
    CycleGiftActivity* gift = ActivityOf(type);
    GiveCardRewards(rewardList1, rewardList2, allList, pos, RewardTitle(CycleTitleTermOf(gift)),
                    SlideWhenOpen(PanelKey), true);
    // The claim is refused if the card is no longer current; the rewards stay granted, but no
    // event is tracked.
    if (gift && gift->ClaimReward(cardIndex))
        TrackClaim(type, cardIndex);
    // With no rewards, the panel is told directly instead of through the callback passed with the
    // grant.
    if (allList.empty())
        SlideWhenOpen(PanelKey)();
    return true;
}

void CycleGiftConfig::TryAutoOpen() {
    const auto gift = Activity_CycleGift2::Instance();
    if (gift->InitState() != ActivityModuleState::Success || !gift->HasCycleGift())
        return;
    if (!PlayState::InAHomeArea() || PlayState::InAnEventArea() || !ZoEventManager::IsEventLoaded())
        return;
    // Keeps repeated calls from queueing the panel again while it waits.
    if (UIManager::Instance()->HasUIShowDataInWaitList(PanelKey))
        return;
    // The saved date is only read here, unlike in the special gift's TryAutoOpen, which also
    // writes it.
    if (MMUtils::HasKey(SaveId_LastOpenDate) && MMUtils::GetString(SaveId_LastOpenDate) == TodayText())
        return;
    // Set before queueing, so that CanBuy and the current index already answer for this kind.
    cycleEventType = CycleEventType::Cycle2;
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_CycleGift>(CycleEventType::Cycle2));
}

// --- The special cycle gift ---

void CycleGiftSpecialEntry::OtherInit() {
    if (std::exchange(isOtherInited, true))
        return;
    const std::string value = RemoteConfigSystem::GetRemoteConfig_String(RemoteKey_Special);
    if (!value.empty())
        Activity_CycleGift_Special::Instance()->InitActivity(value);
}

void CycleGiftSpecialEntry::ReInfoOtherCycleGift() {
    Activity_CycleGift_Special::Instance()->ReInfo();
    isOtherInited = false;
    OtherInit();
}

int CycleGiftSpecialEntry::GetInfoCurrentIndex() const {
    return Activity_CycleGift_Special::Instance()->CurrentIndex();
}

bool CycleGiftSpecialEntry::CanBuy(int index) const {
    return Activity_CycleGift_Special::Instance()->CanBuy(index);
}

bool CycleGiftSpecialEntry::PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>& def) {
    if (!std::exchange(hasPendingCard, false))
        return DeliverUnclaimed(def, CycleEventType::CycleSpecial);
    // This entry serves a single kind, so no kind has to be kept with the pending card.
    const auto gift = Activity_CycleGift_Special::Instance();
    GiveCardRewards(rewardList1, rewardList2, allList, pos, RewardTitle(gift->TitleTerm()), SlideWhenOpen(PanelKey),
                    true);
    if (gift->ClaimReward(cardIndex))
        TrackClaim(CycleEventType::CycleSpecial, cardIndex);
    if (allList.empty())
        SlideWhenOpen(PanelKey)();
    return true;
}

void CycleGiftSpecialEntry::TryAutoOpen() {
    const auto gift = Activity_CycleGift_Special::Instance();
    // AlbumShows is a callback set from outside; it is tested before the call, and while it is
    // unset the panel never opens by itself.
    if (gift->InitState() != ActivityModuleState::Success || !gift->HasCycleGift() || !PlayState::InAHomeArea() ||
        !AlbumShows || !AlbumShows() || !ZoEventManager::IsEventLoaded())
        return;
    if (MMUtils::HasKey(SaveId_LastOpenDate) && MMUtils::GetString(SaveId_LastOpenDate) == TodayText())
        return;
    // The date is saved when the panel is queued, not when it is shown, so later calls on the same
    // UTC day stop at the check above.
    MMUtils::SetString(SaveId_LastOpenDate, TodayText());
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>(PanelKey, UIShowLayer::Popup));
}

// Registers the need for AlbumShows at start-up. The condition is a lambda, so it can be evaluated
// after the callback has been set.
AT_START_UP(NeededAnswers::Need("album of cycle gifts", [] { return CycleGiftSpecialEntry::AlbumShows != nullptr; }));
