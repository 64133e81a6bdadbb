/*
 * Hands a reward to the player by kind: currencies are credited at once, card packs open their
 * panel, and board objects join one shared list that is written to the saves on each change.
 * Receive and GetRewardLucky feed that list through QueueForHome. TakeHomeRewardItemDrop empties
 * it when a home area reports that it has loaded, and puts back what found no place. Timed buffs
 * take a path of their own: they are parsed in the constructor and handed to the buff manager with
 * the time left until a cut-off, which must be set first.
 */
#include "game/economy/rewards/RewardItem.h"

#include "engine/app/Engine.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/level/Level.h"
#include "game/level/LevelStates.h"
#include "game/persistence/records/files/RewardRecords.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The term of the orb's sign, which the sign reads in the language of the moment and the orb's save keeps.
std::string OrbLabelFor(const std::string& source) {
    if (source == "battlepass")
        return "OtherSystem/GoldPass/OrbRewards";
    if (source == "mail")
        return "Script/Email_OrbRewardsLable";
    // A source not named above, the empty one included, gets the gift label.
    return source == "event" ? "Script/Event_OrbRewardsLable" : "Script/Gift_OrbRewardsLable";
}

// Returns null when nothing was created, which tells the drop loop to keep the reward. If
// labelling or dropping the orb throws, the object already exists and is still returned, so it
// counts as delivered and is not created a second time.
Ref<DrawnObject> TryDropOne(const RewardItem& reward, Vec3 near) {
    Ref<DrawnObject> object;
    try {
        object = RewardDrop::InFreeCell(reward.prefabName, near);
        if (object && object->IsLoot()) {
            object->SetLabel(OrbLabelFor(reward.source));
            Level::DropLevelLootOrb(object);
        }
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("TakeHomeRewardItemDrop CreateInFreeCell error!" + reward.prefabName, e);
    }
    return object;
}

void SaveHomeRewardList() {
    // An empty list is recorded as a ClearedFile; the camp's branch below passes null in its
    // place.
    const Shared<IBinarySerialization> record =
        RewardItem::panelDelayBringHomeList.empty()
            ? Shared<IBinarySerialization>(MakeShared<ClearedFile>())
            : Shared<IBinarySerialization>(RewardItem::GetHomeRewardListSaveDataObject());
    // What has left the list for the camp is on record only in the list until the camp that holds it is saved.
    if (PlayState::InAHomeArea())
        SaveSet::WithArea(ZoSaveLoad::HOME_REWARD_LIST, record.As<ClearedFile>() ? nullptr : record);
    else
        ZoSaveLoad::WriteFiles({{ZoSaveLoad::HOME_REWARD_LIST, record}});
}

// The rewards kept for the camp come down as a home area tells that it has loaded.
[[maybe_unused]] const bool kHearsHomeAreas = (Level::OnHomeRewardsDue.Add(&RewardItem::TakeHomeRewardItemDrop), true);
// The list is one world's: the next world reads its own from its saves, and a new player's has none.
AT_START_UP(Engine::OnWorldEnd([] { RewardItem::panelDelayBringHomeList.clear(); }));

} // namespace

// "wood,3" gives three of wood and "wood" alone gives null. A count that can't be read becomes 0
// and still gives a reward, so callers must check both the pointer and the count.
Shared<RewardItem> RewardItem::ParseData(const std::string& dataStr) {
    const auto parts = Text::Split(dataStr, ',');
    return parts.size() < 2 ? nullptr : MakeShared<RewardItem>(parts[0], Parse::Int(parts[1]).value_or(0));
}

std::string RewardItem::GetNumText() const {
    return num < 1 ? "" : Concat("x", num);
}

bool RewardItem::TryReceiveCurrency() const {
    // Only these spellings are currencies here.
    static const OrderedMap<std::string, RewardNameType> kWords = {
        {"Energy", RewardNameType::Energy}, {"energy", RewardNameType::Energy}, {"stone", RewardNameType::Stone},
        {"Coins", RewardNameType::Coin},    {"gold", RewardNameType::Coin},     {"gems", RewardNameType::Gems},
        {"Crystals", RewardNameType::Gems}};
    const RewardNameType type = kWords.Get(prefabName, RewardNameType::Prefab);
    // False means that nothing was credited here, and the caller goes on to treat the name as a
    // card pack or a board object.
    if (!UIGlobal::TryCreditCurrency(type, num, EnumName(EnumEconEarnType::REWARDED)))
        return false;
    // Energy and stone are credited without a flying effect.
    if (type == RewardNameType::Coin || type == RewardNameType::Gems)
        EffectManager::CreateMainFaceFlyingEffect(type == RewardNameType::Coin ? CurrencyID::Emblems
                                                                               : CurrencyID::Premium);
    return true;
}

