/*
 * Carries the player's profile between three forms: the live object that the getters answer from,
 * a JSON text in the preferences and a save record. The constructor reads the record if a sync
 * manager exists and the preference text otherwise, so the manager has to come first for the save
 * file to be used. SetProfileInfo and OnSync change the live object and write both stores through
 * SaveLocal. Gift and invite windows are worked out from the profile's timestamps at each
 * question, with no timer to reset them. Suggestions live in the preferences alone, the list and
 * its expiry under separate keys.
 */
#include "game/social/friends/ZoNakamaFriendService.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/config/Consts.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/ZoDate.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr int kDefaultAchievementCount = 6;
const TimeSpan kStaleAfter = TimeSpan::FromMinutes(10);
const TimeSpan kSuggestionsLast = TimeSpan::FromHours(4);

int AchievementCount() {
    const int count = GoogleAchievementManager::Instance()->MonsterAchievementCount();
    // A count of zero or less falls back to 6, so a default profile never gets an empty list of
    // flags.
    return count > 0 ? count : kDefaultAchievementCount;
}

std::string NewUserId() {
    std::string id = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_UUID);
    // The text "_" counts as no id, just like an empty one. The new GUID is not stored here; the
    // constructor does that for the preference cache.
    if (id.empty() || id == "_") {
        id = Digest::NewGuid();
        Log::Error("[LocalTestUser]Uid create Error! replace id\xEF\xBF\xBD\xEF\xBF\xBD" + id);
    }
    return id;
}

// The fields that the player's profile and its saved record hold in the same form, paired for a copy either way; the
// camp name, the guild's id and the achievements differ in form and are copied apart.
void PairProfileFields(ZoUserModel::Player& user, SaveData_UserModalPlayer& record, auto copy) {
    // The profile is the first argument of each copy, so the caller's lambda sets the direction:
    // loading writes to the first argument, saving reads from it. A field added here takes part in
    // both.
    copy(user.ProfilePicUrl, record.ProfilePicUrl);
    copy(user.Name, record.Name);
    copy(user.Tag, record.Tag);
    copy(user.DragonPower, record.DragonPower);
    copy(user.DragonsDiscovered, record.DragonsDiscovered);
    copy(user.Score, record.Score);
    copy(user.StarCount, record.StarCount);
    copy(user.BestLevelId, record.BestLevelId);
    copy(user.StudioUserId, record.HalvexId);
    copy(user.Disabled, record.Disabled);
    copy(user.GuildRole, record.GuildRole);
}

void FillDefaultProfile(ZoUserModel::Player& user) {
    user.ProfilePicUrl = Consts::playerDefaultAvator();
    user.Name = "---";
    // The Id must be set before this function is called, because the digits of the camp name are
    // derived from it.
    user.SetCampName(ZoNakamaFriendService::DefaultCampName(user.Id));
    user.Tag = "perfect";
    user.DragonPower = 100;
    user.DragonsDiscovered = 100;
    user.Score = 100;
    user.StarCount = 10;
    user.BestLevelId = "Level_1_1";
    user.StudioUserId = "null";
    user.Disabled = false;
    user.GuildRole = 0;
    user.GoogleAchieveMonsterNumber.assign(AchievementCount(), false);
}

DateTime FromUnix(int64_t seconds) {
    return ZoDate::FromUnixTime(seconds);
}

} // namespace

// --- FriendsBook ---

Shared<ZoUserModel::Friend> FriendsBook::GetFriendById(const std::string& userId) const {
    // This walks the list, while IsFriend asks friendMap, so every change to the book has to keep
    // the two in step.
    for (const auto& user : friends)
        if (user->Id == userId)
            return user;
    return nullptr;
}

Shared<ZoUserModel::Friend> FriendsBook::GetFriendByTag(const std::string& tag, bool includeBlocked) const {
    // A blocked friend is passed over rather than ending the search, so a later friend with the
    // same tag can still be found.
    for (const auto& user : friends)
        if (user->Tag == tag && (includeBlocked || !user->IsBlocked))
            return user;
    return nullptr;
}

