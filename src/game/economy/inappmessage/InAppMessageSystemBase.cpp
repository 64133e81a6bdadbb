/*
 * Turns in-app message JSON into packs and runs them through a waiting list into the single
 * current pack. Message text is parsed into a pack whose action string picks its kind; event
 * messages go straight to listeners, while the others are checked, queued and saved.
 * TryRefreshCurrentPackData, run once a second and again after a showing or a clean-up, drops a
 * finished current pack, promotes the oldest waiting one and tries to show it. Panels report back
 * with the pack's id, and most of those calls do nothing until OnReady has loaded the stored
 * queue.
 */
#include "game/economy/inappmessage/InAppMessageSystemBase.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/promotion/Activity_CrossPromotion.h"

namespace Oxa::InAppMessage {

namespace {

constexpr float kMessageDelaySeconds = 0.002f;

using Type = InAppMessagePackType;

// The clock for both setting and checking ShowEndDate. The two must stay on the same clock, or
// life times would stretch or shrink by the difference.
DateTimeOffset SdkNow() {
    return Oxa::TimerSystem::ServerUtcNow();
}

// The kinds that the action's host selects and that ParseSpecialPiece reads; the pieces of other
// kinds go through ParseGenericPiece.
bool IsSpecialKind(Type type) {
    return type == Type::CrossPromotion || type == Type::CycleGift || type == Type::Event;
}

// "key=value" with the value after the first "="; none without an "=".
std::optional<std::pair<std::string, std::string>> SplitPiece(const std::string& piece) {
    // Only the first "=" splits, so "a=b=c" gives the key "a" and the value "b=c".
    const size_t equals = piece.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return std::pair{piece.substr(0, equals), piece.substr(equals + 1)};
}

// Matching is exact and case-sensitive. No word leads to a special kind, so a "type=" piece cannot
// move a generic action over to the special parser.
std::optional<Type> TypeOfWord(const std::string& word) {
    if (word == "gem" || word == "gems")
        return Type::Gems;
    if (word == "coin" || word == "coins" || word == "gold")
        return Type::Coins;
    if (word == "iap")
        return Type::Pay;
    if (word == "ad")
        return Type::AD;
    if (word == "free")
        return Type::Free;
    if (word == "ui")
        return Type::UI;
    if (word == "remote_config")
        return Type::remote_config;
    return std::nullopt;
}

// Reads "name:count" parts separated by commas: "gems:5,coins:10" gives two rewards. A part
// without exactly one ":" is skipped, and a count that is not a number becomes 0.
RewardPackContainer ParseRewards(const std::string& value) {
    RewardPackContainer container("inappmessage", "");
    for (const std::string& part : Text::Split(value, ',')) {
        const auto halves = Text::Split(part, ':');
        if (halves.size() == 2)
            container.AddReward(RewardPack(halves[0], Parse::Int(halves[1]).value_or(0)));
    }
    // Names starting with "group_" are replaced by a reward drawn from the remote config. The draw
    // happens once, while parsing, so the pack carries the result and not the group. When the draw
    // gives nothing, the group name stays.
    for (auto reward = container.Rewards.rbegin(); reward != container.Rewards.rend(); ++reward) {
        if (!reward->Name.starts_with("group_"))
            continue;
        const std::string pick = RemoteConfig::TryGetGroupRewardRandom(reward->Name);
        if (!pick.empty())
            reward->Name = pick;
    }
    return container;
}

// Applies one "key=value" piece to the pack. A known key with an empty value still counts as
// matched, so it never reaches SetParseExtraParameter. For most keys an empty value keeps the
// field as it was, but "type=", "lt=", "rewards=" and "payid=" overwrite it even then.
void ParseGenericPiece(InAppMessageQueue& queue, InAppMessagePackData& pack, const std::string& piece) {
    // Gives the text after the prefix, or nullopt when the piece starts otherwise: for "num=25",
    // value("num=") is "25" and value("type=") is nullopt. An empty string therefore means that
    // the key is there without a value.
    const auto value = [&piece](const char* key) -> std::optional<std::string> {
        const std::string_view prefix(key);
        if (!piece.starts_with(prefix))
            return std::nullopt;
        return piece.substr(prefix.size());
    };
    if (const auto word = value("type=")) {
        pack.packType = TypeOfWord(*word).value_or(Type::None);
    } else if (const auto num = value("num=")) {
        if (!num->empty())
            pack.costNum = Parse::Int(*num).value_or(0);
    } else if (const auto discount = value("discount=")) {
        // Only a factor above 1 is taken; "discount=1", "discount=0.5" or unreadable text leaves
        // the pack's discount unchanged.
        if (!discount->empty())
            if (const auto factor = Parse::Float(*discount); factor && *factor > 1)
                pack.discount = *factor;
    } else if (const auto lifeTime = value("lt=")) {
        pack.lifeTime = Parse::Int(*lifeTime).value_or(0);
    } else if (const auto rewards = value("rewards=")) {
        pack.RewardsContainer = ParseRewards(*rewards);
    } else if (const auto area = value("area=")) {
        if (!area->empty())
            pack.packArea = *area;
    } else if (const auto payId = value("payid=")) {
        pack.payID = *payId;
    } else if (const auto flag = value("flag=")) {
        if (!flag->empty())
            pack.flagType = *flag;
    } else if (const auto sort = value("sort=")) {
        if (!sort->empty())
            pack.sort = Parse::Int(*sort).value_or(0);
    } else if (const auto ui = value("uiname=")) {
        if (!ui->empty())
            pack.uiType = *ui;
    } else if (const auto configKey = value("config_key=")) {
        if (!configKey->empty())
            pack.remoteConfigKey = *configKey;
    } else if (const auto item = value("itemid=")) {
        if (!item->empty())
            pack.itemid = *item;
    } else {
        queue.SetParseExtraParameter(piece, pack);
    }
}

// Applies one piece to a pack whose kind came from the host. Pieces without "=" and keys that the
// kind does not know are ignored.
void ParseSpecialPiece(InAppMessagePackData& pack, const std::string& piece) {
    const auto split = SplitPiece(piece);
    if (!split)
        return;
    const auto& [key, value] = *split;
    switch (pack.packType) {
    case Type::CrossPromotion:
        if ((key == "package" || key == "pkg") && !value.empty())
            pack.crossPromotion_packageID = value;
        break;
    case Type::CycleGift:
        if ((key == "remote_key" || key == "remote_config_key" || key == "config_key") && !value.empty()) {
            pack.cycleGift_RemoteConfigKey = value;
            // The config text is fetched now and kept in the pack, because TryAddToPackDataList
            // refuses a cycle gift whose config is still empty.
            const std::string config = RemoteConfig::TryGetRemoteConfig(value);
            if (!config.empty())
                pack.cycleGift_RemoteConfig = config;
        } else if (key == "display_name") {
            pack.cycleGift_displayName = value;
        }
        break;
    case Type::Event:
        if (key.empty() || value.empty())
            break;
        // A repeated key throws, and ParseActionStr catches it and sets the whole action to None,
        // so listeners never get a half-read event.
        if (pack.eventKeyValueDict->ContainsKey(key))
            throw Error("The event message repeats the key " + key);
        pack.eventKeyValueDict->Add(key, value);
        if (key == "type")
            pack.eventTypeStr = value;
        break;
    default: break;
    }
}

} // namespace

// Storage goes through these virtual methods and the virtual key names, so a derived queue can
// change where or under which name its state is kept.
void InAppMessageQueue::SaveData_CurrentPack(const std::string& dataStr) {
    SaveUtils::SetString(SaveKey_CurrentPack(), dataStr);
}

std::string InAppMessageQueue::LoadData_CurrentPack() {
    return SaveUtils::GetString(SaveKey_CurrentPack());
}

void InAppMessageQueue::DeleteData_CurrentPack() {
    SaveUtils::DeleteKey(SaveKey_CurrentPack());
}

void InAppMessageQueue::SaveData_PackWaitList(const std::string& dataStr) {
    SaveUtils::SetString(SaveKey_PackWaitList(), dataStr);
}

std::string InAppMessageQueue::LoadData_PackWaitList() {
    return SaveUtils::GetString(SaveKey_PackWaitList());
}

void InAppMessageQueue::DeleteData_PackWaitList() {
    SaveUtils::DeleteKey(SaveKey_PackWaitList());
}

// OnReady compares stored end dates with the server time, so it is handed to the timer system
// instead of being called directly.
void InAppMessageQueue::InitSystem() {
    Oxa::TimerSystem::TryExcuteWithServerUtc(Bind(this, &InAppMessageQueue::OnReady));
}

void InAppMessageQueue::OnReady() {
    // Loading has to come before any message is read: both loaders reset their member first, so
    // packs queued earlier would be lost.
    Internal_LoadCurrentPackData();
    Internal_LoadPackDataList();
    // A repeated InitSystem reloads the queue but must not subscribe again, or each message and
    // each second would be handled twice.
    if (!std::exchange(hasAddListener, true)) {
        ZentaSdkListener::OnInAppMessageDisplayed.Add(this, &InAppMessageQueue::OnMessage);
        Oxa::TimerSystem::Instance()->OnLateUpdatePerSecond.Add(this, &InAppMessageQueue::TryRefreshCurrentPackData);
    }
    // Set before the waiting messages are read, since an event listener called from there may use
    // methods that return early while this is false.
    isInitSuccess = true;
    ReadWaitingMessages([this](const std::string& json) { ParsePackData(json); });
}

void InAppMessageQueue::OnMessage(const std::string& json) {
    // The parsing runs from a timer, after this callback has returned. The text is captured by
    // value because the reference is only good during the call.
    Oxa::TimerSystem::Instance()->AddTimer(kMessageDelaySeconds, Bind(this, [this, json] { ParsePackData(json); }));
}

// An event message that finds no listener for its type is dropped, not kept. To hear events among
// the messages read in OnReady, a listener has to be registered before that.
void InAppMessageQueue::Register(const std::string& type, EventCallback action) {
    AddEventListener(EventDict, type, action);
}

void InAppMessageQueue::UnRegister(const std::string& type, EventCallback action) {
    RemoveEventListener(EventDict, type, action);
}

void InAppMessageQueue::RemoveAllRegister(const std::string& type) {
    EventDict.Remove(type);
}

// Fields are copied as text, and an image address that fails the check is left out while the rest
// of the pack is kept. The remote config key is not followed here; ParsePackData does that
// afterwards.
Shared<InAppMessagePackData> InAppMessageQueue::ParseJsonToPackData(const std::string& json) {
    const std::optional<Json> message = Json::TryParse(json);
    if (!message || !message->IsObject())
        return {};
    auto pack = MakeShared<InAppMessagePackData>();
    pack->id = (*message)["id"].ToString();
    pack->catalog = (*message)["catalog"].ToString();
    pack->titleStr = (*message)["title"].ToString();
    pack->bodyStr = (*message)["body"].ToString();
    if (const std::string image = (*message)["image"].ToString(); IsSecureImageAddress(image))
        pack->imageStr = image;
    if (message->Has("action"))
        ParseActionStr(*pack, (*message)["action"].ToString());
    return pack;
}

void InAppMessageQueue::ParseActionStr(InAppMessagePackData& packData, const std::string& actionParams) {
    packData.packType = Type::None;
    if (actionParams.empty())
        return;
    packData.actionStr = actionParams;
    try {
        const size_t scheme = actionParams.find("://");
        if (scheme == std::string::npos)
            throw Error("An action needs a scheme: " + actionParams);
        const size_t hostStart = scheme + 3;
        const size_t question = actionParams.find('?', hostStart);
        const std::string host = actionParams.substr(hostStart, question - hostStart);
        if (host == "crosspromotion" || host == "cross_promotion") {
            packData.packType = Type::CrossPromotion;
        } else if (host == "cyclegift" || host == "cycle_gift") {
            packData.packType = Type::CycleGift;
        } else if (host == "event") {
            packData.packType = Type::Event;
            // The map has to exist before the pieces are read, as ParseSpecialPiece adds to it. An
            // event without a query keeps an empty map.
            packData.eventKeyValueDict = InAppEventMap();
        }
        if (question == std::string::npos)
            return;
        for (const std::string& piece : Text::Split(actionParams.substr(question + 1), '&')) {
            if (piece.empty())
                continue;
            if (IsSpecialKind(packData.packType))
                ParseSpecialPiece(packData, piece);
            else
                ParseGenericPiece(*this, packData, piece);
        }
    } catch (const std::exception&) {
        packData.packType = Type::None;
    }
}

// Replaces the action by the one stored in the remote config, one level deep. If that text is
// again of kind remote_config, or names an event, TryAddToPackDataList refuses the pack; an empty
// text leaves kind None. Fields from the first action stay unless the second sets them.
void InAppMessageQueue::TryParseRemoteConfigKey(InAppMessagePackData& packData) {
    if (packData.packType != Type::remote_config || packData.remoteConfigKey.empty())
        return;
    ParseActionStr(packData, RemoteConfig::TryGetRemoteConfig(packData.remoteConfigKey));
}

void InAppMessageQueue::ParsePackData(const std::string& json) {
    if (json.empty())
        return;
    Log::Guard("in-app message", [&] {
        const Shared<InAppMessagePackData> pack = ParseJsonToPackData(json);
        if (!pack)
            return;
        if (pack->packType != Type::Event) {
            TryParseRemoteConfigKey(*pack);
            TryAddToPackDataList(pack);
            SaveAllData();
            return;
        }
        auto* listeners = EventDict.Find(pack->eventTypeStr);
        if (pack->eventTypeStr.empty() || !pack->eventKeyValueDict || !listeners)
            return;
        // The loop runs over a copy, so a listener may register or unregister during its call
        // without invalidating the iteration. Listeners are called from the end of the list to its
        // start.
        const std::vector<EventCallback> calls = *listeners;
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            try {
                (*call)(*pack->eventKeyValueDict);
            } catch (const std::exception&) {
                // A listener's failure is its own; the others still hear the event.
            }
        }
    });
}

