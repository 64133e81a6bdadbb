#include "game/backend/documents/AccountDocuments.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeStamp.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"

namespace {

constexpr const char* kDayKeyFormat = "yyyyMMdd";

std::string DayKey(int dayId) {
    return UserDayAction::Record_Start_Time().AddDays(dayId).ToString(kDayKeyFormat);
}

} // namespace

void Black_Board::CheckBlackBoard() {
    if (RestoreUtils::IsConnecting())
        Instance()->Request();
}

bool Black_Board::UnBlock_EventPoint() {
    const Json& document = Instance()->m_cloudData;
    return document["unblock_event_point"].AsBool();
}

void Black_Board::ParseCloudData(const std::string& json) {
    ServerMessage::ParseCloudData(json);
    if (m_cloudData["block"].AsInt() == 1)
        MMHelper::BlockedAccount();
    else
        MMHelper::UnBlockedAccount();
    if (m_cloudData["block_local"].AsBool())
        MMHelper::BlockedLocalAccount();
    else
        MMHelper::UnBlockedLocalAccount();
}

void User_Property::SendDayData(const UserDayAction& day) {
    Instance()->SendUpdate("day", Json::Object({{DayKey(day.dayID), day.GetSaveDataObject()->GetMessage()}}));
}

Json User_Property::GetLocalData() {
    Json document = Json::Object({{"total_payment", UserDayAction::CalcTotalPurchase()}});
    if (const std::optional<TimeStamp> lastSpend = InnerMetrics::MostRecentSpend())
        document.Set("last_spend", ToText(lastSpend->GetTime()));
    for (const auto& day : UserDayAction::GetSaveObjList())
        document.Set(DayKey(day->DayID), day->GetMessage());
    return document;
}

void User_Property::OnSync(SyncFiles& files) const {
    SaveData_UserActions history;
    for (const auto& [key, message] : m_cloudData.Members()) {
        const std::optional<DateTime> date = DateTime::TryParseExact(key, kDayKeyFormat);
        if (const auto day = date ? SaveData_UserDayAction::Parse(message.ToString()) : nullptr) {
            day->DayID = (*date - UserDayAction::Record_Start_Time()).Days();
            history.dayActions.push_back(day);
        }
    }
    if (!history.dayActions.empty())
        files.Set(ZoSaveLoad::User_Action_Data, history.Export());
}

void User_Property::SaveCloudDataToLocal() {
    SaveData_UserActions::Initialize();
}

namespace {

using PassHolder = Shared<DailyPass_V2> DailyPassV2Manager::*;

struct PassEntry {
    const char* name;
    PassHolder holder;
};

constexpr PassEntry kPassEntries[] = {
    {"normal", &DailyPassV2Manager::dailyPass_v2_Normal},
    {"voriv", &DailyPassV2Manager::dailyPass_v2_Voriv},
    {"noads", &DailyPassV2Manager::dailyPass_v2_NoAds},
    {"noads_monthly", &DailyPassV2Manager::dailyPass_v2_NoAds_Monthly},
};

} // namespace

void Player_MonthlyCard_V2::Sync() {
    const Json passes = std::exchange(m_restored, {});
    if (!passes.IsObject())
        return;
    const Ref<DailyPassV2Manager> holder = DailyPassV2Manager::Instance();
    bool changed = false;
    for (const PassEntry& entry : kPassEntries) {
        const std::string stream = DataExtensions::GetString(passes, entry.name);
        if (stream.empty())
            continue;
        const auto record = MakeShared<SaveData_DailyPass>();
        if (!MMUtils::InitFromStream(record, stream)) {
            DebugSetting::LogError(Concat("The month card document's pass ", entry.name, " is damaged"));
            continue;
        }
        Shared<DailyPass_V2>& held = (*holder).*entry.holder;
        // The document is sent at the purchase; the backup may know the same pass with days collected since.
        if (held && held->CreationTime >= record->CreationTime)
            continue;
        if (const auto pass = DailyPass_V2::InitFromSaveData(record)) {
            held = pass;
            changed = true;
        }
    }
    if (changed)
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

Json Player_MonthlyCard_V2::GetLocalData() {
    const Ref<DailyPassV2Manager> holder = DailyPassV2Manager::Instance();
    const auto stream = [](const Shared<DailyPass_V2>& pass) {
        return pass ? MMUtils::GetSaveStream(pass->GetSaveDataObject()) : "";
    };
    // Without a pass there is nothing to send, so that a restore can tell a document of today's name that holds
    // nothing from one that holds passes.
    if (!DailyPassV2Manager::IsAvailable())
        return {};
    Json document = Json::Object();
    for (const PassEntry& entry : kPassEntries)
        document.Set(entry.name, stream((*holder).*entry.holder));
    return document;
}