Shared<ZoUserModel> FriendsBook::GetPending(const std::string& userId) const {
    const auto found = pending.find(userId);
    return found == pending.end() ? nullptr : found->second;
}

void FriendsBook::AddPending(const Shared<ZoUserModel>& user) {
    // emplace leaves an existing entry as it was, so the book is unchanged when this throws.
    if (!pending.emplace(user->Id, user).second)
        throw Error("the user " + user->Id + " is already pending");
}

void FriendsBook::RemoveFriend(const std::string& userId) {
    // The map decides whether there is anything to remove; for an unknown id the list is not
    // searched at all.
    if (!friendMap.erase(userId))
        return;
    std::erase_if(friends, [&](const auto& user) { return user->Id == userId; });
}

void FriendsBook::AcceptPending(const std::string& userId) {
    const auto found = pending.find(userId);
    if (found == pending.end())
        return;
    // The friend is a new object built from the pending user, so a pointer taken earlier from
    // GetPending does not follow its later changes. It has to be built before the erase, which
    // ends the life of the map entry.
    auto user = MakeShared<ZoUserModel::Friend>(*found->second);
    pending.erase(found);
    friends.push_back(user);
    friendMap[userId] = user;
}

void FriendsBook::Populate(const FriendsCategory& category) {
    // A fill replaces the whole book instead of merging into it: anyone absent from the category
    // is gone afterwards. The time is set last, and IsPopulated holds for ten minutes from then.
    friends = category.friends;
    friendMap.clear();
    pending.clear();
    for (const auto& user : friends)
        if (!friendMap.emplace(user->Id, user).second)
            throw Error("the friend " + user->Id + " is listed twice");
    for (const auto& user : category.pending)
        AddPending(user);
    isPopulated = true;
    lastUpdate = ZoDate::UtcNow();
}

bool FriendsBook::IsStale() const {
    // Exactly ten minutes is still fresh. Clear leaves lastUpdate alone and relies on isPopulated
    // to make the book count as unfilled.
    return ZoDate::UtcNow() - lastUpdate > kStaleAfter;
}

void FriendsBook::Clear() {
    pending.clear();
    friends.clear();
    friendMap.clear();
    isPopulated = false;
}

// --- NotificationsBook ---

void NotificationsBook::Add(const Shared<ZoBaseRequestModel>& request) {
    // The first request with a key wins; a second one is dropped without replacing it, so the list
    // never shows a key twice.
    if (!_notificationMap.emplace(request->RequestKey, request).second)
        return;
    _notifications.push_back(request);
}

void NotificationsBook::Remove(const std::string& key) {
    const auto found = _notificationMap.find(key);
    if (found == _notificationMap.end())
        return;
    // The list goes first, since the pointer to look for is read through the map iterator, which
    // the next erase makes invalid.
    std::erase(_notifications, found->second);
    _notificationMap.erase(found);
}

std::vector<Shared<ZoBaseRequestModel>> NotificationsBook::GetList(int limit) const {
    // The limit is forced into the range from 0 to the count, so the end iterator stays within the
    // list: a limit of 10 with 3 requests gives 3, and -1 gives none.
    const auto end = _notifications.begin() + std::clamp(limit, 0, GetCount());
    return {_notifications.begin(), end};
}

bool NotificationsBook::IsStale() const {
    // Only SetLastUpdated moves this time; adding, removing and clearing requests leave it as it
    // is.
    return (ZoDate::UtcNow() - lastUpdated).TotalSeconds() >
           VorivTumlinsAppConfig::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL();
}

void NotificationsBook::Clear() {
    _notificationMap.clear();
    _notifications.clear();
}

// --- The service ---

ZoNakamaFriendService::ZoNakamaFriendService() {
    if (!ZoSyncManager::Instance()) {
        _myUser = LocalTestUser();
        // Written back at once, so that an id made just now is found again by the next start.
        Preferences::SetString(kPlayerCacheKey, _myUser->ToJson().Dump());
        Preferences::Save();
    } else {
        _myUser = GetUserModalPlayerSaveData();
    }
}