// Returns true only when the pack was added. Kinds remote_config and Event never enter the queue,
// and a cycle gift must have a config that loads into one of the three usable states.
bool InAppMessageQueue::TryAddToPackDataList(const Shared<InAppMessagePackData>& packData) {
    if (!packData || !packData->IsValid())
        return false;
    switch (packData->packType) {
    case Type::remote_config:
    case Type::Event: return false;
    case Type::CrossPromotion:
        if (packData->crossPromotion_packageID.empty())
            return false;
        break;
    case Type::CycleGift: {
        if (packData->cycleGift_RemoteConfig.empty())
            return false;
        const ActivityModuleState state = ActivityConfig_CycleGift(packData->cycleGift_RemoteConfig).LoadState;
        if (state != ActivityModuleState::Success && state != ActivityModuleState::NeedRefresh &&
            state != ActivityModuleState::Initializing)
            return false;
        break;
    }
    default: break;
    }
    const auto sameId = [&packData](const Shared<InAppMessagePackData>& other) {
        return other && other->id == packData->id;
    };
    // An id that is already current or waiting is refused before any room is made, so a repeated
    // message cannot push out the oldest waiting pack.
    if (CurrentPackData && sameId(CurrentPackData))
        return false;
    if (PackDataWaitList && std::any_of(PackDataWaitList->begin(), PackDataWaitList->end(), sameId))
        return false;
    if (!PackDataWaitList)
        PackDataWaitList.emplace();
    // Leaves room for one more: with five packs waiting, the oldest goes and the new one makes
    // five again. It is a loop because a list loaded from storage is not cut to the limit.
    while (static_cast<int>(PackDataWaitList->size()) > kWaitListLimit - 1)
        PackDataWaitList->erase(PackDataWaitList->begin());
    PackDataWaitList->push_back(packData);
    return true;
}

