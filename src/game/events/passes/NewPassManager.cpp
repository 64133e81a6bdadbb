/*
 * Connects the running game to the task pass. Info subscribes to game actions and to the pass's
 * state changes, then DownLoadSprite chooses the look: a new start date advances the stored look
 * number, ReadRemoteConfig turns that number into names, and the picture callbacks fill the
 * sprites and flags that IsAvailable tests. Game actions and spending meet in AddToTasks, which
 * copies a task before its count rises and notes the gain under a wallet key that TakeBackSpent
 * later reads. Info does nothing while the pass is closed, so it has to be called again once the
 * pass is open.
 */
#include "game/events/passes/NewPassManager.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/config/Consts.h"
#include "game/economy/catalog/PackAnalytics.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr auto kNewPassOldStore = CampKeys::From::KeyValueStore;
// The wallet's key for what a charge added to a task: this and the task's id.
constexpr const char* kPassSpentKey = "pass/";

Ref<Activity_TaskPass> ManagerTaskPass() {
    return Activity_TaskPass::Instance();
}

} // namespace

// --- Stored values ---

DateTimeOffset NewPassManager::LastStartTime() {
    // A text that does not parse gives MinValue, which equals no real start date, so the first
    // cycle ever seen counts as new and takes look number 0 + 1.
    return DateTimeOffset::TryParse(CampKeys::GetString(Key_LastStartTime, "", kNewPassOldStore))
        .value_or(DateTimeOffset::MinValue());
}

void NewPassManager::SetLastStartTime(DateTimeOffset start) {
    CampKeys::SetString(Key_LastStartTime, start.ToString());
}

int NewPassManager::SkinIndex() {
    return CampKeys::GetInt(Key_LastStartIndex, 0, kNewPassOldStore);
}

void NewPassManager::SetSkinIndex(int index) {
    CampKeys::SetInt(Key_LastStartIndex, index);
}

std::string NewPassManager::LookKey(int eventId, int count) {
    // Without looks the number itself is the key, which also avoids a remainder by zero.
    if (count <= 0)
        return ToText(eventId);
    // The remainder takes the sign of the dividend, so count is added and the remainder taken
    // again to land in 0 .. count - 1. With 4 looks, 5 gives "1", 4 gives "0" and -1 gives "3".
    return ToText(((eventId % count) + count) % count);
}

std::string NewPassManager::PictureUrl(const std::string& name) {
    const std::string base = RemoteConfig::AssetUriBasePath();
    // DownloadTexture takes the empty result as a sign to request nothing. The base is joined to
    // PicturePath as it stands, so it has to end with its own slash.
    if (base.empty() || !base.starts_with("https://"))
        return "";
    return base + PicturePath + name + ".jpg";
}

bool NewPassManager::IsAvailable() const {
    // The background is not waited for; only the banner decides.
    return ManagerTaskPass()->IsOpen() && !isReadError && isDownLoadBannerSprite;
}

// --- Start ---

void NewPassManager::Info() {
    const auto pass = ManagerTaskPass();
    // isInfoed stays false when the pass is closed, so a later call can still do the work.
    if (!pass->IsOpen() || isInfoed)
        return;
    const int payId = pass->ActivityConfig->PayID;
    // A pay id below 1 is replaced: 0 becomes 53, while 7 stays 7.
    packRemoteConfigPriceInfo = {true, payId < 1 ? kFallbackPayID : payId, 0};
    // ReInfo clears isInfoed without unsubscribing, so each handler is removed before it is added;
    // otherwise an action would count twice.
    GameActionHandler::OnAction.Remove(this, &NewPassManager::RegistAction);
    GameActionHandler::OnAction.Add(this, &NewPassManager::RegistAction);
    pass->OnActivityStateChanged.Remove(this, &NewPassManager::OnTaskPassChanged);
    pass->OnActivityStateChanged.Add(this, &NewPassManager::OnTaskPassChanged);
    isInfoed = true;
    DownLoadSprite();
}

