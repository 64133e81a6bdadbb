/*
 * Makes a short summary of the local game for the cloud, reads the cloud's summary back and judges
 * which game is ahead. GetLocalData gathers the numbers through registered hooks and remembers
 * what it made; ParseCloudData copies a received summary into the public fields;
 * IsAheadOfLocalSave weighs those fields against the live game. The comparison therefore needs a
 * finished read first. RequestOverride starts such a read and hands a success to ServerManager.
 */
#include "game/backend/documents/Player_BaseInfo.h"

#include "engine/app/Preferences.h"
#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/time/ZoDate.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/text/Toast.h"

namespace {

// The summary this game last sent, kept across restarts on this device only: after one, the game's own upload from
// before its power fell is still its own and no rival's.
constexpr const char* kLastSentKey = "baseinfo_last_sent";

Player_BaseInfo::Hooks s_summaryHooks{};

// A hook that is not registered counts as 0, in the upload as well as in the comparison with the
// cloud.
int LocalProgress(int (*part)()) {
    return part ? part() : 0;
}

std::optional<Player_BaseInfo::Profile> OwnProfile() {
    return s_summaryHooks.ownProfile ? s_summaryHooks.ownProfile() : std::nullopt;
}

} // namespace

void Player_BaseInfo::SetHooks(const Hooks& hooks) {
    s_summaryHooks = hooks;
}

Json Player_BaseInfo::GetLocalData() {
    // The quoted T and Z are literal letters in the format; the Z is right only because the time
    // is taken in UTC.
    last_time = ZoDate::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
    m_lastSent = Json::Object({
        {"uid", RestoreUtils::FirestoreID()},
        {"total_stars", LocalProgress(s_summaryHooks.totalStars)},
        {"camp_stars", LocalProgress(s_summaryHooks.campStars)},
        {"camp_power", LocalProgress(s_summaryHooks.campPower)},
        {"score", LocalProgress(s_summaryHooks.campHighScore)},
        {"max_unLock_level", LocalProgress(s_summaryHooks.maxUnlockedLevel)},
        {"first_session", ToText(InnerMetrics::FirstSession().GetTime())},
        {"last_time", last_time},
        {"app_version", Application::Version()},
    });
    // Without a profile both members stay out of the document, and ParseCloudData then reads them
    // as empty text.
    if (const auto me = OwnProfile()) {
        m_lastSent.Set("camp_name", me->campName);
        m_lastSent.Set("profile", me->picture);
    }
    // Lets IsAheadOfLocalSave recognise this summary after a restart, when m_lastSent is null
    // again. It is stored as soon as the document is made, before the server has answered.
    Preferences::SetString(kLastSentKey, m_lastSent.Dump());
    return m_lastSent;
}

int Player_BaseInfo::GetAppVersionInt() {
    constexpr int kVersionOfUnnamedBuilds = 180;
    constexpr int kVersionOfFailedRead = 123;
    try {
        if (app_version.empty())
            return kVersionOfUnnamedBuilds;
        // The text without dots goes back into the member, so a second call finds nothing to
        // remove and returns the same number.
        if (is_SyncData)
            app_version = Text::Replace(app_version, ".", "");
        return Parse::Int(app_version).value_or(0);
    } catch (const std::exception&) {
        Log::Error("GetAppVersionInt error!app_version:" + app_version);
        return kVersionOfFailedRead;
    }
}

void Player_BaseInfo::ParseCloudData(const std::string& json) {
    // Comes first because it throws for text that is no JSON object, which leaves the fields below
    // untouched.
    ServerMessage::ParseCloudData(json);
    uid = m_cloudData["uid"].AsString();
    total_stars = m_cloudData["total_stars"].AsInt();
    camp_power = m_cloudData["camp_power"].AsInt();
    // Level_Home holds a second copy of the cloud's power, which has to change together with this
    // field.
    Level_Home::server_homeTumlinsPower = camp_power;
    score = m_cloudData["score"].AsInt();
    max_unLock_level = m_cloudData["max_unLock_level"].AsInt();
    last_time = m_cloudData["last_time"].AsString();
    app_version = m_cloudData["app_version"].AsString();
    need_download = m_cloudData["need_download"].AsBool();
    // A member that is absent or no string becomes empty text, which SaveCloudDataToLocal takes as
    // not given.
    camp_name = m_cloudData["camp_name"].IsString() ? m_cloudData["camp_name"].AsString() : "";
    profile = m_cloudData["profile"].IsString() ? m_cloudData["profile"].AsString() : "";
    first_session = m_cloudData["first_session"].ToString();
}

