/*
 * Connects the seasonal card album to this game and adds the star shop and the trade of spare
 * cards for stars. InitCollectCardSystem hands the model its tables, the player's power and the
 * game's callbacks, then fetches the season's art and stores the season's window in keys. It runs
 * again when CheckOpen sees enough power or the model asks for a restart. Rewards come back
 * through GiveRewards, which grants them, requests a save and sends the cloud copy. The icon needs
 * both a running season and finished art.
 */
#include "game/events/collections/CollectCardSystem_Tumlins.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/assets/DownLoadTextureAssetSO.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/config/ConfigService.h"
#include "game/core/patterns/EventManager.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/TextTipSystem.h"

using Activity::CollectCard::CollectCardSystem;

namespace {

// The module's own panels are not the game's: their events are answered by handlers that show nothing.
void IgnoreText(std::string) {}
void IgnoreNothing() {}
void IgnoreChoice(bool, std::string, bool) {}

// The names are grouped by the arguments their events carry, since each handler's signature has to
// match the types it is registered with.
void RegisterIgnoredEvents() {
    for (const char* name : {"Event_HideUI", "Event_OpenCollectCardPanel", "Event_OpenCardInfoPanel",
                             "Event_IsChooseNow", "Event_OpenJokerCardChoose", "Event_OpenCompelteGroup"})
        EventManager::RegisterEvent<std::string>(name, &IgnoreText);
    for (const char* name : {"Event_OpenCardGroupPanel", "Event_OpenGuidePanel", "Event_OpenCompelteTotal"})
        EventManager::RegisterEvent<>(name, &IgnoreNothing);
    EventManager::RegisterEvent<bool, std::string, bool>("Event_OpenConfirmChoose", &IgnoreChoice);
}

// The model takes its tables as JSON text, so the parsed rows are written back to a string. A
// missing table, or one that is not an array, gives an empty text.
std::string TableText(const char* table) {
    Json rows;
    if (!ConfigService::TryGetValue(table, rows) || !rows.IsArray())
        return "";
    return rows.Dump();
}

// An absent or unreadable time becomes the minimum date-time, which HasCollectCard then sees as a
// season already over.
DateTimeOffset StoredTime(const char* key) {
    return DateTimeOffset::TryParse(CampKeys::GetString(key, "", CampKeys::From::KeyValueStore))
        .value_or(DateTimeOffset::MinValue());
}

} // namespace

void CollectCardShopConfig::Init() {
    const std::optional<Json> list = Json::TryParse(RemoteConfigSystem::GetRemoteConfig_String(configKey));
    // Leaving here keeps Isinit false, which closes both the shop and the exchange of cards for
    // stars.
    if (!list || !list->IsArray() || list->Size() == 0)
        return;
    for (const Json& element : list->Items()) {
        if (!element.IsObject() || element.Size() == 0)
            continue;
        CollectCardShopItem item;
        // Ids may be text or numbers: 7 is dumped as "7", while a null id is dumped as "null" and
        // refused below.
        item.id = element["id"].IsString() ? element["id"].AsString() : element["id"].Dump();
        const Json& cost = element["cost"];
        // A cost of "25" and one of 25 both give 25. Text that is no number gives 0, which
        // PayScore refuses, so such an item cannot be bought.
        item.cost = cost.IsString() ? Parse::Int(cost.AsString()).value_or(0) : cost.AsInt();
        if (!item.id.empty() && item.id != "null")
            totalConfigDict.Set(item.id, item);
    }
    Isinit = true;
}

// Prefers an asset of its own, then a sprite inside the card atlas: "Pic" is tried as "Pic" and
// then as "Atlas_CollectCard[Pic]". When neither is defined the plain name is returned.
std::string CollectCardSystem_Tumlins::GetSpriteNameWithAtlas(const std::string& name) {
    if (AssetLoaderService::IsDefined(name))
        return name;
    const std::string inAtlas = "Atlas_CollectCard[" + name + "]";
    return AssetLoaderService::IsDefined(inAtlas) ? inAtlas : name;
}

void CollectCardSystem_Tumlins::InitCollectCardSystem(bool Isrelod) {
    // Done once per run of the game: restarts reuse the table texts and must not register the
    // event handlers again.
    if (!hasInitSystem) {
        cardJson = TableText("CollectCards");
        pondJson = TableText("Lootable_CollectCards");
        RegisterIgnoredEvents();
        levelUpAction = Bind(this, &CollectCardSystem_Tumlins::CheckOpen);
        hasInitSystem = true;
        CollectCardShopConfig::Init();
    }
    // The cloud read reports through a callback, and the start below does not wait for it.
    if (Isrelod)
        SetSaveDataFromFirestore();

    CollectCardSystem& model = CollectCardSystem::Instance();
    // Season changes and anchored tips have empty handlers here. The restart callback passes
    // false, so a restart does not read the cloud copy again.
    model.InitSystem(
        UIGlobal::GetHomeTumlinsPower(), cardJson, pondJson,
        [](const std::string& key) { return ScriptLocalization::Get(key); }, &GetSpriteNameWithAtlas, &GiveRewards,
        &RefreshGroupView, [] {},
        [](const std::string& key, Vec3 position) {
            TextTipSystem::ShowTip(position, ScriptLocalization::Get(key), TextTipColorType::Green);
        },
        Bind(this, [this] { InitCollectCardSystem(false); }), [](const std::string&, Ref<SceneObject>) {});
    // This game has no card league: both questions are answered with false, and requests and sends
    // do nothing.
    model.InitLeagueCard([] { return false; }, [](const std::string&) {}, [](const std::string&) {},
                         [] { return false; });
    // Both steps read what InitSystem has just settled, the state and the season, so they have to
    // follow it.
    if (model.IsRunning())
        DownloadSeasonArt(model.curSeason);
    WriteKeys();
}