void NewPassManager::ReInfo() {
    // The stored start time and look number are left alone, so a second pass through Info in the
    // same cycle arrives at the same look.
    isInfoed = false;
    isAddedTaskCpunt = false;
    needEffectSlotsDic.Clear();
    effectOverSlot.clear();
    isReadError = false;
    isDownLoadBannerSprite = false;
    isDownLoadBgSprite = false;
    BannerSprite = {};
    BgSprite = {};
    nowEventID = 0;
    // The names have to be empty before the next read, because ReadRemoteConfig leaves a name
    // untouched when its field is not a string.
    Banner.clear();
    Bg.clear();
    Tumlin1.clear();
    Tumlin2.clear();
    Title.clear();
    Info();
}

Shared<PremiumCurrencyPackDefinition> NewPassManager::PremiumPackDef() {
    const std::string payId = ToText(packRemoteConfigPriceInfo.payID);
    if (!_premiumPackDef || _premiumPackDef->VantelID != payId)
        _premiumPackDef = MakeShared<PremiumCurrencyPackDefinition>(SaveID_PremiumPackDef, payId, 0.0f);
    return _premiumPackDef;
}

// --- The look ---

// A cycle that begins while the game runs takes the next look at once.
void NewPassManager::OnTaskPassChanged() {
    const auto pass = ManagerTaskPass();
    // An equal start date means that this cycle's look was already chosen, so the pass's other
    // state changes cause no new download.
    if (!pass->IsOpen() || pass->GetCurrentInfo()->StartDate == LastStartTime())
        return;
    // The flags drop before the request, so IsAvailable answers false until the new banner
    // arrives.
    isReadError = false;
    isDownLoadBannerSprite = false;
    isDownLoadBgSprite = false;
    BannerSprite = {};
    BgSprite = {};
    needEffectSlotsDic.Clear();
    DownLoadSprite();
}

void NewPassManager::DownLoadSprite() {
    const auto pass = ManagerTaskPass();
    if (!pass->IsOpen())
        return;
    const Shared<TaskPassInfo> info = pass->GetCurrentInfo();
    // Storing the date together with the raised number makes this happen once a cycle: look 3
    // becomes 4, and further calls with the same start date keep 4.
    if (info->StartDate != LastStartTime()) {
        SetLastStartTime(info->StartDate);
        SetSkinIndex(SkinIndex() + 1);
        SaveSet::Request(0);
    }
    nowEventID = SkinIndex();
    ReadRemoteConfig();
    // All five names are needed; if one is empty, neither picture is requested.
    if (Banner.empty() || Bg.empty() || Tumlin1.empty() || Tumlin2.empty() || Title.empty()) {
        isReadError = true;
        return;
    }
    DownloadTexture(Banner);
    if (pass->IsOpen())
        DownloadTexture(Bg);
}

void NewPassManager::ReadRemoteConfig() {
    const std::string text = ZentaSdk::Instance()->GetRemoteConfigString(RemoteKey_Looks);
    if (text.empty()) {
        // The flag keeps IsAvailable false until ReInfo or the next cycle's OnTaskPassChanged
        // lowers it.
        isReadError = true;
        return;
    }
    const std::optional<Json> looks = Json::TryParse(text);
    if (!looks || !looks->IsObject()) {
        isReadError = true;
        return;
    }
    // The number of entries is the divisor, so the looks are expected under "0", "1" and so on
    // without gaps; a missing key falls back to "0".
    std::string key = LookKey(nowEventID, int(looks->Size()));
    if (!looks->Has(key)) {
        Log::Warning("have no data in activity_list,please add");
        key = "0";
    }
    const Json& look = (*looks)[key];
    if (!look.IsObject()) {
        isReadError = true;
        Log::Warning("find empty event in NewPassManager_ReadRemoteConfig___");
        return;
    }
    const auto take = [&look](const char* field, std::string& into) {
        if (look[field].IsString())
            into = look[field].AsString();
    };
    take("Banner", Banner);
    take("Bg", Bg);
    take("Tumlin1", Tumlin1);
    take("Tumlin2", Tumlin2);
    take("Puzzle_Title", Title);
}

