/*
 * Carries account data between the live game and three cloud documents. The block flags go one
 * way, from the document into MMHelper whenever it is parsed. Purchase days are written under date
 * keys, and a restore rebuilds the save file of the actions from the members whose keys read as
 * such dates. Passes come back in two steps: SaveCloudDataToLocal keeps the document, and Sync
 * later hands its passes to the registered hooks. The hooks must therefore be set before Sync,
 * which gives up the kept document even when it finds none.
 */
#include "game/backend/documents/AccountDocuments.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"

namespace {

constexpr const char* kDayKeyFormat = "yyyyMMdd";

// Counts days from the recorded start: with a start on 30 March, day 2 gets the key that ends in
// "0401". User_Property::OnSync turns the key back into a number.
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
    // Both flags have a branch for each outcome, so a document that no longer blocks also lifts a
    // block set earlier.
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
        // "total_payment" and "last_spend" share the document with the days; they do not read as
        // dates and are passed over here.
        const std::optional<DateTime> date = DateTime::TryParseExact(key, kDayKeyFormat);
        if (const auto day = date ? SaveData_UserDayAction::Parse(message.ToString()) : nullptr) {
            // The number is counted from the key against the local start time, whatever the
            // message itself holds.
            day->DayID = (*date - UserDayAction::Record_Start_Time()).Days();
            history.dayActions.push_back(day);
        }
    }
    // Without a readable day the backup's own file of actions stays as it is.
    if (!history.dayActions.empty())
        files.Set(ZoSaveLoad::User_Action_Data, history.Export());
}

void User_Property::SaveCloudDataToLocal() {
    SaveData_UserActions::Initialize();
}

namespace {

constexpr const char* kPassKinds[] = {"normal", "voriv", "noads", "noads_monthly"};

Player_MonthlyCard_V2::Hooks s_passHooks{};

} // namespace

void Player_MonthlyCard_V2::SetHooks(const Hooks& hooks) {
    s_passHooks = hooks;
}

void Player_MonthlyCard_V2::Sync() {
    // Emptied before the checks, so a second call finds no object and returns.
    const Json passes = std::exchange(m_restored, {});
    if (!passes.IsObject() || !s_passHooks.takePass)
        return;
    bool changed = false;
    for (const char* kind : kPassKinds) {
        const std::string stream = DataExtensions::GetString(passes, kind);
        if (stream.empty())
            continue;
        const auto record = MakeShared<SaveData_DailyPass>();
        if (!MMUtils::InitFromStream(record, stream)) {
            DebugSetting::LogError(Concat("The month card document's pass ", kind, " is damaged"));
            // One damaged pass does not keep the kinds after it from being restored.
            continue;
        }
        // The document is sent at the purchase; the backup may know the same pass with days collected since.
        changed |= s_passHooks.takePass(kind, record);
    }
    if (changed)
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

Json Player_MonthlyCard_V2::GetLocalData() {
    // Without a pass there is nothing to send, so that a restore can tell a document of today's name that holds
    // nothing from one that holds passes.
    if (!s_passHooks.available || !s_passHooks.available())
        return {};
    Json document = Json::Object();
    for (const char* kind : kPassKinds) {
        const Shared<SaveData_DailyPass> pass = s_passHooks.heldPass(kind);
        // A kind that is not held is still written, as empty text, which Sync skips.
        document.Set(kind, pass ? MMUtils::GetSaveStream(pass) : "");
    }
    return document;
}