std::string ZoNakamaFriendService::DefaultCampName(const std::string& userId) {
    // The digits come from the user's id, not from the game's shared generator, so that making a profile changes no
    // other draw.
    uint64_t hash = 0xCBF29CE484222325;
    // This is the 64-bit FNV-1a hash, so the same id gives the same digits each time. The cast to
    // an unsigned byte keeps characters above 127 from being sign-extended where char is signed.
    // An empty id skips the loop and leaves the start value 14695981039346656037, whose remainder
    // gives "#56037".
    for (const char c : userId)
        hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3;
    return Format("{0}#{1:D5}", ScriptLocalization::Get("UI/Main/GardenName"), static_cast<int>(hash % 100000));
}

Shared<ZoUserModel::Player> ZoNakamaFriendService::LocalTestUser() {
    const std::string cached = Preferences::GetString(kPlayerCacheKey);
    if (!cached.empty()) {
        // A cache that does not decode counts as absent.
        Shared<ZoUserModel::Player> user;
        if (Log::Guard("the player cache", [&] { user = ZoUserModel::Player::FromJson(cached); }) && user &&
            !user->Id.empty())
            return user;
    }
    auto user = MakeShared<ZoUserModel::Player>();
    user->Id = NewUserId();
    FillDefaultProfile(*user);
    user->GuildId = std::nullopt;
    return user;
}

Shared<ZoUserModel::Player> ZoNakamaFriendService::GetUserModalPlayerSaveData(const std::string& currentUserId) {
    auto user = MakeShared<ZoUserModel::Player>();
    // Loading the record does not fill in the Id, so it comes from the argument or, failing that,
    // from the SDK's configuration.
    user->Id = currentUserId.empty() ? NewUserId() : currentUserId;
    const Shared<SaveData_UserModalPlayer> record = ZoSaveLoad::LoadUserModalPlayer();
    if (!record) {
        FillDefaultProfile(*user);
        user->GuildId = "";
        return user;
    }
    PairProfileFields(*user, *record, [](auto& to, const auto& from) { to = from; });
    user->SetCampName(record->CampName);
    user->GuildId = record->GuildId;
    const int count = AchievementCount();
    // Saved flags are taken over only if their number matches the present one: 6 saved flags
    // against 8 achievements give 8 flags that are all false.
    if (Lists::Count(record->m_googleAchieveMonsterNumber) == count)
        user->GoogleAchieveMonsterNumber = record->m_googleAchieveMonsterNumber;
    else
        user->GoogleAchieveMonsterNumber.assign(count, false);
    return user;
}

Shared<SaveData_UserModalPlayer>
ZoNakamaFriendService::GetSaveDataUserModalPlayer(const Shared<ZoUserModel::Player>& user) {
    if (!user)
        return nullptr;
    auto record = MakeShared<SaveData_UserModalPlayer>();
    PairProfileFields(*user, *record, [](const auto& from, auto& to) { to = from; });
    record->CampName = user->CampName();
    // The record has no form for an absent guild, so nullopt is written as "" and comes back as ""
    // on loading.
    record->GuildId = user->GuildId.value_or("");
    record->m_googleAchieveMonsterNumber = user->GoogleAchieveMonsterNumber;
    return record;
}

void ZoNakamaFriendService::SaveUserModalPlayer(const Shared<ZoUserModel::Player>& user) {
    // A null user gives a null record, which leaves the save file untouched.
    if (const auto record = GetSaveDataUserModalPlayer(user))
        ZoSaveLoad::SaveUserModalPlayer(record);
}

void ZoNakamaFriendService::SaveLocal() {
    // After Logout there is no user, and both stores keep what they last held.
    if (!_myUser)
        return;
    Preferences::SetString(kPlayerCacheKey, _myUser->ToJson().Dump());
    Preferences::Save();
    SaveUserModalPlayer(_myUser);
}

bool ZoNakamaFriendService::IsSocialModuleEnabled() const {
    return !VorivTumlinsAppConfig::CHILD_MODE_ON() && VorivTumlinsAppConfig::FRIENDS_ENABLED();
}