void NewPassManager::DownloadTexture(const std::string& name) {
    const auto manager = DownloadTextureManager::Instance();
    const std::string url = PictureUrl(name);
    if (name.empty() || url.empty() || !manager)
        return;
    // The name travels with the callback, since the names may belong to another look by the time
    // the picture arrives.
    manager->SetSpriteFromFileOrRemote(true, url,
                                       Bind(this, [this, name](Picture picture) { OnTexture(name, picture); }));
}

void NewPassManager::OnTexture(const std::string& name, Picture picture) {
    // A picture that matches neither present name is dropped. The two tests are separate, so one
    // name used for both banner and background fills both.
    if (name == Banner) {
        BannerSprite = picture;
        isDownLoadBannerSprite = true;
    }
    if (name == Bg) {
        BgSprite = picture;
        isDownLoadBgSprite = true;
    }
}

// --- Progress ---

void NewPassManager::RegistAction(GameActionTypeID actionId, Ref<DrawnObject> target) {
    if (!ManagerTaskPass()->IsOpen() || !target || !target->Definition)
        return;
    AddToTasks(actionId, 1);
}

void NewPassManager::RegistSpendAction(GameActionTypeID actionId, int amount) {
    if (amount <= 0 || !ManagerTaskPass()->IsOpen())
        return;
    AddToTasks(actionId, amount);
}

void NewPassManager::TakeBackSpent(const std::string& key, int added) {
    // The prefix is cut off, so "pass/12" takes the count back from task "12"; keys of other
    // counters are ignored.
    if (key.starts_with(kPassSpentKey))
        ManagerTaskPass()->TakeBackTaskFinishCount(key.substr(std::string_view(kPassSpentKey).size()), added);
}

// Every unfinished task of the action's type counts, whatever its target.
void NewPassManager::AddToTasks(GameActionTypeID actionId, int amount) {
    const auto pass = ManagerTaskPass();
    const Shared<TaskPassInfo> info = pass->GetCurrentInfo();
    isAddedTaskCpunt = false;
    // The tasks are gathered first, so that nothing AddTaskFinishCount does to CurrentTasks can
    // disturb the walk.
    std::vector<Shared<TaskInfo>> tasks;
    for (const Shared<TaskInfo>& task : info->CurrentTasks.Values()) {
        if (!task->IsFinish && EnumParse<GameActionTypeID>(task->Type) == actionId)
            tasks.push_back(task);
    }
    for (const Shared<TaskInfo>& task : tasks) {
        // The copy has to be taken before the count rises, or it would already show the new
        // progress.
        AddEffectDic(*task);
        if (pass->AddTaskFinishCount(task->TaskID, amount))
            Currencies::NoteCounted(kPassSpentKey + task->TaskID, amount);
        isAddedTaskCpunt = true;
    }
    // This also fires when an earlier claim is still waiting, not only when this action finished a
    // task.
    if (isAddedTaskCpunt && (info->HasTaskCanClaim() || info->HasPassCanClaim())) {
        OnClaimDue.Raise();
    }
}

void NewPassManager::AddEffectDic(const TaskInfo& task) {
    // The oldest copy wins: a task that goes from 2 to 3 to 5 before the entry is cleared stays
    // recorded at 2.
    if (needEffectSlotsDic.Contains(task.TaskID))
        return;
    // A new object rather than the shared pointer, so later changes to the task do not reach the
    // copy.
    needEffectSlotsDic.Set(task.TaskID, MakeShared<TaskInfo>(task));
}

// --- Purchase ---

void NewPassManager::PaySuccessCallBack(const Shared<PremiumCurrencyPackDefinition>& definition) {
    // The pass is marked as bought before the panel refreshes, so the panel draws the new state.
    ManagerTaskPass()->OnBuyPassComplete();
    ZoAnalyticsHelper::Track_Event_GoldPass(SaveID_PremiumPackDef, AnalyticsPack(definition));
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(Consts::UIPanel_NewPass, panel))
        panel->OnRefresh();
}
