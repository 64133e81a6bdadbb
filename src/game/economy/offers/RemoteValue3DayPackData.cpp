/*
 * Runs a paid pack whose goods are claimed in three parts over the days after the purchase.
 * `InitPack` restores the stored record and takes the sale from the remote configuration when
 * nothing is paid or the claim period has passed, so a running purchase keeps its own items.
 * `PaySuccess` marks the purchase on the instance that `PushPackSystem` holds, and the
 * `TryReceive` methods then test and set one flag per day. Window, purchase and flags share one
 * record without field names, so reads and writes must keep the same order.
 */
#include "game/economy/offers/RemoteValue3DayPackData.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// "name,count" strings with a whole count of at least 1; the name follows the season.
std::vector<GiftReward> DayRewards(const Json& list) {
    // Each entry is judged alone, so one that does not fit is left out and the rest stay: "wood,
    // 3" gives a count of 3, while "wood", "wood,0" and "a,b,3" give nothing.
    std::vector<GiftReward> rewards;
    for (const Json& entry : list.Items()) {
        const auto parts = Text::Split(entry.ToString(), ',');
        if (parts.size() != 2)
            continue;
        const auto count = Parse::Int(Text::Trim(parts[1]));
        const std::string name = Text::Trim(parts[0]);
        if (count && *count >= 1 && !name.empty())
            rewards.push_back({UIGlobal::TryGetSeasonItemNowPrefab(name), *count});
    }
    return rewards;
}

TimeStamp Stamp(const std::string& text) {
    return TimeStamp(ServerUtils::ToServerUTCTime(text));
}

// The number of items takes one byte, so a day can hold at most 255 of them.
void WriteDay(ZoBinaryWriter& writer, const std::vector<GiftReward>& items) {
    writer.Write(static_cast<uint8_t>(items.size()));
    for (const GiftReward& reward : items) {
        writer.Write(reward.name);
        writer.Write(reward.num);
    }
}

// Builds the list apart and returns it whole, so a read that throws leaves the caller's day as it
// was.
std::vector<GiftReward> ReadDay(ZoBinaryReader& reader) {
    std::vector<GiftReward> items;
    for (int left = reader.Read<uint8_t>(); left > 0; --left) {
        GiftReward reward;
        reward.name = reader.Read<std::string>();
        reward.num = reader.Read<int>();
        items.push_back(std::move(reward));
    }
    return items;
}

} // namespace

// --- The base ---

TimeStamp RemoteBasePackData::CorrectedNow() {
    return TimeStamp(ZoServices::GetTimerService()->UtcNow());
}

// Changes the fields in memory only; `PaySuccess` stores them afterwards. `PayDate` is what days 2
// and 3 and the longer end in `ShowEnd` are counted from.
bool RemoteBasePackData::OnPaySuccess() {
    // A payment that the store completes after the window still pays: the days follow from the purchase.
    PayDate = CorrectedNow();
    IsPay = true;
    return true;
}

void RemoteBasePackData::ReadStream(ZoBinaryReader& reader) {
    try {
        Format = reader.Read<uint8_t>();
        StartDate = TimeStamp(reader.Read<uint64_t>());
        EndDate = TimeStamp(reader.Read<uint64_t>());
        PayID = reader.Read<int>();
        Price = reader.Read<std::string>();
        // Format 1 ends after the price, format 2 adds the purchase time and format 3 the paid
        // mark. Reading a field that an older record lacks would take bytes from the day lists
        // that follow.
        if (Format >= 2)
            PayDate = TimeStamp(reader.Read<uint64_t>());
        if (Format >= 3)
            IsPay = reader.Read<bool>();
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteBasePackData ReadStream error!", failure);
    }
}

void RemoteBasePackData::WriteStream(ZoBinaryWriter& writer) {
    try {
        // Both purchase fields are written whatever `Format` says, so it must be 3 here, or the
        // next read would skip one or both and misplace all that follows.
        writer.Write(Format);
        writer.Write(StartDate.GetTime());
        writer.Write(EndDate.GetTime());
        writer.Write(PayID);
        writer.Write(Price);
        writer.Write(PayDate.GetTime());
        writer.Write(IsPay);
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteBasePackData WriteStream error!", failure);
    }
}

// --- The 3-day pack ---