bool ZoNakamaFriendService::HasCampProfileBeenSet() const {
    return _myUser && !_myUser->CampName().empty();
}

void ZoNakamaFriendService::SetProfileInfo(const std::string& i_campName, const std::string& i_profilePicUrl,
                                           Action<> i_successCallback, Action<> i_errorCallback) {
    if (!_myUser) {
        if (i_errorCallback)
            i_errorCallback();
        return;
    }
    // Raised while the profile still holds the old picture, so a listener has to use the picture
    // it is passed and not the one in GetMyUserModel.
    OnOwnPictureChanged.Raise(i_profilePicUrl);
    _myUser->SetCampName(i_campName);
    _myUser->ProfilePicUrl = i_profilePicUrl;
    SaveLocal();
    if (i_successCallback)
        i_successCallback();
}

void ZoNakamaFriendService::OnSync(const Shared<ZoUserModel::Player>& restored) {
    // The restored object itself becomes the live profile. If it is null, the service is left
    // without a user and nothing is saved.
    _myUser = restored;
    SaveLocal();
}

void ZoNakamaFriendService::GetNPCs(Action<const std::vector<Shared<ZoUserModel::Friend>>&> success, Action<>) {
    // The one computer-run camp is built here on each call and handed over before the method
    // returns; the error callback is not used.
    auto camp = MakeShared<ZoUserModel::Friend>();
    camp->Id = camp->StudioUserId = "10000000000000000000000000000001";
    camp->ProfileType = 1;
    camp->Tag = "AAAAAAAAAA";
    camp->ProfilePicUrl = "Profile_picture_4";
    camp->Name = "Trader Camp";
    camp->SetCampName("Trader Camp");
    camp->DragonPower = 500;
    camp->DragonsDiscovered = 1000;
    camp->Score = 500;
    camp->StarCount = 500;
    if (success)
        success({camp});
}

bool ZoNakamaFriendService::HasInviteBeenSent(const Shared<ZoUserModel>& user) const {
    return user && !user->Id.empty() && _friendsBook.IsPending(user->Id);
}

void ZoNakamaFriendService::Logout() {
    // Everything held in memory about the account goes, and the cached suggestions with it. The
    // profile stays in the preferences and the save file.
    _isAuthenticated = false;
    _friendsBook.Clear();
    _notifications.Clear();
    ClearSuggestionCache();
    _myUser = nullptr;
}

// --- The gift window ---

bool ZoNakamaFriendService::IsGiftingCooldownExpired() const {
    try {
        // Without a user the throw ends in the catch below: the error is shown and the answer is
        // false, as if the window were still running.
        if (!_myUser)
            throw Error("no user");
        return FromUnix(_myUser->GiftResetTimestamp) < DateTime::UtcNow();
    } catch (const std::exception& e) {
        GuiManager::ErrorMessage(e);
        return false;
    }
}

int ZoNakamaFriendService::GetGiftsRemaining() const {
    // A missing user counts as having sent nothing, so the full 5 remain.
    return _myUser ? std::max(GIFT_LIMIT - _myUser->GiftsSent(), 0) : GIFT_LIMIT;
}

bool ZoNakamaFriendService::IsGiftingInCooldown() const {
    // One gift is enough to start the window: 4 remaining differs from 5. The count is tested
    // first, so a missing user, with 5 remaining, never reaches the error in
    // IsGiftingCooldownExpired.
    return GetGiftsRemaining() != GIFT_LIMIT && !IsGiftingCooldownExpired();
}

int ZoNakamaFriendService::GetNumberOfGiftsLeftToSend() const {
    const int remaining = GetGiftsRemaining();
    // The refill is only computed, never stored: with 3 gifts sent the answer is 2 until the
    // window has passed and 5 afterwards, while the profile still lists 3.
    return remaining < GIFT_LIMIT && _myUser && IsGiftingCooldownExpired() ? GIFT_LIMIT : remaining;
}

bool ZoNakamaFriendService::HasUserBeenSentGift(const Shared<ZoUserModel>& user) const {
    if (!user || !_myUser)
        return false;
    // Once the window has passed, the recipients still listed belong to the old one and no longer
    // count.
    if (GetGiftsRemaining() < GIFT_LIMIT && IsGiftingCooldownExpired())
        return false;
    return Lists::Contains(_myUser->GiftRecipients, user->Id);
}