// Needs a current pack, and may drop it. True means that the pack may be shown now; false with the
// pack still there means wait, and the next second asks again.
bool InAppMessageQueue::KindAllowsShowing() {
    const auto waitOrDrop = [this](ActivityModuleState state) {
        // Closed and Error are final, so the pack goes. In other states, such as Initializing, it
        // stays until the activity is ready.
        if (state == ActivityModuleState::Closed || state == ActivityModuleState::Error)
            CleanCurrentPackData();
        return false;
    };
    switch (CurrentPackData->packType) {
    case Type::CycleGift: {
        const auto activity = Activity_CycleGift::Instance();
        if (activity->InitState() != ActivityModuleState::Success)
            return waitOrDrop(activity->InitState());
        // A new gift is not shown while one is already held, so this pack is dropped instead of
        // waiting. The same goes for a cross promotion below, and for one whose app the activity
        // does not list.
        if (activity->HasCycleGift()) {
            CleanCurrentPackData();
            return false;
        }
        return true;
    }
    case Type::CrossPromotion: {
        const auto activity = Activity_CrossPromotion::Instance();
        if (activity->InitState() != ActivityModuleState::Success)
            return waitOrDrop(activity->InitState());
        if (Activity_CrossPromotion::HasPromotion() ||
            !activity->IsPromotionAppID(CurrentPackData->crossPromotion_packageID)) {
            CleanCurrentPackData();
            return false;
        }
        return true;
    }
    default: return true;
    }
}

