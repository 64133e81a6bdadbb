#include "game/persistence/stores/StoreGate.h"

#include "engine/app/Application.h"
#include "engine/app/FileWalk.h"
#include "engine/app/Preferences.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// What describes the device and not what the player holds: each is of this device alone, or the server's and fetched
// again, and a start may pair it with a camp of any moment. docs/saving.md's list is made from this one, and a test
// fails when the two differ.
constexpr auto kDeviceKeys = std::to_array<StoreGate::DeviceKey>({
    // The device and its player's choices for it.
    {"userService_UserId", "the id under which this device reaches the backend"},
    {"sttg/id/idmap", "the ids that the services have given this device"},
    {"language", "the language chosen on this device"},
    {"local_notif_toggle", "whether this device shows the game's notifications"},
    {"isSettingShakeOn", "whether this device shakes at an impact"},
    {"Setting_HideDecoration", "whether this device draws the camp's decorations"},
    {"Setting_HideWhiteHighLight", "whether this device draws the white outline of a selection"},
    {"PerformanceResetDone", "the drawing quality was set afresh once on this device"},
    {"Tumlins_OpenGame", "whether the game was opened on this device before, which tells a second start"},
    {"LOCAL_DATA_*", "what this device found of its own stores, such as a damaged save or the choice of a cloud copy"},
    {"blocked_*", "whether the backend has blocked the account on this device"},
    {"net_config_*", "the network settings that this device fetched"},
    {"baseinfo_last_sent", "the summary last sent to the cloud, so that only what changed is sent"},
    {"nakama_cloud_dirty", "whether this device has a copy to send to the friend service"},
    // The logs' state: what was reported once, and when.
    {"OnlyOnceT.*", "the analytics events that this device reports once"},
    {"dailyfirst_time", "when this device last reported the first level of a day"},
    {"_af_conversion", "the install's attribution, which the platform reports once"},
    {"googleachievement_*", "what this device has reported to the platform's achievements, which it reports again"},
    // What the server sends, kept until it is fetched again.
    {"ACTIVITY_FIRESTORE_*", "the events' documents as this device last downloaded them"},
    {"NeedReloadEventMapData", "whether the events' maps are to be downloaded again"},
    {"FriendSystem_MyFriendList", "the friend list as the friend service last sent it"},
    {"FriendSystem_MessageList", "the friends' messages as the friend service last sent them"},
    {"FriendSystem_recommondList", "the people that the friend service last proposed"},
    {"myselfTag", "the player's tag as the friend service gave it"},
    {"__player_cache", "the player's profile as the friend service last sent it"},
    {"__friends_cache", "the friends as the friend service last sent them"},
    {"__friends_cache_timestamp", "when the friends' copy is to be fetched again"},
    {"damaged/*", "the text of a damaged row, kept aside for support (docs/damaged-stores.md)"},
    {"readable/*", "a readable copy of a save, written only for developers"},
    {"ScreenShot/*", "a picture of the screen that the player shares"},
    {"TestConfigs/*", "a map that the developer's map editor lays out, which no camp holds"},
    {"screenshots/*", "the developer's pictures of the screen at each of its sizes"},
    // What this device has shown: a panel, a tip, a badge or an arrow that opens by itself once, or once a day. A start
    // that shows it again gives nothing and takes nothing.
    {"SHOW_TUTOR_DAILY_CHEST", "the arrow to the daily chest's plinth, shown once"},
    {"HasAutoShowEvaluatePopup", "the rating's popup, opened by itself once"},
    {"Competition_TabTips*", "the race's tabs' first tips"},
    {"CycleGift2_IsShowedPanel", "the cycle gift's panel, opened by itself once"},
    {"CycleGift2_LastOpenDate", "the day the cycle gift's panel last opened by itself"},
    {"CycleGiftSpecial_IsShowedPanel", "the special cycle gift's panel, opened by itself once"},
    {"CycleGiftSpecial_LastOpenDate", "the day the special cycle gift's panel last opened by itself"},
    {"EventStartedBeenShown*", "how often and when the start of an event was announced"},
    {"MM_EventRankTipShow", "the events' ranking tip"},
    {"MM_FindTreasure_Tip", "the treasure hunt's first tip"},
    {"Point_TabTips_New", "the score tab's badge"},
    {"ShowedPanel_SevenDayTask", "the first week's tasks, opened by itself once"},
    {"WonderLand_UIPanelShow", "the crawl tower's panel, opened by itself once"},
    {"hasFirstTimeShowSetting", "the settings' first look"},
    {"showed_anim_icon_*", "an entry's icon that moved once to be seen"},
    {"LevelPass_lastOpenDate", "the day the level pass's panel last opened by itself"},
    {"TumlinPowerPass_lastOpenDate", "the day the power pass's panel last opened by itself"},
    {"MMKey_LoginInAutoShow", "when the sign-in calendar last opened by itself"},
    {"PlayerPrefs_TodayHasShowComeBackUI", "when the come-back panel last opened by itself"},
    {"Offer shown for: *", "an offer's popup, opened by itself once"},
    {"ResumePromotion_*", "when the resume promotion last showed"},
    {"Oxa_InAppMessage_*", "the in-game messages waiting to be shown, and the one shown"},
    {"Test_InAppMessage_*", "the same in-game messages of a build that tries them out"},
    {"Test_userLayerID_New", "the player's layer that the developer's console sets on this device"},
    {"PremiumPack_*", "a store product's details as the store last gave them"},
    {"EventPackShowTime", "when the event's pack last opened by itself"},
    {"MM_Mail_Message", "the newest mail that this device has shown"},
    {"MM_FriendSystem_Message", "the newest friends' message that this device has shown"},
    {"Snap_Mail_Message*", "the newest messages that this device has shown"},
    {"LeagueChatMessage", "the newest chat message that this device has shown"},
    {"LeagueChestPipMessage", "the club chest's badge"},
    {"monthPipStr_*", "the month card's badge"},
    {"incrementPipStr_*", "the cost increments' badge"},
    {"Tip_Universal_Egg", "the universal egg's tip, shown once"},
    {"LastEnterLevel_*", "the level last entered, where the map opens on this device"},
    {"has_legendary_showcase_shown", "the legendary items' showcase, shown once"},
    {"Rating_AnsweredVersion", "the version of the game for which this device's rating dialog was answered"},
    {"DG_FirstFollowFB", "the follow goal, offered once for certain among this device's daily goals"},
    {"PKLevel_TabTips*", "the versus level's tabs' first tips"},
    {"offer_shown_*", "an offer's popup, opened by itself once"},
    {"userPack_*", "when and how often each pack of the player's layer was shown"},
    {"AD_lastDateTimeEnterHomeShowGiftPack", "when the gift pack last showed at the camp's entry"},
    {"LeagueChestDateMessage", "the week for which the club chest's badge was last cleared"},
    {"data_event_goldpass_name", "the live event's pass as last offered, for the level's bar to show"},
    {"data_event_goldpass_num", "the live event's pass's counts as last offered, for the level's bar to show"},
    {"data_event_priceInfo", "the live event's pass's price as the store last gave it"},
    {"EnableWatchRewardedADForPaidPlayer", "whether this device offers ads for rewards to a paying player"},
    {"reporting_enabled", "whether this device sends its reports"},
    {"upload_camp_to_nakama_enabled", "whether this device sends its camp to the friend service"},
    {"invite_with_link_share", "whether this device has sent an invitation link"},
    {"invite_with_link_last_json", "the notice to the inviter that waits to be sent again", true},
    {"TumlinsTower_CloudData_SendAll", "whether this device is to send every map of the tower to the cloud"},
    {"resetData_tower2", "the backend's order to start levels of the tower afresh, as it last came", true},
});