// The result is true in every case, so it doesn't tell whether anything was granted: a name that
// is no currency, card pack or known definition is passed over. Neither argument is used.
bool RewardItem::Receive(Vec3, bool) {
    if (!TryReceiveCurrency() && (IsCollectCard() || MatchObjectDefinition::ContainsKey(prefabName)))
        QueueForHome();
    return true;
}

// Unlike Receive, this asks for a positive count and doesn't look the name up. An unknown name is
// queued all the same, and is logged and discarded at the next drop.
void RewardItem::GetRewardLucky() {
    if (num > 0 && !TryReceiveCurrency())
        QueueForHome();
}

std::vector<RewardLine> RewardItem::Lines(const std::vector<Shared<RewardItem>>& rewards) {
    return Lists::Select(rewards, [](const Shared<RewardItem>& reward) { return reward->Line(); });
}

void RewardItem::QueueForHome() const {
    // Card packs never enter the home list, since they have no object to drop; their panel takes
    // the name and the count at once.
    if (IsCollectCard()) {
        if (CardPackPanel)
            UIManager::Instance()->ShowUI(CardPackPanel(prefabName, num));
        return;
    }
    AddItemToSaveHomeRewardList(MakeShared<RewardItem>(prefabName, num, source));
    UIGlobal::ShowReceivedTip(prefabName);
}

// Drops one object, whatever the count says, and only in a home level. Follow accepts the null
// that comes back when nothing was created.
void RewardItem::ReceiveInHome() {
    if (const std::string level = PlayState::CurrentLevelID(); !Level::IsHomeLevel(level))
        DebugSetting::LogError("[ReceiveInHome Error] current level is not home!!!" + (level.empty() ? "null" : level));
    else
        RewardDrop::Follow(RewardDrop::InFreeCell(prefabName));
}

// Must stay the mirror of InitFromSaveData: a field added to only one of them is lost over a save
// and load.
Shared<SaveData_RewardItem> RewardItem::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_RewardItem>();
    record->m_prefabName = prefabName;
    record->m_num = num;
    record->m_source = source;
    return record;
}

void RewardItem::InitFromSaveData(const SaveData_RewardItem& record) {
    prefabName = record.m_prefabName;
    num = record.m_num;
    source = record.m_source;
}

void RewardItem::AddItemToSaveHomeRewardList(const Shared<RewardItem>& reward) {
    AddItemListToSaveHomeRewardList({reward});
}

// The whole batch is appended before the one save at the end, so the file never holds half of it.
void RewardItem::AddItemListToSaveHomeRewardList(const std::vector<Shared<RewardItem>>& list) {
    // Copies, because the drop counts them down.
    for (const auto& reward : list)
        panelDelayBringHomeList.push_back(MakeShared<RewardItem>(reward->prefabName, reward->num, reward->source));
    SaveHomeRewardList();
}

void RewardItem::InitHomeRewardList() {
    if (const auto record = ZoSaveLoad::LoadHomeRewardListData())
        InitHomeRewardListFromSaveData(record);
}

// Replaces the list instead of adding to it, so it has to run before new rewards are queued.
void RewardItem::InitHomeRewardListFromSaveData(const Shared<SaveData_HomeRewardList>& record) {
    panelDelayBringHomeList = Lists::Select(record->m_panelDelayBringHomeList,
                                            [](const auto& saved) { return MakeShared<RewardItem>(*saved); });
}

Shared<SaveData_HomeRewardList> RewardItem::GetHomeRewardListSaveDataObject() {
    const auto record = MakeShared<SaveData_HomeRewardList>();
    record->m_panelDelayBringHomeList =
        Lists::Select(panelDelayBringHomeList, [](const auto& reward) { return reward->GetSaveDataObject(); });
    return record;
}

