/*
 * Fills a pot of gems with each merge and lets the player buy it while a repeating time window is
 * open. Start-up loads the stored pot, asks for the cloud's copy, then reads the remote config and
 * picks the window that has not ended yet, emptying the pot if it was last saved before that
 * window began. Merges then raise the value, and a delivered order marks the pot bought, which
 * closes it. Changes go through one save routine that stamps the time, and that stamp decides both
 * whether a pot belongs to the current window and whether the cloud's copy is newer.
 */
#include "game/economy/gifts/SavingPotManager.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// These names are also the field names of the cloud document, so renaming one loses the value in
// the saves and in the cloud alike.
constexpr const char* kValueKey = "Pot_gemsValue";
constexpr const char* kSaveTimeKey = "Pot_saveTime";
constexpr const char* kBuyKey = "Pot_GemBuy";
constexpr const char* kPopKey = "Pot_ShowPop";
constexpr const char* kPopCanBuyKey = "Pot_ShowPop_canbuy";
constexpr const char* kFirstTimeKey = "Pot_firstTime";
// The number of repeats tried when looking for a window. With a loop of 7 days the last one tried
// starts 6993 days after the first.
constexpr int kWindowSearch = 1000;
// The pot is saved with the merges that fill it and the order that buys it; a save of an older version kept it in the
// key/value store.
constexpr CampKeys::From kPotOldStore = CampKeys::From::KeyValueStore;

// The fallback stands in for a missing key only; a stored text that is not a number reads as 0.
float ReadFloat(const char* key, float fallback) {
    return CampKeys::HasKey(key, kPotOldStore) ? Parse::Float(CampKeys::GetString(key, "", kPotOldStore)).value_or(0)
                                               : fallback;
}

// Window checks and save stamps both take their time here, so they can be compared with each
// other.
DateTimeOffset PotNow() {
    return TimerSystem::ServerUtcNow();
}

// A text that names no zone is UTC.
std::optional<DateTimeOffset> ParseTime(const std::string& text) {
    const std::optional<DateTimeOffset> parsed = DateTimeOffset::TryParse(text);
    if (!parsed)
        return std::nullopt;
    // A zone is a closing Z or an offset such as "+02:00", with its sign six characters from the
    // end and its colon three. The colon test matters: a bare yyyy-MM-dd also has a dash six from
    // the end, but a second dash where the colon would be.
    const std::string trimmed = Text::Trim(text);
    const bool namesZone =
        trimmed.ends_with('Z') || trimmed.ends_with('z') ||
        (trimmed.size() > 6 && (trimmed[trimmed.size() - 6] == '+' || trimmed[trimmed.size() - 6] == '-') &&
         trimmed[trimmed.size() - 3] == ':');
    // Without a zone the clock reading is kept and given an offset of zero, whatever offset the
    // parser assumed.
    return namesZone ? *parsed : DateTimeOffset(parsed->DateTime().Ticks(), TimeSpan());
}

int ParseIntOrThrow(const Json& value) {
    return Parse::IntOrThrow(value.ToString());
}

// The gems the panel shows and sells: the value's ceiling, within 0 and the maximum.
int ShownValue(float value, int maxValue) {
    // Any started gem counts as whole: 0.25 shows 1. With a maximum of 100, a pot at 99.25 already
    // shows 100, though it is not yet full for AddPotValue.
    return std::clamp(static_cast<int>(std::ceil(value)), 0, maxValue);
}

} // namespace

SavingPotDefinition SavingPotDefinition::Read(const Json& object, DateTimeOffset today) {
    SavingPotDefinition definition;
    definition.startTime = today;
    definition.endTime = today.AddDays(3);
    // The order of the fields matters. A number that does not parse ends the reading, so a bad
    // Rate leaves buyCount, maxCount, loopDay and payID at their defaults too. A time that does
    // not parse only keeps its own default.
    try {
        if (object.Has("startTime"))
            definition.startTime = ParseTime(object["startTime"].ToString()).value_or(definition.startTime);
        // Set again now that the start is known, so a config that gives only a start still gets a
        // window of three days from it.
        definition.endTime = definition.startTime.AddDays(3);
        if (object.Has("endTime"))
            definition.endTime = ParseTime(object["endTime"].ToString()).value_or(definition.endTime);
        if (object.Has("Rate"))
            definition.Rate = Parse::FloatOrThrow(object["Rate"].ToString());
        if (object.Has("buyCount"))
            definition.buyCount = ParseIntOrThrow(object["buyCount"]);
        if (object.Has("maxCount"))
            definition.maxCount = ParseIntOrThrow(object["maxCount"]);
        if (object.Has("loopDay"))
            definition.loopDay = ParseIntOrThrow(object["loopDay"]);
        if (object.Has("payID"))
            definition.payID = ParseIntOrThrow(object["payID"]);
    } catch (const std::exception&) {
        // The fields read so far stand.
    }
    return definition;
}