thread_local int t_bySet = 0;
thread_local int t_playersDeletion = 0;
// The orders that the key/value store held as each wipe under way began, with their texts.
thread_local std::vector<std::vector<std::pair<std::string, std::string>>> t_wipes;
thread_local int t_passed = 0;
thread_local int t_orderDone = 0;
thread_local int t_orderWritten = 0;

// The orders carried out whose deletion waits for the next save, by key: a new order of the key replaces such a one.
std::map<std::string, std::string> g_carriedOut;

// A build for developers (debug or sanitizer) stops at a held write unless the environment says
// TUMLINS_CHECK_HELD_WRITES=0; a player's build only where it says 1, as every test does.
#ifdef NDEBUG
constexpr bool kStopsByDefault = false;
#else
constexpr bool kStopsByDefault = true;
#endif

bool StopsAtFirst() {
    const char* check = std::getenv("TUMLINS_CHECK_HELD_WRITES");
    if (check && *check == '1')
        return true;
    if (check && *check == '0')
        return false;
    return kStopsByDefault;
}

// The deletion of an order once the save that holds what it ordered is on disk.
struct OrderDone {
    OrderDone() { ++t_orderDone; }
    ~OrderDone() { --t_orderDone; }
    OrderDone(const OrderDone&) = delete;
    OrderDone& operator=(const OrderDone&) = delete;
};

