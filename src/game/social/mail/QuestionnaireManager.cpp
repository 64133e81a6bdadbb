#include "game/social/mail/QuestionnaireManager.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/social/mail/MailDocuments.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"

namespace {

int64_t UnixMs(DateTime time) {
    return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

std::string TextField(const Json& json, const char* key) {
    return json[key].IsString() ? json[key].AsString() : "";
}

// Whether the player's user mails hold the survey's mail: one of its type with its link.
bool IsInTheBox(const QuestionnaireConfig& config) {
    for (const auto& [id, mail] : Mail_User::Instance()->mails)
        if (mail && mail->type == config.type && mail->link.value_or("") == config.url)
            return true;
    return false;
}

// A survey's mark is the camp's and lives in the save set. A camp that loses its key/value store and keeps its saves
// starts with a new device id and account, whose box never held the survey's mail: the mark in the saves keeps a
// survey whose gift the camp has claimed from being mailed and paid again. A version before kept the mark in the
// key/value store, from which it is read once.
bool IsMarked(const std::string& key) {
    return CampKeys::GetBool(key, false, CampKeys::From::KeyValueStore);
}

void Mark(const std::string& key) {
    CampKeys::SetBool(key, true);
    SaveSet::Request();
}

} // namespace

DateTime QuestionnaireConfig::startTime() const {
    return ServerUtils::ToServerUTCTime(startTimeStr);
}

DateTime QuestionnaireConfig::endTime() const {
    return ServerUtils::ToServerUTCTime(endTimeStr);
}

Routine QuestionnaireManager::Init() {
    co_await NextFrame();
    LoadRemote();
}

void QuestionnaireManager::LoadRemote() {
    if (remoteLoaded)
        return;
    _configs.clear();
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String(REMOTE_KEY);
    if (!text.empty()) {
        try {
            for (const Json& item : Json::Parse(text).Items()) {
                QuestionnaireConfig config;
                config.saveKey = TextField(item, "saveKey");
                config.startTimeStr = TextField(item, "startTimeStr");
                config.endTimeStr = TextField(item, "endTimeStr");
                config.type = TextField(item, "type");
                config.expireDay = item["expireDay"].AsInt(0);
                config.subtype = TextField(item, "subtype");
                config.title = TextField(item, "title");
                config.content = TextField(item, "content");
                config.gift = TextField(item, "gift");
                config.url = TextField(item, "url");
                _configs.push_back(config);
            }
        } catch (const std::exception&) {
            _configs.clear();
            Log::Info("Parse questionnaire_config failed");
        }
    }
    remoteLoaded = true;
    CheckQuestionnaire();
}

void QuestionnaireManager::CheckQuestionnaire() {
    if (DrawnObject::TotalDragonPower < kPowerGate)
        return;
    const DateTime now = DateTime::UtcNow();
    for (const QuestionnaireConfig& config : _configs) {
        if (IsMarked(config.saveKey) || m_sending.contains(config.saveKey) || now <= config.startTime() ||
            now > config.endTime())
            continue;
        // The survey is marked as sent only once its mail is stored: a kill in between leaves its mail in the box
        // and it unmarked, and the box then tells that it went.
        if (IsInTheBox(config)) {
            Mark(config.saveKey);
            continue;
        }
        try {
            SendQuestionnaireMail(config);
        } catch (const std::exception& e) {
            // A survey whose gifts do not read is left unsent, and its key unset.
            Log::Error(Concat("The survey ", config.saveKey, " has gifts that do not read: ", e.what()));
        }
    }
}

void QuestionnaireManager::SendQuestionnaireMail(const QuestionnaireConfig& config) {
    const DateTime now = DateTime::UtcNow();
    // A free id: two surveys of one millisecond would otherwise share one, and the second would never arrive.
    int64_t id = UnixMs(now);
    const auto taken = [&](int64_t candidate) {
        return candidate <= m_lastId || Mail_User::Instance()->mails.Find(std::to_string(candidate));
    };
    while (taken(id))
        ++id;
    m_lastId = id;
    auto mail = MakeShared<Mail_Reward>();
    mail->gift = ParseGiftList(config.gift);
    mail->type = config.type;
    mail->id = id;
    mail->record_time = std::to_string(id);
    mail->expired_time = std::to_string(UnixMs(now + TimeSpan::FromDays(config.expireDay)));
    mail->subtype = config.subtype;
    mail->title = ScriptLocalization::Get(config.title);
    mail->content = ScriptLocalization::Get(config.content);
    mail->link = config.url;
    mail->para1 = std::to_string(id);
    // The survey counts as sent once the user mails that hold it are stored; until then a later check tries again.
    const std::string key = config.saveKey;
    m_sending.insert(key);
    MailUtils::AutoAddUserEmails(mail, [key](bool stored) {
        const auto manager = QuestionnaireManager::Instance();
        manager->m_sending.erase(key);
        if (stored)
            Mark(key);
    });
}

std::vector<GiftItem> QuestionnaireManager::ParseGiftList(const std::string& text) {
    std::vector<GiftItem> gifts;
    if (text.empty())
        return gifts;
    for (const std::string& pair : Text::Split(text, ';')) {
        const std::vector<std::string> fields = Text::Split(pair, ',');
        const std::optional<int> count = fields.size() == 2 ? Parse::Int(Text::Trim(fields[1])) : std::nullopt;
        if (!count || Text::Trim(fields[0]).empty())
            throw Error("\"" + pair + "\" is no name and count");
        gifts.emplace_back(Text::Trim(fields[0]), *count);
    }
    return gifts;
}