void CollectCardSystem_Tumlins::CheckOpen(int curLevel) {
    // A power that jumps past the threshold starts the season as well as one that lands on it.
    const CollectCardSystem& model = CollectCardSystem::Instance();
    // The state None means that the model has not been started yet, and a power change must not
    // start it ahead of InitCollectCardSystem.
    if (!model.IsRunning() && model.collectActivityState != ActivityModuleState::None && curLevel >= model.startLevel)
        InitCollectCardSystem(false);
}

bool CollectCardSystem_Tumlins::CanShowIcon() const {
    return IsCollectCardDownLoadComplete && CollectCardSystem::Instance().IsRunning();
}

// Replaces season packs with coins while the album cannot be shown. changedName is filled on every
// path, and the result tells whether it differs from rewardName. With the art still loading,
// "Season_Pack2" becomes "Coin_3" and "Season_Pack5" becomes "Coin_4"; other names pass unchanged.
bool CollectCardSystem_Tumlins::NeedChangeCardPackageItem(const std::string& rewardName,
                                                          std::string& changedName) const {
    changedName = rewardName;
    if (CanShowIcon())
        return false;
    if (rewardName == "Season_Pack1" || rewardName == "Season_Pack2" || rewardName == "Season_Pack3") {
        changedName = "Coin_3";
        return true;
    }
    if (rewardName == "Season_Pack4" || rewardName == "Season_Pack5") {
        changedName = "Coin_4";
        return true;
    }
    return false;
}

void CollectCardSystem_Tumlins::DownloadSeasonArt(const std::string& season) {
    DownLoadTextureGroup group;
    // Without a download address the art can never be complete, so the icon is hidden.
    if (!DownLoadTextureAssetSO::Instance().TryGetDownLoadGroup(season, group) || group.DownloadUrl.empty()) {
        IsCollectCardDownLoadComplete = false;
        return;
    }
    const auto manager = DownloadTextureManager::Instance();
    if (!manager)
        return;
    // The counters and the generation are set before the first request, so that a picture arriving
    // while the loop still runs is counted correctly.
    needChickCount = int(group.ItemNames.size());
    hasChickCount = 0;
    const int generation = ++m_artGeneration;
    for (const std::string& item : group.ItemNames) {
        manager->SetSpriteFromFileOrRemote(true, group.DownloadUrl + item,
                                           Bind(this, [this, generation](Picture) { OnArtArrived(generation); }));
    }
}

void CollectCardSystem_Tumlins::OnArtArrived(int generation) {
    // Pictures of an earlier download are ignored. If a restart comes after 3 of 8 have arrived,
    // the count returns to 0 and the 5 late ones carry the old number, so all 8 new ones are
    // needed.
    if (generation != m_artGeneration)
        return;
    if (++hasChickCount >= needChickCount)
        IsCollectCardDownLoadComplete = true;
}

// The model's reward callback; the flag it passes is not used. It is static, so it reaches the
// cloud copy through Instance().
void CollectCardSystem_Tumlins::GiveRewards(const RewardPackContainer& container, bool) {
    if (container.Rewards.empty())
        return;
    std::vector<GiftReward> list;
    for (const RewardPack& reward : container.Rewards)
        list.push_back({reward.Name, reward.Num});
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(0, list, UIShowLayer::PopupFront));
    UIGlobal::GiveReward_WithTip("", list, EnumEconEarnType::REWARDED, false, false);
    // Requested after the rewards are granted, so that the save includes them, and before the
    // cloud copy, which is sent after a save.
    SaveSet::Request(0);
    Instance()->SaveDataToFirestore();
}

void CollectCardSystem_Tumlins::RefreshGroupView() {
    Ref<PopupUIBase> panel;
    // The panel is looked up only to learn whether it is open; with it closed there is nobody to
    // tell.
    if (!UIManager::Instance()->TryGetUI(kGroupPanel, panel))
        return;
    OnGroupsChanged.Raise();
}

void CollectCardSystem_Tumlins::SaveDataToFirestore() const {
    try {
        const std::string text = CollectCardSystem::Instance().GetSaveDataToFirestore();
        // An empty text would stand for a progress that was never made. The copy, which a restore reads back, follows
        // the save that holds the album and what its claims gave.
        if (!text.empty())
            FirebaseSystem::Instance()->SetFirestoreAfterSave(kCloudCollection, text);
    } catch (const std::exception&) {
        // The next copy carries the progress as well.
    }
}