// The write of an order that `WriteOrder` joined to the one that waits.
struct OrderWritten {
    OrderWritten() { ++t_orderWritten; }
    ~OrderWritten() { --t_orderWritten; }
    OrderWritten(const OrderWritten&) = delete;
    OrderWritten& operator=(const OrderWritten&) = delete;
};

// Stops the program, or logs once in a player's build, for a change that the gate refuses.
void Refuse(const std::string& report) {
    if (StoreGate::Stops()) {
        std::fprintf(stderr, "%s\n", report.c_str());
        std::fflush(stderr);
        std::abort();
    }
    LogUtils::LogErrorToSDK(report);
}

std::optional<bool> g_stops;
std::mutex g_loggedLock;
std::vector<std::string> g_logged;

bool Matches(std::string_view pattern, std::string_view key) {
    if (pattern.ends_with('*'))
        return key.starts_with(pattern.substr(0, pattern.size() - 1));
    return key == pattern;
}

// Checks a wipe as it begins, and keeps the orders that the key/value store holds then.
void BeginWipe(StoreGate::Store store) {
    if (t_bySet == 0 && t_passed == 0) {
        if (StoreGate::Stops()) {
            std::fprintf(stderr, "A store is wiped outside the save set: %s\n", StoreGate::StoreName(store));
            std::fflush(stderr);
            std::abort();
        }
        LogUtils::LogErrorToSDK(Concat("A store is wiped outside the save set: ", StoreGate::StoreName(store)));
    }
    std::vector<std::pair<std::string, std::string>>& held = t_wipes.emplace_back();
    for (const StoreGate::DeviceKey& device : kDeviceKeys)
        if (device.order && MMUtils::HasKey(device.key))
            held.emplace_back(device.key, MMUtils::GetString(device.key));
    ++t_passed;
}

// Writes back, as the wipe ends, the orders that it took, unless it is the player's deletion of the game.
void EndWipe() {
    --t_passed;
    const std::vector<std::pair<std::string, std::string>> held = std::move(t_wipes.back());
    t_wipes.pop_back();
    for (const auto& [key, value] : held) {
        if (MMUtils::HasKey(key))
            continue;
        if (t_playersDeletion > 0) {
            g_carriedOut.erase(key);
            continue;
        }
        const OrderWritten written;
        MMUtils::SetString(key, value);
    }
}