void RemoteValue3DayPackData::ReadStream(ZoBinaryReader& reader) {
    RemoteBasePackData::ReadStream(reader);
    try {
        items1 = ReadDay(reader);
        items2 = ReadDay(reader);
        items3 = ReadDay(reader);
        receive1 = reader.Read<bool>();
        receive2 = reader.Read<bool>();
        receive3 = reader.Read<bool>();
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteValue3DayPackData ReadStream error!", failure);
    }
    // The record may have come in an older format, but the next write uses the newest layout, so
    // the number has to be raised to match.
    Format = 3;
}

void RemoteValue3DayPackData::WriteStream(ZoBinaryWriter& writer) {
    RemoteBasePackData::WriteStream(writer);
    try {
        WriteDay(writer, items1);
        WriteDay(writer, items2);
        WriteDay(writer, items3);
        writer.Write(Receive1());
        writer.Write(Receive2());
        writer.Write(Receive3());
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteValue3DayPackData WriteStream error!", failure);
    }
}

void RemoteValue3DayPackData::Save() {
    // The object is serialised as it stands at this moment, so a field must be changed before the
    // call to be kept.
    CampKeys::SetString(MMKV_STREAM_KEYNAME, MMUtils::GetSaveStream(*this));
    SaveSet::Request(0);
}

void RemoteValue3DayPackData::InitPack() {
    const std::string stored = CampKeys::GetString(MMKV_STREAM_KEYNAME, "", CampKeys::From::KeyValueStore);
    if (!stored.empty())
        MMUtils::InitFromStream(*this, stored);
    // With nothing stored the pack is unpaid, so this branch also serves the first run. The claims
    // and the paid mark are cleared even when the configuration turns out empty or unreadable.
    if (IsUpdateTime()) {
        UpdateRemoteConfig();
        receive1 = receive2 = receive3 = IsPay = false;
        PayDate = TimeStamp::TimeZero();
    }
    // Built last, because the record or the configuration may have changed `PayID` and `Price`. A
    // price that is not a number becomes 0.
    superPackItem =
        MakeShared<PremiumCurrencyPackDefinition>(MMKV_STREAM_KEYNAME, ToText(PayID), Parse::Float(Price).value_or(0));
}

TimeStamp RemoteValue3DayPackData::ShowEnd() const {
    uint64_t end = EndDate.GetTime();
    // An unfinished purchase stays on show for three days (259200 seconds) from the payment, if
    // that is later than the window's end. With an end at 1000000 and a payment at 900000, the
    // result is 1159200. Once all three days are claimed, the window's own end counts again.
    if (IsPay && !AllReceived())
        end = std::max<uint64_t>(end, PayDate.GetTime() + Pay_End_Interval);
    return TimeStamp(end);
}

DateTime RemoteValue3DayPackData::GetShowEndTime() const {
    return DateTime::FromUnixTimeSeconds(static_cast<int64_t>(ShowEnd().GetTime()));
}

// Both bounds are exclusive, and the end is the one that a purchase may have moved.
bool RemoteValue3DayPackData::IsShowTime() const {
    const uint64_t now = CorrectedNow().GetTime();
    return now > StartDate.GetTime() && now < ShowEnd().GetTime();
}

// While this is false, `InitPack` leaves the purchase alone. Past the end it becomes true, and the
// next `InitPack` drops the purchase along with any day not yet claimed.
bool RemoteValue3DayPackData::IsUpdateTime() const {
    return !IsPay || CorrectedNow().GetTime() > ShowEnd().GetTime();
}

int RemoteValue3DayPackData::DaysSincePay() const {
    return PayDate.DaysToNow();
}

bool RemoteValue3DayPackData::IsCanReceive1() const {
    return IsPay && !Receive1();
}

// Needs a day count of at least 1, and day 3 one of at least 2. The days do not depend on each
// other: day 3 can be claimed while day 2 is still open.
bool RemoteValue3DayPackData::IsCanReceive2() const {
    return IsPay && !Receive2() && DaysSincePay() > 0;
}

bool RemoteValue3DayPackData::IsCanReceive3() const {
    return IsPay && !Receive3() && DaysSincePay() > 1;
}

bool RemoteValue3DayPackData::IsCanReceive() const {
    return IsCanReceive1() || IsCanReceive2() || IsCanReceive3();
}