// One step of the queue: expire, promote, then show. A pack that has not been shown does not
// expire here; it holds the place until it is shown or dropped.
void InAppMessageQueue::TryRefreshCurrentPackData() {
    if (!isInitSuccess)
        return;
    if (CurrentPackData && CurrentPackData->HasShow()) {
        // A shown pack stays only with a positive life time and an end date still ahead. With a
        // life time of 0 it goes at the first refresh after its showing.
        if (CurrentPackData->lifeTime > 0 && CurrentPackData->ShowEndDate > SdkNow())
            return;
        CleanCurrentPackData();
    }
    if (!CurrentPackData && PackDataWaitList) {
        while (!PackDataWaitList->empty()) {
            Shared<InAppMessagePackData> front = PackDataWaitList->front();
            PackDataWaitList->erase(PackDataWaitList->begin());
            if (!front)
                continue;
            CurrentPackData = std::move(front);
            // Saves both keys, because the pack has just moved from the waiting list to the
            // current place.
            SaveAllData();
            break;
        }
    }
    if (!CurrentPackData || CurrentPackData->HasShow() || CurrentPackData->_hasAutoShowExecute)
        return;
    if (!KindAllowsShowing())
        return;
    // A showing that does not start is tried again at the next refresh; once started, the flag
    // prevents a second automatic one. The pointer is tested again because the override may have
    // dropped the pack.
    if (TryShowPackUIAuto() && CurrentPackData)
        CurrentPackData->_hasAutoShowExecute = true;
}