// The engine's preferences name every change, so that a deletion of an order or a wipe made there directly is checked
// as one made through the game's stores is.
void WatchPreferences(const std::string& key, Preferences::Change change) {
    switch (change) {
    case Preferences::Change::Write: StoreGate::Write(StoreGate::Store::Preferences, key); break;
    case Preferences::Change::Delete: StoreGate::Delete(StoreGate::Store::Preferences, key); break;
    case Preferences::Change::DeleteAll: BeginWipe(StoreGate::Store::Preferences); break;
    case Preferences::Change::DeletedAll: EndWipe(); break;
    }
}

} // namespace

AT_START_UP((Preferences::WatchWrites(&WatchPreferences), true));

std::span<const StoreGate::DeviceKey> StoreGate::DeviceKeys() {
    return kDeviceKeys;
}

bool StoreGate::DescribesDevice(std::string_view key) {
    return Lists::Any(kDeviceKeys, [&](const DeviceKey& device) { return Matches(device.key, key); });
}

const char* StoreGate::StoreName(Store store) {
    switch (store) {
    case Store::KeyValue: return "the key/value store";
    case Store::Preferences: return "the preferences";
    case Store::Settings: return "the settings database";
    case Store::CloudDocument: return "the cloud's documents";
    case Store::File: return "a file of the data folder";
    }
    return "a store";
}

void StoreGate::Write(Store store, const std::string& key) {
    // No scope passes an order: it is written only inside `WriteOrder` and deleted only inside `DeleteOrderWithSave`,
    // also where it reaches a second store on its way.
    if (t_orderWritten == 0 && IsOrder(key))
        Refuse(Concat("An order is written beside the gate, where it may replace one that waits: ", key, ", in ",
                      StoreName(store)));
    WriteHeld(store, key);
}

void StoreGate::WriteHeld(Store store, const std::string& key) {
    if (t_bySet > 0 || t_passed > 0 || DescribesDevice(key))
        return;
    if (Stops()) {
        std::fprintf(stderr, "A held value is written outside the save set: %s, in %s\n", key.c_str(),
                     StoreName(store));
        std::fflush(stderr);
        std::abort();
    }
    const std::string entry = Concat(StoreName(store), " ", key);
    {
        const std::scoped_lock lock(g_loggedLock);
        if (Lists::Contains(g_logged, entry))
            return;
        g_logged.push_back(entry);
    }
    const std::string report = Concat("A held value is written outside the save set: ", key, ", in ", StoreName(store));
    LogUtils::LogErrorToSDK(report);
}

StoreGate::Wiping::Wiping(Store store) {
    BeginWipe(store);
}

StoreGate::Wiping::~Wiping() {
    EndWipe();
}

StoreGate::PlayersDeletion::PlayersDeletion() : m_bySet("the player's deletion of the game from this device") {
    ++t_playersDeletion;
}

StoreGate::PlayersDeletion::~PlayersDeletion() {
    --t_playersDeletion;
}

bool StoreGate::IsOrder(std::string_view key) {
    return Lists::Any(kDeviceKeys, [&](const DeviceKey& device) { return device.order && Matches(device.key, key); });
}

void StoreGate::Delete(Store store, const std::string& key) {
    if (t_orderDone == 0 && IsOrder(key))
        Refuse(
            Concat("An order is deleted before the save that holds what it ordered: ", key, ", in ", StoreName(store)));
    WriteHeld(store, key);
}

void StoreGate::DeleteOrderWithSave(const std::string& key, std::string value) {
    g_carriedOut[key] = value;
    SaveSet::AfterNextSave([key, value = std::move(value)]() -> Action<> {
        return [key, value] {
            // An order written since (`WriteOrder`) is a new one, even where its text is the same: it stays.
            const auto carried = g_carriedOut.find(key);
            if (carried == g_carriedOut.end() || carried->second != value)
                return;
            g_carriedOut.erase(carried);
            if (!MMUtils::HasKey(key) || MMUtils::GetString(key) != value)
                return;
            const OrderDone done;
            MMUtils::DeleteKey(key);
        };
    });
    SaveSet::Request();
}