std::string ZoNakamaFriendService::GetFormattedGiftCooldown() const {
    if (!_myUser)
        return "";
    // A window already over gives 0 instead of a negative time, and fractions are cut off: 59.9
    // seconds show as 59.
    const double seconds = std::max((FromUnix(_myUser->GiftResetTimestamp) - DateTime::UtcNow()).TotalSeconds(), 0.0);
    return Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
                  "\n" + UIGlobal::GetFormatTime(static_cast<int>(seconds)));
}

// --- The invite window ---

bool ZoNakamaFriendService::IsSocialInviteInCooldown() const {
    return _myUser && FromUnix(_myUser->InviteResetTimestamp) > DateTime::UtcNow();
}

std::string ZoNakamaFriendService::GetFormattedInviteCooldown() const {
    if (!_myUser)
        return "";
    return Format(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"),
                  ZoEventDefinition::FormatTimeSpan(FromUnix(_myUser->InviteResetTimestamp) - DateTime::UtcNow()));
}

// --- The suggestion cache ---

bool ZoNakamaFriendService::IsSuggestionsCacheExpired() const {
    return GetSuggestionTimestamp() < DateTime::UtcNow();
}

DateTime ZoNakamaFriendService::GetSuggestionTimestamp() const {
    // The preference holds the expiry time as a text of ticks. Missing or unreadable text, or a
    // number outside the range that a date can hold, gives a default DateTime instead.
    const std::optional<int64_t> ticks = Parse::Int64(Preferences::GetString(kFriendsCacheTimestampKey));
    return ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks ? DateTime(*ticks, DateTimeKind::Utc) : DateTime();
}

void ZoNakamaFriendService::ResetSuggestionsCampTimestamp() {
    // What is stored is the end of the four hours, not their start, so the expiry test is a plain
    // comparison with now.
    Preferences::SetString(kFriendsCacheTimestampKey, std::to_string((DateTime::UtcNow() + kSuggestionsLast).Ticks()));
}

std::string ZoNakamaFriendService::GetFormattedFindFriendsCooldown() const {
    const double seconds = std::max((GetSuggestionTimestamp() - DateTime::UtcNow()).TotalSeconds(), 0.0);
    return UIGlobal::GetFormatTime(static_cast<int>(seconds));
}

std::vector<Shared<ZoUserModel>> ZoNakamaFriendService::ReadCachedSuggestions() const {
    std::vector<Shared<ZoUserModel>> users;
    const std::string text = Preferences::GetString(kFriendsCacheKey);
    if (text.empty())
        return users;
    for (const Json& item : Json::Parse(text).Items()) {
        auto user = MakeShared<ZoUserModel>();
        user->ReadJson(item);
        users.push_back(user);
    }
    return users;
}

void ZoNakamaFriendService::CacheSuggestions(const std::vector<Shared<ZoUserModel>>& users) {
    Json list = Json::Array();
    for (const auto& user : users)
        list.Push(user->ToJson());
    // The expiry is not touched, so removing one suggestion rewrites the list without making it
    // last longer.
    Preferences::SetString(kFriendsCacheKey, list.Dump());
    Preferences::Save();
}

void ZoNakamaFriendService::RemoveCachedSuggestion(const std::string& userId) {
    std::vector<Shared<ZoUserModel>> users = ReadCachedSuggestions();
    const auto found = std::ranges::find_if(users, [&](const auto& user) { return user->Id == userId; });
    // An id that is not cached ends here, which spares rewriting and saving an unchanged list.
    if (found == users.end())
        return;
    users.erase(found);
    CacheSuggestions(users);
}

void ZoNakamaFriendService::ClearSuggestionCache() {
    // Both keys go together, so that no expiry time outlives the list it was set for.
    Preferences::DeleteKey(kFriendsCacheKey);
    Preferences::DeleteKey(kFriendsCacheTimestampKey);
    Preferences::Save();
}