// Starts the life time of the current pack; another id is ignored.
void InAppMessageQueue::SetPackShow(const std::string& packID) {
    if (!isInitSuccess || !CurrentPackData || CurrentPackData->id != packID)
        return;
    // Reported before the HasShow check, so each showing is counted, while the life time starts
    // only at the first.
    AnalyticsUtils::InAppMessage_Displayed(CurrentPackData->id, CurrentPackData->catalog);
    if (CurrentPackData->HasShow())
        return;
    CurrentPackData->_hasShow = true;
    // With a life time of 3600, the end lies one hour after this first showing, and reopening the
    // panel does not extend it.
    if (CurrentPackData->lifeTime > 0)
        CurrentPackData->ShowEndDate = SdkNow().AddSeconds(CurrentPackData->lifeTime);
    Internal_SaveCurrentPackData();
    if (CurrentPackData->packType == Type::CycleGift)
        Activity_CycleGift::Instance()->SaveNewCycleGiftPack(*CurrentPackData);
    else if (CurrentPackData->packType == Type::CrossPromotion)
        Activity_CrossPromotion::Instance()->SaveNewPromotion(CurrentPackData->crossPromotion_packageID);
    // Drops a pack without a life time at once and may promote the next, so CurrentPackData can be
    // another pack or null when this returns.
    TryRefreshCurrentPackData();
}