void StoreGate::WriteOrder(const std::string& key, const std::string& value, const JoinOrders& join) {
    std::string order = value;
    if (MMUtils::HasKey(key)) {
        const std::string waiting = MMUtils::GetString(key);
        const auto carried = g_carriedOut.find(key);
        const bool carriedOut = carried != g_carriedOut.end() && carried->second == waiting;
        if (carriedOut)
            g_carriedOut.erase(carried);
        else if (!waiting.empty() && waiting != value)
            order = join(waiting, value);
    }
    const OrderWritten written;
    MMUtils::SetString(key, order);
}

namespace {

using FileWalk::Place;
using FileWalk::Walk;
using FileWalk::Walked;

// The path within the data folder as its names read, or nothing for one outside it, which is refused.
std::optional<std::filesystem::path> Within(const std::filesystem::path& path) {
    return FileWalk::WithinDataFolder(path);
}

// The walk to a path that the gate has checked, logged where it leads through a link or reaches a file of more than
// one name. Such a file is not refused where only its name is at stake (`nameOnly`): a deletion takes the name alone,
// and the check of a path before its act looks for links only.
Walk Reach(const std::filesystem::path& path, bool make, bool nameOnly = false) {
    const std::optional<std::filesystem::path> within = Within(path);
    if (!within)
        return {};
    Walk walk = FileWalk::To(Application::DataFolder(), *within, make);
    if (walk.walked == Walked::AtALink)
        walk.walked = Walked::ThroughALink;
    if (walk.walked == Walked::ThroughALink)
        LogUtils::LogErrorToSDK(
            Concat("A file outside the data folder is refused: ", path.string(), ", which leads through a link"));
    if (walk.walked == Walked::HardLink && nameOnly)
        walk.walked = Walked::There;
    else if (walk.walked == Walked::HardLink)
        LogUtils::LogErrorToSDK(Concat("A file outside the data folder is refused: ", path.string(),
                                       ", which is a hard link and may be a file outside it"));
    return walk;
}

// Names the file to the gate, and tells whether it may be changed: one outside the data folder may not.
bool Named(const std::filesystem::path& path, bool fetched = false) {
    const std::optional<std::filesystem::path> within = Within(path);
    if (!within) {
        LogUtils::LogErrorToSDK(Concat("A file outside the data folder is refused: ", path.string()));
        return false;
    }
    // The data folder itself, made where it is missing, is no file of anything.
    if (*within == ".")
        return true;
    // A path through a link is refused before it is named; the act walks it again.
    if (Reach(path, false, true).walked == Walked::ThroughALink)
        return false;
    std::vector<std::string> steps;
    for (const std::filesystem::path& step : *within)
        steps.push_back(step.generic_string());
    // The pictures that are shipped later keep the hosts' folders inside "RemoteAsset".
    if (!steps.empty() && steps.front() == "RemoteAsset")
        steps.erase(steps.begin());
    // A host's folder is named for the host, with its domain or its port: no save file is named so.
    const bool inAHostsFolder =
        steps.size() > 1 && steps.front().find_first_of(".:") != std::string::npos && !steps.front().starts_with(".");
    if (!fetched || !inAHostsFolder)
        StoreGate::Write(StoreGate::Store::File, within->generic_string());
    return true;
}

// A change of one file: checked and named, then made on what the walk from the data folder reaches.
template <class Act>
bool Change(const std::filesystem::path& path, bool fetched, bool make, Act act) {
    if (!Named(path, fetched))
        return false;
    FileWalk::BetweenCheckAndAct(path);
    const Walk walk = Reach(path, make);
    return walk.There() && act(walk.place);
}

// A deletion, which is done where the path is not there at all.
template <class Act>
bool Deletion(const std::filesystem::path& path, bool fetched, Act act) {
    if (!Named(path, fetched))
        return false;
    FileWalk::BetweenCheckAndAct(path);
    const Walk walk = Reach(path, false, true);
    if (!walk.There())
        return walk.walked == Walked::Missing;
    return act(walk.place);
}

} // namespace