void RewardItem::TakeHomeRewardItemDrop() {
    // The list keeps its rewards until the camp's board stands.
    if (panelDelayBringHomeList.empty() || !RewardDrop::BoardIsUp())
        return;
    // Creating an object may grant further rewards; those wait for the next drop.
    const auto due = std::exchange(panelDelayBringHomeList, {});
    Vec3 near = GuiManager::GetScreenCenterInWorldSpace();
    Ref<DrawnObject> last;
    std::vector<std::string> report;
    for (const auto& reward : due) {
        // Notes the count that was due, before the loop below lowers it, so the report may name
        // more than what landed.
        report.push_back(Concat(reward->prefabName, ",", reward->num));
        // An unknown name is not put back on the list, as it would fail again at each drop.
        if (!MatchObjectDefinition::ContainsKey(reward->prefabName)) {
            LogUtils::LogErrorToSDK("TakeHomeRewardItemDrop CreateInFreeCell error!" + reward->prefabName);
            continue;
        }
        // The count falls only after an object exists. With three due and the third failing, the
        // loop stops at num 1, and that one goes back on the list while the next reward still gets
        // its turn.
        for (; reward->num > 0; --reward->num) {
            // The offset adds up across all rewards, so each object aims at a spot of its own: the
            // first 0.3 up from the screen's centre, the third 0.9.
            near += {0, 0.3f, 0.2f};
            const auto object = TryDropOne(*reward, near);
            if (!object)
                break;
            last = object;
        }
        if (reward->num > 0)
            panelDelayBringHomeList.push_back(reward);
    }
    // Saved before the camera and the analytics, so that an exception there can't keep the new
    // state of the list from the saves.
    SaveHomeRewardList();

    try {
        RewardDrop::Follow(last);
        ZoAnalyticsHelper::SendRewardClaimEvent(Text::Join(",", report), "appear");
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("TakeHomeRewardItemDrop error!", e);
    }
}

// An entry without exactly two parts is skipped, but an unreadable buff or value ends the parsing
// and keeps what came before. If A, B and C are known buffs, "A,10;B;C,5" keeps A and C, while
// "A,10;B,x;C,5" keeps only A.
RewardItemBuff::RewardItemBuff(std::string iconPicName, int showNum, const std::string& configBuffStr)
    : RewardItem(std::move(iconPicName), showNum) {
    std::vector<std::string> names;
    for (const std::string& entry : Text::Split(configBuffStr, ';')) {
        const auto parts = Text::Split(entry, ',');
        if (parts.size() != 2)
            continue;
        const auto id = EnumParse<BuffImproveID>(parts[0]);
        const auto value = Parse::Int(parts[1]);
        if (!id || !value)
            break;
        configBuffList.push_back({*id, *value, true});
        if (const auto kind = BuffData::GetBuffDataByID(*id))
            names.push_back(ScriptLocalization::Get(kind->key_name));
    }
    if (configBuffList.empty())
        return;
    // The first buff stands for all of them in the number shown, replacing showNum, which survives
    // only when no buff was read.
    const auto first = BuffData::GetBuffDataByID(configBuffList.front().buffId);
    num = configBuffList.front().buffValue;
    isbuffDouble = first && first->percentage;
    buffText = Text::Join(",", names);
}

// A first buff of 10 reads "+10%" when its kind is a percentage, otherwise "+10".
std::string RewardItemBuff::GetNumText() const {
    return Concat("+", num, isbuffDouble ? "%" : "");
}

void RewardItemBuff::SetCutOffTime(TimeStamp time) {
    endCutOff = time;
}

// Grants nothing without a cut-off time or with less than a second left. The seconds are read
// once, so all buffs of the reward get the same duration.
void RewardItemBuff::GetRewardLucky() {
    const int seconds = endCutOff ? endCutOff->SecondsLeft() : 0;
    if (seconds < 1)
        return;
    const auto buffs = BuffImproveManager::Instance();
    for (const BuffItem& buff : configBuffList) {
        buffs->AddBuff(MakeShared<BuffImproveInfo>(buff.buffId, buff.buffValue, BuffTimeTypeID::TimeEnd, seconds, 0,
                                                   buff.IsIncrease));
        buffs->SaveBuffData();
        buffs->UpdateSceneBuffTimeOut();
    }
}

// QueueForHome shows nothing for a card pack while this hook is unset, so it is registered as
// needed at start-up.
AT_START_UP(NeededAnswers::Need("card pack reward panel", [] { return RewardItem::CardPackPanel != nullptr; }));