// `flag` must be one of this object's own receive fields, since `Save` serialises the object and
// not the argument. An empty day returns false with its flag untouched.
bool RemoteValue3DayPackData::Receive(bool& flag, const std::vector<GiftReward>& items) {
    if (items.empty())
        return false;
    // The mark is set and put into the record before the goods are given, so the save that carries
    // the goods carries the mark too.
    flag = true;
    Save();
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(
        0, items, ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects"), "", "", UIShowLayer::PopupNear));
    // The save that `Save` asked for, at the end of the frame, holds the mark, the goods and every count that they
    // raise; a write of its own here would reach the disk before the counts.
    UIGlobal::GiveReward_WithTip("", items, EnumEconEarnType::BILLING, false, false);
    return true;
}

// The test runs first and stops the claim, so a second call after a successful one gives nothing.
bool RemoteValue3DayPackData::TryReceive1() {
    return IsCanReceive1() && Receive(receive1, items1);
}

bool RemoteValue3DayPackData::TryReceive2() {
    return IsCanReceive2() && Receive(receive2, items2);
}

bool RemoteValue3DayPackData::TryReceive3() {
    return IsCanReceive3() && Receive(receive3, items3);
}

void RemoteValue3DayPackData::UpdateRemoteConfig() {
    UpdateRemoteConfig(RemoteConfig::TryGet_SuperThreeDayPackJson());
}

void RemoteValue3DayPackData::UpdateRemoteConfig(const std::string& text) {
    // No text means no change: the window, price and items that the record brought stay in use.
    if (text.empty())
        return;
    try {
        const Json config = Json::Parse(text);
        // A plan is laid over the top level: a window, product or price that it leaves out keeps
        // the value applied before, but the three day lists are replaced each time.
        const auto apply = [this](const Json& window) {
            if (window.Has("startDate"))
                StartDate = Stamp(window["startDate"].ToString());
            if (window.Has("endDate"))
                EndDate = Stamp(window["endDate"].ToString());
            if (window.Has("payID"))
                PayID = Parse::Int(Text::Trim(window["payID"].ToString())).value_or(0);
            if (window.Has("price"))
                Price = window["price"].ToString();
            items1 = DayRewards(window["items1"]);
            items2 = DayRewards(window["items2"]);
            items3 = DayRewards(window["items3"]);
        };
        apply(config);
        const uint64_t now = CorrectedNow().GetTime();
        // The top level wins while its window is open; the plans are looked at only outside it.
        if (now > StartDate.GetTime() && now < EndDate.GetTime())
            return;
        for (const Json& plan : config["plans"].Items()) {
            if (!plan.Has("startDate") || !plan.Has("endDate"))
                throw Error("a plan without its window");
            const uint64_t start = Stamp(plan["startDate"].ToString()).GetTime();
            const uint64_t end = Stamp(plan["endDate"].ToString()).GetTime();
            // The loop goes on after a match, so of several open plans the last one applied
            // decides.
            if (now > start && now < end)
                apply(plan);
        }
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteValue3DayPackData UpdateRemoteConfig error!", failure);
    }
}

// `InitPack` builds the product under this same key, which ties a store purchase back to this
// pack.
bool RemoteValue3DayPackData::IsSuperThreeDayPack(const Shared<PremiumCurrencyPackDefinition>& pack) {
    return pack && pack->SaveID == MMKV_STREAM_KEYNAME;
}

// The fields are set before the listeners of `OnPaid` run, so these already see the pack as paid.
// If one throws, the result is false but the paid mark stays.
bool RemoteValue3DayPackData::OnPaySuccess() {
    try {
        const bool paid = RemoteBasePackData::OnPaySuccess();
        if (paid)
            OnPaid.Raise();
        return paid;
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("RemoteValue3DayPackData PaySuccess error !", failure);
        return false;
    }
}

bool RemoteValue3DayPackData::PaySuccess(const Shared<PremiumCurrencyPackDefinition>& pack) {
    const auto system = PushPackSystem::Instance();
    // A payment can complete before anything has created the pack, so it is created and restored
    // here first. `pack` must not be null, as the event below reads it.
    if (!system->SuperThreeDayPack) {
        system->SuperThreeDayPack = MakeShared<RemoteValue3DayPackData>();
        system->SuperThreeDayPack->InitPack();
    }
    const auto live = system->SuperThreeDayPack;
    const bool paid = live->OnPaySuccess();
    // Runs whatever the result was, so a purchase marked before a listener failed still reaches
    // the record.
    live->Save();
    ZoAnalyticsHelper::CustomSendEvent(
        "super3day_pay", {{"label", pack->SaveID}, {"payId", pack->VantelID}, {"price", ToText(pack->Cost)}});
    return paid;
}