// The id is not compared with the current pack, which may already be gone when its panel closes,
// for instance because it had no life time.
void InAppMessageQueue::SetPackHide(const std::string& packID) {
    if (!isInitSuccess || packID.empty())
        return;
    AnalyticsUtils::InAppMessage_Dismissed(packID);
}

// The cost is used only for kind Pay. The click is reported first, since cleaning drops the pack
// whose fields the report reads.
void InAppMessageQueue::SetPackCollect(const std::string& packID, float payUsdCost, bool cleanPack) {
    if (!isInitSuccess || !CurrentPackData || CurrentPackData->id != packID)
        return;
    if (CurrentPackData->packType == Type::Pay)
        AnalyticsUtils::InAppMessage_Clicked(CurrentPackData->id, CurrentPackData->catalog, CurrentPackData->payID,
                                             payUsdCost);
    else
        AnalyticsUtils::InAppMessage_Clicked(CurrentPackData->id, CurrentPackData->catalog);
    if (cleanPack)
        CleanCurrentPack();
}

// Drops the pack and promotes the next one in the same call, without waiting for the next second.
void InAppMessageQueue::CleanCurrentPack() {
    if (!isInitSuccess)
        return;
    CleanCurrentPackData();
    TryRefreshCurrentPackData();
}

void InAppMessageQueue::Debug_SendInAppMessage(const std::string& message) {
    if (const auto listener = ZentaSdkListener::Instance())
        listener->onInAppMessageDisplayed(message);
}

// Drops the pack and its stored copy without promoting another. The refresh and KindAllowsShowing
// use this one, as CleanCurrentPack would call the refresh from inside itself.
void InAppMessageQueue::CleanCurrentPackData() {
    CurrentPackData = {};
    DeleteData_CurrentPack();
}

void InAppMessageQueue::SaveAllData() {
    Internal_SaveCurrentPackData();
    Internal_SavePackDataList();
}

void InAppMessageQueue::Internal_SaveCurrentPackData() {
    if (CurrentPackData)
        SaveData_CurrentPack(CurrentPackData->ToJson().Dump());
    else
        DeleteData_CurrentPack();
}

void InAppMessageQueue::Internal_SavePackDataList() {
    if (!PackDataWaitList || PackDataWaitList->empty()) {
        // An empty list removes the key, so that a later load does not bring back packs that have
        // already left the list.
        DeleteData_PackWaitList();
        return;
    }
    Json list = Json::Array();
    for (const auto& pack : *PackDataWaitList)
        list.Push(pack ? pack->ToJson() : Json());
    SaveData_PackWaitList(list.Dump());
}

void InAppMessageQueue::Internal_LoadCurrentPackData() {
    CurrentPackData = {};
    try {
        const std::string text = LoadData_CurrentPack();
        if (text.empty())
            return;
        const auto pack = InAppMessagePackData::FromJson(Json::TryParse(text).value_or(Json()));
        // The stored pack returns only while its end date is ahead; otherwise its key is deleted
        // and the waiting list supplies the next pack.
        if (pack && pack->IsValid() && pack->ShowEndDate > SdkNow())
            CurrentPackData = pack;
        else
            DeleteData_CurrentPack();
    } catch (const std::exception&) {
        CurrentPackData = {};
    }
}

// Entries that cannot be read or are not valid are left out one by one, and the rest keep their
// order. If none remains, the list stays unset, and TryAddToPackDataList creates it when needed.
void InAppMessageQueue::Internal_LoadPackDataList() {
    PackDataWaitList.reset();
    try {
        const std::string text = LoadData_PackWaitList();
        if (text.empty())
            return;
        const std::optional<Json> list = Json::TryParse(text);
        if (!list || !list->IsArray())
            return;
        std::vector<Shared<InAppMessagePackData>> packs;
        for (const Json& entry : list->Items())
            if (const auto pack = InAppMessagePackData::FromJson(entry); pack && pack->IsValid())
                packs.push_back(pack);
        if (!packs.empty())
            PackDataWaitList = std::move(packs);
    } catch (const std::exception&) {
        PackDataWaitList.reset();
    }
}

} // namespace Oxa::InAppMessage