void SavingPotManager::Init() {
    // Must come before ChickOpenState, which compares the loaded save time with the window's start
    // to decide whether the pot is emptied.
    Load(false);
    ChickOpenState();
    // A repeated Init reloads the pot but must not add the handlers again, or each merge would
    // count twice.
    if (!std::exchange(m_listening, true)) {
        GameActionHandler::OnAction.Add(this, &SavingPotManager::MatchActionCB);
        PurchaseDelivery::OnDelivering.Add(this, &SavingPotManager::OnDelivered);
    }
}

void SavingPotManager::Load(bool /*needDownLoadData*/) {
    gemsPotValue = ReadFloat(kValueKey, 0);
    m_lastSaveData =
        ParseTime(CampKeys::GetString(kSaveTimeKey, "", kPotOldStore)).value_or(DateTimeOffset::MinValue());
    gemsBuy = CampKeys::GetBool(kBuyKey, false, kPotOldStore);
    autoShowPopup = CampKeys::GetBool(kPopKey, false, kPotOldStore);
    showPopup_canBuy = CampKeys::GetBool(kPopCanBuyKey, false, kPotOldStore);
    m_firstTime = ParseTime(CampKeys::GetString(kFirstTimeKey, "", kPotOldStore)).value_or(DateTimeOffset::MinValue());
    SetDataFromFirestore();
}

void SavingPotManager::ChickOpenState() {
    // Stays false until the whole config is read, so an exception on the way leaves
    // IsOpenSavingPot answering false.
    loadRemoteData = false;
    m_definitionDict.Clear();
    m_openType = PotType::none;
    const std::string text = RemoteConfig::TryGetRemoteConfig("SavingPotGift");
    if (!text.empty()) {
        // A value that is no JSON object fails the start-up step, so the pot stays closed for the run.
        const Json config = Json::Parse(text);
        if (!config.IsObject())
            throw Error("SavingPotGift is not a JSON object");
        if (const auto level = Parse::Int(config["lv"].ToString()))
            m_openlv = *level;
        const Json& gems = config["gems"];
        if (!gems.IsNull() && !gems.ToString().empty()) {
            // The gems entry may be an object or a string that itself holds JSON, which takes a
            // second parse.
            const Json object = gems.IsString() ? Json::Parse(gems.AsString()) : gems;
            if (!object.IsObject())
                throw Error("SavingPotGift's gems is not a JSON object");
            m_definitionDict.Set(PotType::Gems, SavingPotDefinition::Read(object, DateTimeOffset(PotNow().Date())));
        }
    }
    loadRemoteData = true;

    const SavingPotDefinition* gems = m_definitionDict.Find(PotType::Gems);
    if (!gems)
        return;
    const DateTimeOffset now = PotNow();
    for (int i = 0; i < kWindowSearch; ++i) {
        // Takes the first repeat whose end is still ahead. With a window of days 0 to 3 and a loop
        // of 7, day 8 skips the first, which ended on day 3, and takes days 7 to 10. Day 4 takes
        // the same one before it has begun, so IsOpenSavingPot checks the start as well. A loop of
        // 0 never moves the window, and once that has ended the type stays none.
        const TimeSpan shift = TimeSpan::FromDays(static_cast<double>(i) * gems->loopDay);
        if (gems->endTime + shift <= now)
            continue;
        m_openType = PotType::Gems;
        m_startTime = gems->startTime + shift;
        m_endTime = gems->endTime + shift;
        payID = gems->payID;
        m_gRate = gems->Rate;
        m_maxValue = gems->maxCount;
        // About two thirds of the maximum, rounded up: 100 gives 67.
        m_canBuyValue = static_cast<int>(std::ceil(static_cast<float>(gems->maxCount) * 0.6666667f));
        // A pot last saved before this window began belongs to an earlier one, so its value, its
        // purchase and its popup marks are dropped.
        if (m_lastSaveData < m_startTime) {
            gemsPotValue = 0;
            gemsBuy = autoShowPopup = showPopup_canBuy = false;
        }
        // Stamps the pot with the current time, so a later start inside the same window finds it
        // newer than the start and keeps it.
        Save(true);
        return;
    }
}

