/*
 * Runs the cycle gifts, rows of cards that are taken one after another until an end date. A
 * configuration text is parsed into a config object whose LoadState says whether the gift can run,
 * while the current card's index and the end date live in the camp's keys. Scheduled kinds compute
 * their window from the configured dates and share the buying logic of CycleGiftActivity. The
 * other kind is started by an in-app message and stores its own configuration, so it can resume
 * after a restart. In both, claiming a card advances the index, saves it and rebuilds the info
 * that describes the gift.
 */
#include "game/economy/gifts/CycleGiftActivity.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"
#include "game/events/activities/ActivityUtils.h"
#include "game/events/live/ActivitySystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

namespace {

// The keys were kept in the SDK's key/value store before they moved into the camp's.
constexpr auto kCycleGiftOldStore = CampKeys::From::KeyValueStore;

constexpr const char* kCycleCardSource = "cycle_pack";

// A value of the wrong JSON type makes the whole configuration unreadable.
struct CycleWrongType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Separates a member that is absent or null, for which the caller picks a default, from one of the
// wrong type, which throws and ends up as the Error state in ReadCycleConfig.
std::optional<int> CycleIntMember(const Json& object, const char* key) {
    if (!object.Has(key) || object[key].IsNull())
        return std::nullopt;
    if (!object[key].IsNumber())
        throw CycleWrongType(key);
    return object[key].AsInt();
}

std::optional<std::string> CycleTextMember(const Json& object, const char* key) {
    if (!object.Has(key) || object[key].IsNull())
        return std::nullopt;
    if (!object[key].IsString())
        throw CycleWrongType(key);
    return object[key].AsString();
}

// The fields that every kind of card has, from one card object.
template <class Pack>
Pack ReadCycleCard(const Json& card) {
    if (!card.IsObject())
        throw CycleWrongType("packages");
    Pack pack;
    pack.type = CycleTextMember(card, "type").value_or("");
    pack.payID = CycleIntMember(card, "pay_id").value_or(0);
    pack.cost = CycleIntMember(card, "cost").value_or(0);
    if (card.Has("rewards") && !card["rewards"].IsNull()) {
        if (!card["rewards"].IsArray())
            throw CycleWrongType("rewards");
        // Reached only for an array; a card without rewards keeps the pack's default container.
        pack.rewards = RewardPackContainer::JArrayToContainer(card["rewards"], kCycleCardSource, "");
    }
    return pack;
}

// A card's bonus share: the number its JSON text reads as.
float ReadCycleValue(const Json& card) {
    if (!card.Has("value") || card["value"].IsNull())
        return 0;
    // The share may be written as a number or as text, so 0.5 and " 0.5 " both read as 0.5. Text
    // that is no number fails the whole configuration.
    const std::string text = card["value"].IsString() ? card["value"].AsString() : card["value"].Dump();
    const std::optional<float> value = Parse::Float(Text::Trim(text));
    if (!value)
        throw CycleWrongType("value");
    return *value;
}

// The configuration object of a text: Closed for an empty one, Error for one that is no JSON object.
std::optional<Json> CycleConfigObject(const std::string& text, ActivityModuleState& state) {
    if (text.empty()) {
        state = ActivityModuleState::Closed;
        return std::nullopt;
    }
    std::optional<Json> config = Json::TryParse(text);
    if (!config || !config->IsObject()) {
        state = ActivityModuleState::Error;
        return std::nullopt;
    }
    return config;
}

// Reads a configuration's text into its state: Success once `read` has taken the object, Closed when `read` turns it
// down, Error when the text is no object or a member is of the wrong type.
template <class Read>
void ReadCycleConfig(const std::string& text, ActivityModuleState& state, Read read) {
    const std::optional<Json> config = CycleConfigObject(text, state);
    if (!config)
        return;
    try {
        // The constructors pass a reader that fills their own members, so members read before a
        // failure stay set. LoadState must be checked before the members are used.
        state = read(*config) ? ActivityModuleState::Success : ActivityModuleState::Closed;
    } catch (const std::exception&) {
        state = ActivityModuleState::Error;
    }
}

// The dates of a schedule; false, closing the gift, without a readable start or end.
bool ReadCycleSchedule(const Json& config, DateTimeOffset& notice, DateTimeOffset& start, DateTimeOffset& end) {
    if (!ActivityUtils::TryParseDateTimeOffset(config, "start", start) ||
        !ActivityUtils::TryParseDateTimeOffset(config, "end", end))
        return false;
    // Without a readable notice date the gift is announced at its start.
    if (!ActivityUtils::TryParseDateTimeOffset(config, "notice", notice))
        notice = start;
    return true;
}

// No value means the configuration has no card list, which GameCycleGift treats differently from
// an empty list. The reader also gets the card's position, counted from 0.
template <class Pack, class Read>
std::optional<std::vector<Pack>> ReadCycleCards(const Json& config, Read read) {
    if (!config.Has("packages") || config["packages"].IsNull())
        return std::nullopt;
    if (!config["packages"].IsArray())
        throw CycleWrongType("packages");
    std::vector<Pack> cards;
    for (const Json& card : config["packages"].Items())
        cards.push_back(read(card, static_cast<int>(cards.size())));
    return cards;
}

// The stored form of a date, which the store has always held as the culture's text; the minimum when unreadable.
DateTimeOffset StoredCycleDate(const std::string& text) {
    if (text.empty())
        return DateTimeOffset::MinValue();
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

// Accepts a number or its text form, so both 7 and "7" give 7. Anything else gives no value, and
// the callers then keep what the device has.
std::optional<int> CycleCloudInt(const Json& value) {
    if (value.IsNumber())
        return value.AsInt();
    return value.IsString() ? Parse::Int(Text::Trim(value.AsString())) : std::nullopt;
}

std::string CycleCloudText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// Reads the configuration's text into the gift's configuration and answers its state; an unread configuration is an
// error, as one that failed.
template <class Config>
ActivityModuleState TakeCycleConfig(Shared<Config>& config, const std::string& text) {
    config = MakeShared<Config>(text);
    const ActivityModuleState state = config->LoadState;
    return state == ActivityModuleState::None ? ActivityModuleState::Error : state;
}

// Finds the window of a scheduled gift that holds now or comes next, and starts the gift's info afresh with its dates.
template <class Config, class Info>
bool FindCycleWindow(DateTimeOffset now, const Config& config, DateTimeOffset& notice, DateTimeOffset& start,
                     DateTimeOffset& end, Info& info) {
    // Clears everything in the info, cards and titles included, so BuildView has to run afterwards
    // to fill them in. The dates are copied even when no window is found.
    info = {};
    const bool found = ActivityUtils::TryCalculateActivityDate(now, config.NoticeDate, config.StartDate, config.EndDate,
                                                               config.Cycle, notice, start, end);
    info.noticeDate = notice;
    info.startDate = start;
    info.endDate = end;
    return found;
}

} // namespace

// --- Configurations ---

ActivityConfig_CycleGift2::ActivityConfig_CycleGift2(const std::string& text) {
    ReadCycleConfig(text, LoadState, [this](const Json& config) {
        // Returning false here closes the gift: a schedule without dates counts as not running,
        // not as an error.
        if (!ReadCycleSchedule(config, NoticeDate, StartDate, EndDate))
            return false;
        Cycle = CycleIntMember(config, "cycle").value_or(0);
        OpenLevel = CycleIntMember(config, "open_lv").value_or(0);
        title = CycleTextMember(config, "title").value_or("");
        desc = CycleTextMember(config, "desc").value_or("");
        GiftPacks =
            ReadCycleCards<Cycle2Pack>(config, [](const Json& card, int) { return ReadCycleCard<Cycle2Pack>(card); });
        return true;
    });
}

ActivityConfig_CycleGift3::ActivityConfig_CycleGift3(const std::string& text) {
    ReadCycleConfig(text, LoadState, [this](const Json& config) {
        if (!ReadCycleSchedule(config, NoticeDate, StartDate, EndDate))
            return false;
        Cycle = CycleIntMember(config, "cycle").value_or(0);
        title = CycleTextMember(config, "title");
        GiftPacks = ReadCycleCards<Cycle3Pack>(config, [](const Json& card, int) {
            Cycle3Pack pack;
            // Assigns only the base part of the pack, so the common fields come from the shared
            // reader and the share is added after it.
            static_cast<Cycle2Pack&>(pack) = ReadCycleCard<Cycle2Pack>(card);
            pack.value = ReadCycleValue(card);
            return pack;
        });
        return true;
    });
}

ActivityConfig_CycleGift::ActivityConfig_CycleGift(const std::string& text) {
    ReadCycleConfig(text, LoadState, [this](const Json& config) {
        // A missing duration keeps the member's default, but a given one below 1 second closes the
        // gift, since it would end as soon as it started.
        if (const std::optional<int> seconds = CycleIntMember(config, "duration")) {
            duration = *seconds;
            if (duration < 1)
                return false;
        }
        title = CycleTextMember(config, "title");
        GiftPacks = ReadCycleCards<CyclePack>(config, [](const Json& card, int position) {
            CyclePack pack;
            const Cycle2Pack common = ReadCycleCard<Cycle2Pack>(card);
            pack.type = common.type;
            pack.payID = common.payID;
            pack.cost = common.cost;
            pack.rewards = common.rewards;
            // A card without an id is named by its position, so the third card becomes
            // "cycle_pack_2". Inserting or reordering such cards therefore changes their ids.
            pack.pack_id = CycleTextMember(card, "pack_id").value_or("cycle_pack_" + ToText(position));
            return pack;
        });
        return true;
    });
}

// --- Stored state of the scheduled kinds ---

void ActivityData_CycleGiftSeries::LoadFromLocal() {
    try {
        EndDate = StoredCycleDate(CampKeys::GetString(m_keys.endDate, "", kCycleGiftOldStore));
        currentIndex = CampKeys::GetInt(m_keys.index, 0, kCycleGiftOldStore);
    } catch (const std::exception&) {
        // A failed read falls back to the first card and the minimum date, which counts as already
        // ended. The state is still Success below, so bad stored data does not block the gift.
        currentIndex = 0;
        EndDate = DateTimeOffset::MinValue();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CycleGiftSeries::SaveToLocal() {
    // The version key is optional; a kind without one also stays out of the cloud copy, because
    // CloudForm looks for that key.
    if (m_keys.version)
        CampKeys::SetInt(m_keys.version, DataVersion());
    // The minimum date is stored as empty text, which StoredCycleDate turns back into the minimum.
    CampKeys::SetString(m_keys.endDate, EndDate == DateTimeOffset::MinValue() ? "" : EndDate.ToString());
    CampKeys::SetInt(m_keys.index, currentIndex);
    // A taken card is saved with what it gave.
    SaveSet::Request(0);
}

// Uses the storage keys themselves as member names, which lets StoreCloudForm write them straight
// back. The empty object stands for nothing to send and is ignored on the way in.
Json ActivityData_CycleGiftSeries::CloudForm(Keys keys) {
    if (!keys.version || !CampKeys::HasKey(keys.version, kCycleGiftOldStore))
        return Json::Object();
    return Json::Object({{keys.version, CampKeys::GetInt(keys.version, 0, kCycleGiftOldStore)},
                         {keys.endDate, CampKeys::GetString(keys.endDate, "", kCycleGiftOldStore)},
                         {keys.index, CampKeys::GetInt(keys.index, 0, kCycleGiftOldStore)}});
}

void ActivityData_CycleGiftSeries::StoreCloudForm(Keys keys, const Json& data) {
    if (!data.IsObject() || data.Size() == 0)
        return;
    try {
        // The version key can be null, and a number that cannot be read is skipped, leaving the
        // device's own value in place.
        for (const char* key : {keys.version, keys.index}) {
            if (!key || !data.Has(key))
                continue;
            if (const std::optional<int> value = CycleCloudInt(data[key]))
                CampKeys::SetInt(key, *value);
        }
        if (data.Has(keys.endDate))
            CampKeys::SetString(keys.endDate, CycleCloudText(data[keys.endDate]));
    } catch (const std::exception&) {
        // A cloud copy that cannot be taken leaves the device's.
    }
}

// --- What the scheduled kinds share ---

bool CycleGiftActivity::HasCycleGift() const {
    return InitState() == ActivityModuleState::Success && Data().EndDate > Now();
}

// Only the card at the current index can be bought, so cards cannot be skipped or taken twice. The
// bounds check covers a finished row, whose index lies one past the last card.
bool CycleGiftActivity::CanBuy(int index) const {
    return InitState() == ActivityModuleState::Success && index == Data().currentIndex && HasCardList() && index >= 0 &&
           index < static_cast<int>(m_cards.size());
}

// Moves on to the next card and saves before the view is rebuilt. With three cards, claiming index
// 2 gives 3, which becomes 0 for a kind that wraps around. Afterwards CurrentCardType answers for
// the next card, so anything needed from the claimed one must be read beforehand.
bool CycleGiftActivity::ClaimReward(int index) {
    if (!CanBuy(index))
        return false;
    ActivityData_CycleGiftSeries& data = Stored();
    ++data.currentIndex;
    if (WrapsAround() && data.currentIndex >= static_cast<int>(m_cards.size()))
        data.currentIndex = 0;
    data.SaveToLocal();
    BuildView();
    return true;
}

std::string CycleGiftActivity::CurrentCardType() const {
    const int index = Data().currentIndex;
    // A finished or empty row has no current card and answers with empty text.
    return index >= 0 && index < static_cast<int>(m_cards.size()) ? m_cards[index].type : "";
}

bool CycleGiftActivity::LoadData() {
    Stored().LoadFromLocal();
    return Stored().LoadState == ActivityModuleState::Success;
}

// --- The registry's scheduled kind ---

ActivityModuleState Activity_CycleGift2::ReadConfig(const std::string& remoteConfig) {
    return TakeCycleConfig(ActivityConfig, remoteConfig);
}

bool Activity_CycleGift2::FindWindow(DateTimeOffset now) {
    // Reads the dates from the configuration, so ReadConfig must have set it before.
    return FindCycleWindow(now, *ActivityConfig, m_windowNotice, m_windowStart, m_windowEnd, _cycleGiftPackInfo);
}

// Copies the configured cards into the shared card type, whose extra share keeps its default here,
// and then fills the info from the stored index and date.
void Activity_CycleGift2::BuildView() {
    m_cards.clear();
    const std::vector<Cycle2Pack> cards = ActivityConfig->GiftPacks.value_or(std::vector<Cycle2Pack>());
    for (const Cycle2Pack& card : cards) {
        Cycle3Pack shown;
        static_cast<Cycle2Pack&>(shown) = card.Clone();
        m_cards.push_back(shown);
    }
    // Without cards the sequence is empty, and its index 0.
    if (ActivityData.currentIndex >= static_cast<int>(m_cards.size()) && ActivityData.currentIndex != 0) {
        // Handles a list that has become shorter: with a stored index of 4 and only three cards
        // left, the sequence starts again at 0. Saving keeps the stored index in step with the one
        // shown.
        ActivityData.currentIndex = 0;
        ActivityData.SaveToLocal();
    }
    _cycleGiftPackInfo.currentIndex = ActivityData.currentIndex;
    _cycleGiftPackInfo.endDate = ActivityData.EndDate;
    _cycleGiftPackInfo.title = ActivityConfig->title;
    _cycleGiftPackInfo.desc = ActivityConfig->desc;
    _cycleGiftPackInfo.cycleGiftPacks = cards;
}

// --- The game's scheduled kinds ---

template <class ConfigT, class DataT>
ActivityModuleState GameCycleGift<ConfigT, DataT>::ReadConfig(const std::string& remoteConfig) {
    return TakeCycleConfig(ActivityConfig, remoteConfig);
}

template <class ConfigT, class DataT>
bool GameCycleGift<ConfigT, DataT>::FindWindow(DateTimeOffset now) {
    return FindCycleWindow(now, *ActivityConfig, this->m_windowNotice, this->m_windowStart, this->m_windowEnd, m_info);
}

template <class ConfigT, class DataT>
void GameCycleGift<ConfigT, DataT>::BuildView() {
    // Unlike Activity_CycleGift2, an index past the last card is kept here, so a finished row
    // stays finished when the view is rebuilt. Only a missing list resets it.
    this->m_cards = ActivityConfig->GiftPacks.value_or(std::vector<Cycle3Pack>());
    // Without a card list the row is empty, and its index 0.
    if (!ActivityConfig->GiftPacks && ActivityData.currentIndex != 0) {
        ActivityData.currentIndex = 0;
        ActivityData.SaveToLocal();
    }
    m_info.currentIndex = ActivityData.currentIndex;
    m_info.endDate = ActivityData.EndDate;
    m_info.title = ActivityConfig->title;
    m_info.cycleGiftPacks = this->m_cards;
}

// The member templates are defined in this source file, so another pair of configuration and data
// types needs its own instantiation here to link.
template class GameCycleGift<ActivityConfig_CycleGift3, ActivityData_CycleGift3>;
template class GameCycleGift<ActivityConfig_CycleGift_Special, ActivityData_CycleGift_Special>;

// --- The kind that in-app messages start ---

void ActivityData_CycleGift::LoadFromLocal() {
    try {
        int version = 0;
        // The current version key wins; a value found only under the old key is moved over, so the
        // move happens once. With neither key the version stays 0.
        if (CampKeys::HasKey(Key_Version, kCycleGiftOldStore)) {
            version = CampKeys::GetInt(Key_Version, 0, kCycleGiftOldStore);
        } else if (CampKeys::HasKey(Key_OldVersion, kCycleGiftOldStore)) {
            version = CampKeys::GetInt(Key_OldVersion, 0, kCycleGiftOldStore);
            CampKeys::DeleteKey(Key_OldVersion);
            CampKeys::SetInt(Key_Version, version);
        }
        EndDate = StoredCycleDate(CampKeys::GetString(Key_EndDate, "", kCycleGiftOldStore));
        currentIndex = CampKeys::GetInt(Key_Index, 0, kCycleGiftOldStore);
        const std::string stored = CampKeys::GetString(Key_RemoteConfig, "", kCycleGiftOldStore);
        const std::string storedName = CampKeys::GetString(Key_DisplayName, "", kCycleGiftOldStore);
        // Version 1 stored no configuration of its own, so the text comes from a fixed remote key.
        if (version == 1) {
            remoteConfig = RemoteConfigSystem::GetRemoteConfig_String("activity_cycle_gift");
            displayName = "cycle_gift";
        } else if (version <= 0 || version == 2) {
            remoteConfig = stored;
            displayName = "cycle_gift";
        } else if (version == 3) {
            remoteConfig = stored;
            displayName = storedName;
        } else {
            // Later versions store the remote key and ask for its present text, so a changed
            // configuration reaches a gift that is already running. When the key is missing or
            // gives nothing, the text saved at the start is used.
            if (CampKeys::HasKey(Key_RemoteConfigKey, kCycleGiftOldStore)) {
                remoteConfigKey = CampKeys::GetString(Key_RemoteConfigKey, "", kCycleGiftOldStore);
                if (!remoteConfigKey.empty())
                    remoteConfig = RemoteConfigSystem::GetRemoteConfig_String(remoteConfigKey);
            }
            if (remoteConfig.empty())
                remoteConfig = stored;
            displayName = storedName;
        }
    } catch (const std::exception&) {
        // The minimum end date makes the gift count as over, so a half-read state is not offered
        // to the player.
        currentIndex = 0;
        EndDate = DateTimeOffset::MinValue();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CycleGift::SaveToLocal() {
    // Always writes the current version, so data loaded in an older form is upgraded by its next
    // save.
    CampKeys::SetInt(Key_Version, kDataVersion);
    CampKeys::SetString(Key_EndDate, EndDate == DateTimeOffset::MinValue() ? "" : EndDate.ToString());
    CampKeys::SetInt(Key_Index, currentIndex);
    // The key is removed instead of stored empty, because GetLocalDataForCloudData decides by its
    // presence whether to send the key or the whole text.
    if (remoteConfigKey.empty())
        CampKeys::DeleteKey(Key_RemoteConfigKey);
    else
        CampKeys::SetString(Key_RemoteConfigKey, remoteConfigKey);
    CampKeys::SetString(Key_RemoteConfig, remoteConfig);
    CampKeys::SetString(Key_DisplayName, displayName);
    SaveSet::Request(0);
}

Json ActivityData_CycleGift::GetLocalDataForCloudData() {
    if (!CampKeys::HasKey(Key_Version, kCycleGiftOldStore))
        return Json::Object();
    Json data = Json::Object({{Key_Version, CampKeys::GetInt(Key_Version, 0, kCycleGiftOldStore)},
                              {Key_EndDate, CampKeys::GetString(Key_EndDate, "", kCycleGiftOldStore)},
                              {Key_Index, CampKeys::GetInt(Key_Index, 0, kCycleGiftOldStore)}});
    // Sends either the remote key or the configuration text, not both; with the key, the receiving
    // device can look the text up itself.
    if (CampKeys::HasKey(Key_RemoteConfigKey, kCycleGiftOldStore))
        data.Set(Key_RemoteConfigKey, CampKeys::GetString(Key_RemoteConfigKey, "", kCycleGiftOldStore));
    else
        data.Set(Key_RemoteConfig, CampKeys::GetString(Key_RemoteConfig, "", kCycleGiftOldStore));
    data.Set(Key_DisplayName, CampKeys::GetString(Key_DisplayName, "", kCycleGiftOldStore));
    return data;
}

void ActivityData_CycleGift::SetCloudDataToLocalData(const Json& data) {
    if (!data.IsObject() || data.Size() == 0)
        return;
    try {
        for (const char* key : {Key_Version, Key_Index}) {
            if (data.Has(key))
                if (const std::optional<int> value = CycleCloudInt(data[key]))
                    CampKeys::SetInt(key, *value);
        }
        if (data.Has(Key_EndDate))
            CampKeys::SetString(Key_EndDate, CycleCloudText(data[Key_EndDate]));
        if (data.Has(Key_RemoteConfigKey)) {
            CampKeys::SetString(Key_RemoteConfigKey, CycleCloudText(data[Key_RemoteConfigKey]));
            // The device's text may belong to a different gift, and LoadFromLocal would fall back
            // to it if the new key gave nothing.
            CampKeys::DeleteKey(Key_RemoteConfig);
        } else if (data.Has(Key_RemoteConfig)) {
            // A key left behind would take precedence over the text just received when the data is
            // loaded.
            CampKeys::DeleteKey(Key_RemoteConfigKey);
            CampKeys::SetString(Key_RemoteConfig, CycleCloudText(data[Key_RemoteConfig]));
        }
        if (data.Has(Key_DisplayName))
            CampKeys::SetString(Key_DisplayName, CycleCloudText(data[Key_DisplayName]));
    } catch (const std::exception&) {
        // A cloud copy that cannot be taken leaves the device's.
    }
}

void Activity_CycleGift::InitActivity(const std::string&) {
    // Starts from empty data because LoadFromLocal leaves the remote key untouched for older
    // versions, and a key from an earlier run would survive.
    ActivityData = {};
    ActivityData.LoadFromLocal();
    if (ActivityData.LoadState != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    _cycleGiftPackInfo = {};
    // A gift that has ended needs no configuration and still reaches Success below, the state
    // SaveNewCycleGiftPack requires to start the next one.
    if (ActivityData.EndDate > Oxa::TimerSystem::ServerUtcNow()) {
        // A running gift without its configuration has no cards to show, so it is ended and the
        // stored state cleared.
        if (ActivityData.remoteConfig.empty()) {
            CleanCycleGiftPack();
        } else {
            ActivityConfig = MakeShared<ActivityConfig_CycleGift>(ActivityData.remoteConfig);
            const ActivityModuleState state = ActivityConfig->LoadState;
            if (state == ActivityModuleState::Closed)
                return SetInitState(ActivityModuleState::Closed);
            if (state != ActivityModuleState::Success)
                return SetInitState(ActivityModuleState::Error);
            RefreshInfo();
        }
    }
    // The state must be set before the timer, since RefreshTimer does nothing unless HasCycleGift
    // sees Success.
    SetInitState(ActivityModuleState::Success);
    RefreshTimer();
}

// Ends the gift at once: the minimum date makes HasCycleGift false, and the save clears the stored
// configuration so it is not picked up again.
void Activity_CycleGift::CleanCycleGiftPack() {
    ActivityData.currentIndex = 0;
    ActivityData.EndDate = DateTimeOffset::MinValue();
    ActivityData.remoteConfig.clear();
    ActivityData.remoteConfigKey.clear();
    ActivityData.SaveToLocal();
}

bool Activity_CycleGift::HasCycleGift() const {
    return InitState() == ActivityModuleState::Success && ActivityData.EndDate > Oxa::TimerSystem::ServerUtcNow();
}

bool Activity_CycleGift::CanBuy(int index) const {
    return InitState() == ActivityModuleState::Success && index == ActivityData.currentIndex && ActivityConfig &&
           ActivityConfig->GiftPacks && index >= 0 && index < static_cast<int>(ActivityConfig->GiftPacks->size());
}

bool Activity_CycleGift::ClaimReward(int index) {
    if (!CanBuy(index))
        return false;
    // There is no wrapping here: after the last of three cards the index is 3 and CanBuy refuses
    // every card until a new gift starts.
    ++ActivityData.currentIndex;
    ActivityData.SaveToLocal();
    RefreshInfo();
    return true;
}

// Starts a gift from an in-app message, replacing the one in progress. It needs an initialised
// activity and both the configuration text and its remote key; otherwise the message is ignored.
void Activity_CycleGift::SaveNewCycleGiftPack(const Oxa::InAppMessage::InAppMessagePackData& pack) {
    if (InitState() != ActivityModuleState::Success || pack.cycleGift_RemoteConfig.empty() ||
        pack.cycleGift_RemoteConfigKey.empty())
        return;
    ActivityConfig = MakeShared<ActivityConfig_CycleGift>(pack.cycleGift_RemoteConfig);
    // Checked before the stored data is touched, so an unusable configuration changes the state
    // but does not overwrite the saved progress.
    const ActivityModuleState state = ActivityConfig->LoadState;
    if (state == ActivityModuleState::Closed)
        return SetInitState(ActivityModuleState::Closed);
    if (state != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    ActivityData.currentIndex = 0;
    // The end is counted from the server's time at this moment: a duration of 86400 ends the gift
    // one day from now.
    ActivityData.EndDate = Oxa::TimerSystem::ServerUtcNow().AddSeconds(ActivityConfig->duration);
    ActivityData.remoteConfig = pack.cycleGift_RemoteConfig;
    // The key is saved beside the text so that a later load can fetch the newest configuration and
    // keep the text as its fallback.
    ActivityData.remoteConfigKey = pack.cycleGift_RemoteConfigKey;
    ActivityData.SaveToLocal();
    RefreshInfo();
    RefreshTimer();
}

// Replaces only the configuration. The info keeps its former title and cards until RefreshInfo
// runs.
ActivityModuleState Activity_CycleGift::RefreshConfig(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_CycleGift>(config);
    return ActivityConfig->LoadState;
}

void Activity_CycleGift::RefreshInfo() {
    _cycleGiftPackInfo.currentIndex = ActivityData.currentIndex;
    _cycleGiftPackInfo.endDate = ActivityData.EndDate;
    _cycleGiftPackInfo.displayName = ActivityData.displayName;
    // Without a configuration the title and cards stay as they were, while the index, end date and
    // name are still updated.
    if (ActivityConfig) {
        _cycleGiftPackInfo.title = ActivityConfig->title;
        _cycleGiftPackInfo.cycleGiftPacks = ActivityConfig->GiftPacks.value_or(std::vector<CyclePack>());
    }
}

void Activity_CycleGift::RefreshTimer() {
    if (!HasCycleGift())
        return;
    const auto timers = Oxa::TimerSystem::Instance();
    if (!timers)
        return;
    // The earlier timer has to go first, or the end date of a replaced gift would call OnEnd while
    // the new gift is still running.
    if (nextRefreshTimer)
        timers->RemoveTimer(nextRefreshTimer);
    nextRefreshTimer = timers->AddTimer(ActivityData.EndDate, Bind(&m_timerOwner, [this] { OnEnd(); }));
}

void Activity_CycleGift::OnEnd() {
    // Leaving Success makes HasCycleGift and CanBuy answer false before the activity system is
    // asked to refresh.
    SetInitState(ActivityModuleState::NeedRefresh);
    ActivitySystem::Instance()->RefreshActivity(false);
}
