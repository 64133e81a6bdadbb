/*
 * Turns the live state of the message queue and the gift systems into Json objects for a driving
 * script. Both public functions fetch the game's singletons, read their fields and accessors, and
 * return one object with fixed keys, keeping nothing between calls. A part that may be absent
 * keeps its key and holds a default Json, so a script can tell "none" from a wrong path. The cycle
 * gifts go through one shared helper, which gives them the same shape.
 */
#include "GameState.h"

#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/persistence/service/CampKeys.h"

namespace {
// The newcomer gift reads its purchases only when it is first offered: the store tells them before.
constexpr const char* kNewcomerBoughtKey = "NewComerGift_bounhtCount";
} // namespace

Json DescribeInAppMessages() {
    const auto system = InAppMessageSystem::Instance();
    const auto describe = [](const Shared<Oxa::InAppMessage::InAppMessagePackData>& pack) -> Json {
        // No current pack is a normal state: "current" then stays in the result with an empty
        // value.
        if (!pack)
            return Json();
        return Json::Object({{"id", pack->id},
                             {"type", EnumName(pack->packType)},
                             {"shown", pack->HasShow()},
                             {"life_time", pack->lifeTime}});
    };
    Json waiting = Json::Array();
    // Both the list and its entries may be null. A null list gives an empty array, while a null
    // entry still takes its place, so positions match the queue: three entries with a null second
    // one give three elements.
    if (system->PackDataWaitList)
        for (const auto& pack : *system->PackDataWaitList)
            waiting.Push(pack ? Json(pack->id) : Json());
    // "ready" is reported beside the queue and does not gate it: before initialisation succeeds,
    // the packs are still described as they stand.
    return Json::Object({{"ready", system->IsInitSuccess()},
                         {"current", describe(system->CurrentPackData)},
                         {"waiting", waiting},
                         {"push_packs_bought", Json(system->buySaveIDList)}});
}

namespace {

// The caller dereferences each activity's instance without a test, so all of them must exist by
// the time the gifts are described.
Json DescribeCycleGift(const CycleGiftActivity& gift) {
    // The end is converted to UTC before it is formatted, so the text does not depend on the
    // offset that the date carries.
    return Json::Object({{"state", EnumName(gift.InitState())},
                         {"open", gift.HasCycleGift()},
                         {"index", gift.CurrentIndex()},
                         {"cards", static_cast<int>(gift.Cards().size())},
                         {"end", gift.EndDate().UtcDateTime().ToString("s")}});
}

} // namespace

Json DescribeGifts() {
    const auto pot = SavingPotManager::Instance();
    const auto freshman = FreshmanRewardSystem::Instance();
    // Taken before the sign-in fields are read further down, so whatever this call changes in them
    // shows in the result.
    const bool isNew = freshman->IsFreshman();
    const auto box = MysteryBoxManager::Instance();
    // "pending" is only the number of rewards held back, not what they are.
    const Json lucky = Json::Object({{"open", box->IsValid()},
                                     {"tickets", box->GetTicketAmount()},
                                     {"free_draw", box->GetFreeDrawState()},
                                     {"ad_watched", box->HasWatchADThisTime()},
                                     {"since_special", box->GetAccumulateTimes()},
                                     {"draws_today", box->GetDrawTimes()},
                                     {"pending", static_cast<int>(box->GetTempSaveReward().size())}});
    const Json cycle = Json::Object({{"two", DescribeCycleGift(*Activity_CycleGift2::Instance())},
                                     {"three", DescribeCycleGift(*Activity_CycleGift3::Instance())},
                                     {"special", DescribeCycleGift(*Activity_CycleGift_Special::Instance())},
                                     {"shown", EnumName(CycleGiftConfig::Instance()->cycleEventType)}});
    Json monthCard;
    // "left" and "collected" are read separately, not worked out from "days", so a disagreement
    // between them stays visible.
    if (const auto pass = DailyPass::Instance())
        monthCard = Json::Object({{"gems_per_day", pass->GemsPerDay},
                                  {"days", pass->TotalDaysStartedWith},
                                  {"collected", pass->DaysCollected},
                                  {"left", pass->DaysLeftToCollect},
                                  {"missed", pass->DaysMissed()},
                                  {"collected_today", pass->CollectedToday()}});
    const auto payments = CumulativePaymentManager::Instance();
    const auto payDays = CumulativeByDayManager::Instance();
    const Json spending = Json::Object({{"points", payments->curPayNum()}, {"pay_days", payDays->curPayDay()}});
    // The pack that pays on three days: bought, and which of its days' gifts were taken.
    Json threeDay;
    // Index 0 of "received" is the first day's gift and index 2 the third's.
    if (const auto pack = PushPackSystem::Instance()->SuperThreeDayPack)
        threeDay = Json::Object({{"bought", pack->IsPayInDate()},
                                 {"received", Json::Array({pack->Receive1(), pack->Receive2(), pack->Receive3()})},
                                 {"can_receive", pack->IsCanReceive()}});
    const auto newcomer = NewComerGiftManager::Instance();
    // "bought" for the newcomer gift comes from the stored count, not from its manager: a missing
    // key reads as 0 and gives false, a count of 2 gives true. "energy_seconds" is the total of
    // the infinite energy timer, whatever granted it.
    return Json::Object(
        {{"lucky_draw", lucky},
         {"month_card", monthCard},
         {"payments", spending},
         {"cycle", cycle},
         {"freshman", Json::Object({{"new", isNew},
                                    {"days", freshman->_signInDays},
                                    {"signed_in_today", freshman->IsSignInToday()},
                                    {"energy_days", freshman->_collectEnergyDays},
                                    {"energy_seconds", TumlinInfinityEnergy::Instance()->GetInfinityTotalSecond()}})},
         {"three_day", threeDay},
         {"newcomer",
          Json::Object({{"opened", newcomer->HasOpend()},
                        {"bought", CampKeys::GetInt(kNewcomerBoughtKey, 0, CampKeys::From::KeyValueStore) > 0}})},
         {"pot", Json::Object({{"open", pot->IsOpenSavingPot()},
                               {"value", pot->GetPotValue(PotType::Gems)},
                               {"exact", pot->gemsPotValue},
                               {"bought", pot->GemsBuy()},
                               {"full_shown", pot->autoShowPopup}})}});
}