bool SavingPotManager::IsOpenSavingPot() const {
    const DateTimeOffset now = PotNow();
    return UIGlobal::GetHomeTumlinsPower() >= m_openlv && loadRemoteData && now >= m_startTime && now <= m_endTime &&
           m_openType != PotType::none && !(m_openType == PotType::Gems && gemsBuy);
}

void SavingPotManager::MatchActionCB(GameActionTypeID action, Ref<DrawnObject> /*target*/) {
    if (action == GameActionTypeID::Match || action == GameActionTypeID::Match5Plus)
        AddPotValue(PotType::Gems, 1);
}

void SavingPotManager::AddPotValue(PotType type, int cost) {
    if (!IsOpenSavingPot() || type != m_openType)
        return;
    if (type == PotType::Gems) {
        // The exact comparison works because a full pot is set to precisely the maximum below. The
        // rate is a divisor, so 0 or less adds nothing.
        if (gemsPotValue == static_cast<float>(m_maxValue) || m_gRate <= 0 || gemsBuy)
            return;
        const float before = gemsPotValue;
        // The rate is the number of merges per gem: at 4, each merge adds 0.25.
        gemsPotValue += static_cast<float>(cost) / m_gRate;
        if (gemsPotValue >= static_cast<float>(m_maxValue)) {
            // Capped before the popup, because opening it saves the pot first.
            gemsPotValue = static_cast<float>(m_maxValue);
            FullAndShowPop();
        }
        // Uploads only when the shown number rises: 1 to 1.25 turns 1 into 2 and is sent, while
        // 1.25 to 1.5 still shows 2 and is only saved on the device.
        Save(std::ceil(gemsPotValue) > std::ceil(before));
    }
    Refresh();
}

void SavingPotManager::Save(bool needUpdate) {
    // Taken before the keys are written, since the stamp is stored with them. The upload reads
    // those keys and not the fields, so it has to come last.
    m_lastSaveData = PotNow();
    // Kept to the last digit: a fill a hair above a whole gem shows the next one, and must after a start as well.
    CampKeys::SetString(kValueKey, ToText(gemsPotValue, "R"));
    CampKeys::SetString(kSaveTimeKey, m_lastSaveData.ToString());
    CampKeys::SetBool(kBuyKey, gemsBuy);
    CampKeys::SetBool(kPopKey, autoShowPopup);
    CampKeys::SetBool(kPopCanBuyKey, showPopup_canBuy);
    SaveSet::Request();
    if (needUpdate)
        SaveDataToFirestore();
}

// The cloud's copy, which a start takes when it is newer than the saves, is sent once the save that holds the pot as it
// stands now is on disk, and never ahead of it.
void SavingPotManager::SaveDataToFirestore() {
    SaveSet::AfterNextSave([] {
        try {
            const std::string firstTime = CampKeys::GetString(kFirstTimeKey, PotNow().ToString(), kPotOldStore);
            const std::string saveTime = CampKeys::GetString(kSaveTimeKey, PotNow().ToString(), kPotOldStore);
            const Json document = Json::Object({{kValueKey, ReadFloat(kValueKey, 0)},
                                                {kSaveTimeKey, saveTime},
                                                {kBuyKey, CampKeys::GetBool(kBuyKey, false, kPotOldStore)},
                                                {kFirstTimeKey, firstTime}});
            // The text is captured by value, so a pot that changes before the upload runs does not
            // alter what is sent.
            return Action<>(
                [text = document.Dump()] { FirebaseSystem::Instance()->SetFirestoreAsync(CloudCollection, text); });
        } catch (const std::exception&) {
            // The next rise of the pot uploads again.
            return Action<>([] {});
        }
    });
}

void SavingPotManager::SetDataFromFirestore() {
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        CloudCollection, Bind(this, [this](const std::string& json) { ApplyCloudData(json); }));
}