void CollectCardSystem_Tumlins::SetSaveDataFromFirestore() const {
    FirebaseSystem::Instance()->ReadFirestoreAsync(kCloudCollection, [](const std::string& text) {
        CollectCardSystem::Instance().SetSaveDataFromFirestore(text);
    });
}

// Stores the season's window so that HasCollectCard can answer while the model is not running. A
// closed season overwrites both times with the minimum; in other states the keys keep their last
// values.
void CollectCardSystem_Tumlins::WriteKeys() const {
    const CollectCardSystem& model = CollectCardSystem::Instance();
    if (model.IsRunning()) {
        CampKeys::SetString(SaveKey_StartTime, model.curSeasonStartTime.ToString());
        CampKeys::SetString(SaveKey_EndTime, model.curSeasonStartTime.AddDays(model.lastDay).ToString());
        CampKeys::SetInt(SaveKey_StartLv, model.startLevel);
    } else if (model.collectActivityState == ActivityModuleState::Closed) {
        CampKeys::SetString(SaveKey_StartTime, DateTimeOffset::MinValue().ToString());
        CampKeys::SetString(SaveKey_EndTime, DateTimeOffset::MinValue().ToString());
    }
}

bool CollectCardSystem_Tumlins::HasCollectCard() const {
    const CollectCardSystem& model = CollectCardSystem::Instance();
    if (UIGlobal::GetHomeTumlinsPower() <= CampKeys::GetInt(SaveKey_StartLv, 0, CampKeys::From::KeyValueStore))
        return false;
    DateTimeOffset start = StoredTime(SaveKey_StartTime);
    DateTimeOffset end = StoredTime(SaveKey_EndTime);
    // A running model is more current than the keys, so its window replaces the stored one.
    if (model.IsRunning()) {
        start = model.curSeasonStartTime;
        end = model.curSeasonStartTime.AddDays(model.lastDay);
    }
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    // Both bounds are exclusive. Minimum times from a closed season fail the second test, because
    // now is never before them.
    return start < now && now < end;
}

// --- Star shop and exchange ---

bool CollectCardSystem_Tumlins::HasEnoughPoint(int cost) const {
    return CollectCardSystem::Instance().Score() >= cost;
}

void CollectCardSystem_Tumlins::TryBuyCardShopItem(const std::string& id, Vec3 pos) {
    const CollectCardShopItem* item = CollectCardShopConfig::totalConfigDict.Find(id);
    if (!CollectCardShopConfig::Isinit || !item)
        return;
    // PayScore checks and takes the stars in one call, so the purchase is tracked only after
    // payment. The tip also appears for a cost below 1, which PayScore refuses as well.
    if (CollectCardSystem::Instance().PayScore(item->cost)) {
        AnalyticsUtils::TrackEvent("CardShopBuy", id);
    } else {
        TextTipSystem::ShowTip(pos, ScriptLocalization::Get("CollectCard/Shop/NoEnoughStars"), TextTipColorType::Green);
    }
}

bool CollectCardSystem_Tumlins::CanChangeScore(const std::string& cardID) const {
    // At least two copies are required, so a trade never takes the last one out of the album. A
    // card never owned counts as 0.
    return CollectCardShopConfig::Isinit && CollectCardSystem::Instance().saveCardDic.Get(cardID, 0) > 1;
}

// A card is worth its rarity in stars, so rarity 3 gives 3; a card missing from the table counts
// as 1.
int CollectCardSystem_Tumlins::GetCardToScore(const std::string& cardID) const {
    const auto* card = CollectCardSystem::Instance().totalCardDic.Find(cardID);
    return card ? (*card)->rarity : 1;
}

void CollectCardSystem_Tumlins::ChangeCardToScore(const std::string& cardID, Action<> successCB) {
    if (!CanChangeScore(cardID)) {
        TextTipSystem::ShowTip(Vec3(), "Change failed", TextTipColorType::Green);
        return;
    }
    // With 3 copies of a card of rarity 4, the player ends with 2 copies and 4 more stars. The
    // callback comes last, so it sees both changes.
    CollectCardSystem& model = CollectCardSystem::Instance();
    model.ReduceCard(cardID, 1);
    model.GrantScore(GetCardToScore(cardID));
    if (successCB)
        successCB();
}

// Matches names of exactly two parts that begin with the bare word: "Season_Pack1" passes, while
// "Season3_Pack1" and "Season_Pack_1" do not.
bool CollectCardSystem_Tumlins::IsDifferenceSeasonReward(const std::string& rewardName) {
    const std::vector<std::string> parts = Text::Split(rewardName, "_");
    return parts.size() == 2 && parts[0] == "Season";
}

std::string CollectCardSystem_Tumlins::GetCurSeasonPackOrChest(const std::string& preName) {
    if (!IsDifferenceSeasonReward(preName))
        return "Season_Pack1";
    // The check above guarantees a second part. With curSeason "Season3", "Season_Pack2" becomes
    // "Season3_Pack2".
    return CollectCardSystem::Instance().curSeason + "_" + Text::Split(preName, "_")[1];
}