void Player_BaseInfo::SaveCloudDataToLocal() {
    const auto me = OwnProfile();
    if (!me || camp_name.empty() || !s_summaryHooks.restoreProfile)
        return;
    // A document with a name but no picture keeps the picture the player has now.
    s_summaryHooks.restoreProfile({camp_name, profile.empty() ? me->picture : profile});
}

void Player_BaseInfo::SendCampNameAndProfile() {
    const auto me = OwnProfile();
    if (!me || !ServerManager::IsCanSend())
        return;
    const Json members = Json::Object({{"camp_name", me->campName}, {"profile", me->picture}});
    const StoreGate::BySet bySet("the cloud's backup of the game, which a restore takes whole");
    // Calls Firestore directly because SendUpdate takes no callback, and the boards are to hear of
    // the profile only once it is stored.
    FirebaseSystem::Instance()->UpdateFirestoreAsync(GetMessageName(), "campname_profile", members.Dump(),
                                                     [](const std::string&) {
                                                         if (s_summaryHooks.profileStored)
                                                             s_summaryHooks.profileStored();
                                                     });
}

bool Player_BaseInfo::IsAheadOfLocalSave() const {
    // Power can fall in play, which does not make this game's own upload a rival, also once the game has started
    // again since it sent it.
    const Json lastSent =
        m_lastSent.IsNull() ? Json::TryParse(Preferences::GetString(kLastSentKey)).value_or(Json()) : m_lastSent;
    // Pairs compare stars first and look at power only on a tie. A cloud game with 50 stars and
    // 900 power is ahead of a local one with 50 and 800; one with 49 stars and 5000 power is not.
    // Equal pairs are not ahead either.
    return HasCloudSave() && m_cloudData != lastSent &&
           std::pair(total_stars, camp_power) >
               std::pair(LocalProgress(s_summaryHooks.totalStars), LocalProgress(s_summaryHooks.campPower));
}

void Player_BaseInfo::RequestOverride(RestoreShowID showID) {
    showRestoreButton = showID;
    Request([showID](bool received) {
        // Only a request made for the dialog tells the player of a failure; for the other reasons
        // it passes without a message.
        if (received)
            ServerManager::CompareWithCloud(showID);
        else if (showID == RestoreShowID::ShowDialog)
            Toast::ShowTip("Account/Failed", InfoTextColorID::Red, TextTypeID::LocKey);
    });
}

void Player_BaseInfo::SendFinishReload() {
    // Clears the flag while testing it, so a repeated call does not send the update again.
    if (std::exchange(need_download, false))
        SendUpdate("finish_reload", Json::Object({{"need_download", false}}));
}

bool Player_BaseInfo::CompareLargeOrEqualLocalVersion(const std::string& version) {
    try {
        return CompareVersions(ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME), version);
    } catch (const std::exception& e) {
        Log::Error(Concat("CompareLargeLocalVersion error! ", e.what()));
        // A version that cannot be compared counts as too old.
        return false;
    }
}

// Parts are compared as numbers, not as text: "1.10" is above "1.9" because 10 > 9. A part that is
// no number counts as 0, and empty text on either side gives false.
bool Player_BaseInfo::CompareVersions(const std::string& installed, const std::string& required) {
    if (installed.empty() || required.empty())
        return false;
    const auto numbers = [](const std::string& text) {
        std::vector<int> parts;
        for (const std::string& part : Text::Split(text, '.'))
            parts.push_back(Parse::Int(part).value_or(0));
        return parts;
    };
    const std::vector<int> have = numbers(installed);
    const std::vector<int> need = numbers(required);
    for (size_t i = 0; i < std::min(have.size(), need.size()); ++i) {
        if (have[i] != need[i])
            return have[i] > need[i];
    }
    // All shared parts are equal here, so the length decides: "1.2.0" has three parts against the
    // two of "1.2" and passes.
    return have.size() >= need.size();
}