void SavingPotManager::ApplyCloudData(const std::string& json) {
    const std::optional<Json> document = Json::TryParse(json);
    if (!document || !document->IsObject() || document->Size() == 0)
        return;
    // The read was sent before the start-up placed the window and saved: a copy older than the device's last save
    // would bring back the previous window's pot. One of the same moment was sent after a save that held the pot as it
    // stood then, and the pot may have risen again within that second: the device's own save is as new, and holds it.
    const std::optional<DateTimeOffset> saved = ParseTime((*document)[kSaveTimeKey].ToString());
    if (!saved || *saved <= m_lastSaveData)
        return;
    // Each field is taken only if it parses; otherwise the device's own value stays. The result is
    // held in memory until the next Save writes it.
    if (const auto value = Parse::Float((*document)[kValueKey].ToString()))
        gemsPotValue = *value;
    if (*saved != DateTimeOffset::MinValue())
        m_lastSaveData = *saved;
    if (const auto bought = Parse::Bool((*document)[kBuyKey].ToString()))
        gemsBuy = *bought;
    if (const auto first = ParseTime((*document)[kFirstTimeKey].ToString()); first && *first != DateTimeOffset())
        m_firstTime = *first;
}

int SavingPotManager::GetPotValue(PotType type) const {
    return type == PotType::Gems ? ShownValue(gemsPotValue, m_maxValue) : 0;
}

// Counts to the window's end, even before it has begun, and stays at zero once it is over.
TimeSpan SavingPotManager::GetLeftTime() const {
    const TimeSpan left = m_endTime - PotNow();
    return left < TimeSpan() ? TimeSpan() : left;
}

std::string SavingPotManager::ProductId(PotType type) {
    // The delivered order is recognised by this text, "PotGems" for the gems, so it must match the
    // product's id.
    return Concat("Pot", EnumName(type));
}

void SavingPotManager::OnDelivered(const std::string& productId) {
    if (productId == ProductId(PotType::Gems))
        CleanPot(PotType::Gems);
}

// The value is left as it is; the bought mark alone closes the pot, until a new window or Reset
// clears it.
void SavingPotManager::CleanPot(PotType type) {
    if (type == PotType::Gems)
        gemsBuy = true;
    Save(true);
    SaveSet::Request(0);
    Refresh();
}

// The flag must be one of the fields Save writes. It is set and saved before the panel opens, so a
// restart does not show the popup again in the same window. The cloud document does not hold these
// flags, so nothing is uploaded.
void SavingPotManager::PopOnce(bool& shown) {
    if (shown)
        return;
    shown = true;
    Save(false);
    UIManager::Instance()->OpenUIPanel(PanelKey, UIShowLayer::Popup);
}

void SavingPotManager::FullAndShowPop() {
    PopOnce(autoShowPopup);
}

void SavingPotManager::CanbuyAndShowPop() {
    PopOnce(showPopup_canBuy);
}

// Empties the pot and clears its marks but leaves the window alone, so a bought pot can fill again
// within it.
void SavingPotManager::Reset() {
    gemsPotValue = 0;
    autoShowPopup = showPopup_canBuy = gemsBuy = false;
    Save(true);
}

// Keeps one callback per owner: a second from the same owner is ignored, while those without an
// owner are always added. True means the callback was not empty, not that it was added.
bool SavingPotManager::AddRefreshEvent(Action<> callback) {
    if (!callback)
        return false;
    const bool known = std::any_of(DataRefreshAction.begin(), DataRefreshAction.end(), [&](const Action<>& other) {
        return callback.Owner().IsSet() && other.Owner() == callback.Owner();
    });
    if (!known)
        DataRefreshAction.push_back(std::move(callback));
    return true;
}

bool SavingPotManager::RemoveRefreshEvent(Action<> callback) {
    if (!callback)
        return false;
    // Matches by owner, not by function, so any callback of the same owner removes the one
    // registered.
    const auto found = std::find_if(DataRefreshAction.begin(), DataRefreshAction.end(),
                                    [&](const Action<>& other) { return other.Owner() == callback.Owner(); });
    if (found != DataRefreshAction.end())
        DataRefreshAction.erase(found);
    return true;
}

void SavingPotManager::Refresh() {
    std::erase_if(DataRefreshAction, [](const Action<>& action) { return !action; });
    // Runs over a copy, so a listener may add or remove callbacks while it is being called; such
    // changes take effect from the next refresh.
    for (const Action<>& action : std::vector(DataRefreshAction))
        Log::Guard("saving pot listener", [&] { action(); });
}