bool StoreGate::Files::Write(const Path& path, std::string_view bytes, ::Files::Durability durability) {
    return Change(path, false, true, [&](const Place& place) { return FileWalk::WriteAt(place, bytes, durability); });
}

bool StoreGate::Files::WriteFetched(const Path& path, std::string_view bytes) {
    return Change(path, true, true,
                  [&](const Place& place) { return FileWalk::WriteAt(place, bytes, ::Files::Durability::Process); });
}

bool StoreGate::Files::DeleteFetched(const Path& path) {
    return Deletion(path, true, &FileWalk::DeleteAt);
}

bool StoreGate::Files::Append(const Path& path, std::string_view bytes) {
    return Change(path, false, true, [&](const Place& place) { return FileWalk::AppendAt(place, bytes); });
}

bool StoreGate::Files::Delete(const Path& path) {
    return Deletion(path, false, &FileWalk::DeleteAt);
}

bool StoreGate::Files::DeleteEmpty(const Path& path) {
    return Deletion(path, false, &FileWalk::DeleteEmptyAt);
}

bool StoreGate::Files::Move(const Path& from, const Path& to) {
    if (!Named(from) || !Named(to))
        return false;
    FileWalk::BetweenCheckAndAct(to);
    const Walk source = Reach(from, false);
    const Walk target = source.There() ? Reach(to, false) : Walk{};
    return target.There() && FileWalk::MoveAt(source.place, target.place);
}

bool StoreGate::Files::Copy(const Path& from, const Path& to) {
    if (!Named(to))
        return false;
    if (!Within(from)) {
        LogUtils::LogErrorToSDK(Concat("A file outside the data folder is refused: ", from.string()));
        return false;
    }
    FileWalk::BetweenCheckAndAct(to);
    const Walk source = Reach(from, false);
    const Walk target = source.There() ? Reach(to, false) : Walk{};
    return target.There() && FileWalk::CopyAt(source.place, target.place);
}

bool StoreGate::Files::CreateFolder(const Path& path) {
    return Change(path, false, true, &FileWalk::CreateFolderAt);
}

std::optional<StoreGate::Files::Path> StoreGate::Files::ForDatabase(const Path& path) {
    const std::optional<std::filesystem::path> within = Within(path);
    if (!within) {
        LogUtils::LogErrorToSDK(Concat("A file outside the data folder is refused: ", path.string()));
        return std::nullopt;
    }
    // The walk here logs what it refuses; the walker's own gives the path.
    if (const Walk walk = Reach(path, true); !walk.There() || walk.place.name.empty())
        return std::nullopt;
    return FileWalk::ForDatabase(path);
}

void StoreGate::Files::SetBetweenCheckAndAct(std::function<void(const Path&)> hook) {
    FileWalk::SetBetweenCheckAndAct(std::move(hook));
}

StoreGate::BySet::BySet(const char* /*reason*/) {
    ++t_bySet;
}

StoreGate::BySet::~BySet() {
    --t_bySet;
}

StoreGate::Unwatched::Unwatched(const char* /*reason*/) {
    ++t_passed;
}

StoreGate::Unwatched::~Unwatched() {
    --t_passed;
}

StoreGate::Passed::Passed() {
    ++t_passed;
}

StoreGate::Passed::~Passed() {
    --t_passed;
}

bool StoreGate::Stops() {
    if (!g_stops)
        g_stops = StopsAtFirst();
    return *g_stops;
}

void StoreGate::SetStops(bool stops) {
    g_stops = stops;
}

std::vector<std::string> StoreGate::Logged() {
    const std::scoped_lock lock(g_loggedLock);
    return g_logged;
}

void StoreGate::ForgetLogged() {
    const std::scoped_lock lock(g_loggedLock);
    g_logged.clear();
}
