#include "game/social/mail/MailDocuments.h"

#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/social/mail/QuestionnaireManager.h"

namespace {

// The player's mailbox is the backend's record; the set grants each mail's reward once by its id.
constexpr const char* kMailboxReason = "the player's mailbox on the backend, whose rewards the set grants once by id";

// A list member may hold the array itself or its JSON text.
Json ArrayOf(const Json& value) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        return text.empty() ? Json::Array() : Json::Parse(text);
    }
    return value.IsArray() ? value : Json::Array();
}

std::string GrantOfMail(const std::string& document, const std::string& id) {
    return "mail_" + document + "_" + id;
}

} // namespace

std::string MailTimeText(DateTime time) {
    return time.ToString("yyyy-MM-dd HH:mm:ss") + "Z";
}

// --- Shared actions ---

std::vector<Shared<Mail_Reward>> MailDocument::GetMails() const {
    std::vector<Shared<Mail_Reward>> list;
    for (const auto& [id, mail] : mails)
        list.push_back(mail);
    return list;
}

Json MailDocument::ListJson() const {
    Json list = Json::Array();
    for (const auto& [id, mail] : mails)
        list.Push(mail->ToJson());
    return Json::Object({{ListMember(), list}});
}

void MailDocument::Act(const std::string& action, const Shared<Mail_Reward>& mail) {
    if (!ServerManager::IsCanSend())
        return;
    const StoreGate::BySet bySet(kMailboxReason);
    // The member by id goes with the list, so that the document never holds the mail both read (or claimed) and not.
    Json update = ListJson();
    if (KeepsMembersById())
        update.Set(mail->ID(), mail->ToJson());
    FirebaseSystem::Instance()->UpdateFirestoreAsync(GetMessageName(), action + "_" + mail->ID(), update.Dump(),
                                                     Bind(this, [this](const std::string& id) { OnUpdate(id); }));
}

void MailDocument::MailRead(const Shared<Mail_Reward>& mail) {
    if (!ServerManager::IsCanSend())
        return;
    mail->is_read = true;
    Act("read", mail);
}

void MailDocument::MailReceived(const Shared<Mail_Reward>& mail) {
    if (!ServerManager::IsCanSend())
        return;
    mail->is_read = mail->received = true;
    // The claim is in the saves before the document is told, so that a start after a kill in between, which finds the
    // mail claimed in the document, grants its gifts then. The document hears of it once a save that holds it, written
    // behind play, is on disk; a save that the disk refused tells it nothing, and the failed save ends play.
    std::vector<std::string> asked = AskedClaims();
    if (std::ranges::find(asked, mail->ID()) == asked.end())
        asked.push_back(mail->ID());
    SetAskedClaims(asked);
    m_claimsUnderWay.insert(mail->ID());
    SavedFirst::Then(Bind(this, [this, mail] { Act("receive", mail); }), {});
}

std::vector<std::string> MailDocument::AskedClaims() const {
    const std::string text = CampKeys::GetString(AskedClaimsKey());
    return text.empty() ? std::vector<std::string>() : Text::Split(text, ',');
}

void MailDocument::SetAskedClaims(const std::vector<std::string>& asked) const {
    if (asked.empty())
        CampKeys::DeleteKey(AskedClaimsKey());
    else
        CampKeys::SetString(AskedClaimsKey(), Text::Join(",", asked));
}

std::string MailDocument::AskedClaimsKey() const {
    return "MailClaimsAsked_" + GetMessageName();
}

void MailDocument::GrantClaim(const Shared<Mail_Reward>& mail) {
    m_claimsUnderWay.erase(mail->ID());
    // A purchase delivered again by mail is granted once by the store's order, as every purchase is.
    if (std::ranges::any_of(mail->gift, [](const GiftItem& item) { return item.name == "retrybilling"; })) {
        mail->ReceiveRewards();
        std::vector<std::string> asked = AskedClaims();
        std::erase(asked, mail->ID());
        SetAskedClaims(asked);
        SaveSet::Request(0);
        return;
    }
    SaveSet::GrantOnce(GrantOfMail(GetMessageName(), mail->ID()), [&] {
        mail->ReceiveRewards();
        std::vector<std::string> asked = AskedClaims();
        std::erase(asked, mail->ID());
        SetAskedClaims(asked);
        return true;
    });
    mail->is_read = mail->received = true;
}

void MailDocument::SettleAskedClaims() {
    const std::vector<std::string> asked = AskedClaims();
    if (asked.empty())
        return;
    std::vector<std::string> waiting;
    for (const std::string& id : asked) {
        const Shared<Mail_Reward>* found = mails.Find(id);
        if (found && (*found)->received && !SaveSet::WasGranted(GrantOfMail(GetMessageName(), id))) {
            GrantClaim(*found);
        } else if (m_claimsUnderWay.contains(id)) {
            // A read that left before the claim shows the mail as it stood then. The claim goes on, with the mail
            // marked in the list that it sends, and its answer settles it.
            waiting.push_back(id);
            if (found)
                (*found)->is_read = (*found)->received = true;
        }
    }
    // A claim of an earlier run that the document does not hold was never stored, and the mail can be claimed again.
    SetAskedClaims(waiting);
    SaveSet::Request(0);
}

void MailDocument::MailDelete(const Shared<Mail_Reward>& mail) {
    if (!ServerManager::IsCanSend())
        return;
    mail->expired_time = "0";
    mail->is_read = true;
    Act("delete", mail);
}

void MailDocument::OnUpdate(const std::string& translationId) {
    const std::vector<std::string> parts = Text::Split(translationId, '_');
    if (parts.size() != 2)
        return;
    const Shared<Mail_Reward>* found = mails.Find(parts[1]);
    if (!found)
        return;
    const Shared<Mail_Reward> mail = *found;
    if (parts[0] == "receive") {
        GrantClaim(mail);
        E_mailSystem::Instance()->ReceiveMainCB(mail);
    } else if (parts[0] == "read") {
        mail->is_read = true;
    } else if (parts[0] == "delete") {
        mail->expired_time = "0";
        mail->is_read = true;
        mails.Remove(parts[1]);
        E_mailSystem::Instance()->DeleteMailCB(parts[1]);
    }
}

// --- System mails ---

Ref<Mail_System> Mail_System::Instance() {
    return &WorldInstance<Mail_System>();
}

void Mail_System::ParseCloudData(const std::string& json) {
    mails.Clear();
    lastReadTime = DateTime::UnixEpoch();
    try {
        const Json document = json.empty() ? Json::Object() : Json::Parse(json);
        for (const auto& [key, value] : document.Members()) {
            if (key == "lastReadTime") {
                lastReadTime = ServerUtils::ToServerUTCTime(value.ToString());
            } else if (key == "systems" &&
                       !(value.IsString() && (value.AsString().empty() || value.AsString() == "[]"))) {
                try {
                    for (const Json& item : ArrayOf(value).Items()) {
                        const auto mail = Mail_Reward::FromJson(item);
                        if (mail->id >= 1 && mail->record_time && !mail->record_time->empty() && !mail->IsDeleted())
                            mails.Set(mail->ID(), mail);
                    }
                } catch (const std::exception&) {
                    Log::Error("[Mail_System] Parse error 111!jsonStr" + json);
                }
            }
        }
    } catch (const std::exception&) {
        Log::Error("[Mail_System] Parse error!jsonStr:" + json);
        return;
    }
    SettleAskedClaims();
    Global_Notify::Instance()->RequestGlobalMails();
}

void Mail_System::AddGlobalMails(const OrderedMap<std::string, Shared<Mail_Reward>>& globalMails,
                                 DateTime requestTime) {
    if (ServerManager::IsCanSend()) {
        // This server's set replaces the whole document, so the list that the read side keeps ("systems") is written
        // with the members by id.
        Json document = Json::Object({{"lastReadTime", MailTimeText(requestTime)}});
        Json systems = Json::Array();
        for (const auto& [id, mail] : mails) {
            if (mail->IsDeleted())
                continue;
            document.Set(id, mail->ToJson());
            systems.Push(mail->ToJson());
        }
        for (const auto& [id, mail] : globalMails) {
            if (mail->CreateTime() < lastReadTime || mail->IsExpired() || document.Has(id))
                continue;
            document.Set(id, mail->ToJson());
            systems.Push(mail->ToJson());
        }
        document.Set("systems", systems);
        const StoreGate::BySet bySet(kMailboxReason);
        FirebaseSystem::Instance()->SetFirestoreAsync(CollectionName, document.Dump(),
                                                      Bind(this, [this] { OnSetSuccess(); }));
    }
    syncTime = requestTime;
}

void Mail_System::OnSetSuccess() {
    const auto global = Global_Notify::Instance();
    if (syncTime != global->reqServerTime)
        return;
    for (const auto& [id, mail] : global->AllEmails)
        if (mail->CreateTime() >= lastReadTime && !mails.Find(id))
            mails.Set(id, mail);
    lastReadTime = syncTime;
    E_mailSystem::Instance()->FinishLoadingEmailCB();
    // Once the cloud takes writes and the user mails are known, due surveys are mailed; their upload then keeps the
    // other user mails.
    if (Mail_User::Instance()->IsLoaded())
        QuestionnaireManager::Instance()->CheckQuestionnaire();
}

// --- User mails ---

Ref<Mail_User> Mail_User::Instance() {
    return &WorldInstance<Mail_User>();
}

void Mail_User::Debug_TestSendMail() {
    Mail_Reward mail;
    mail.id = 1640827123293;
    mail.type = "default";
    mail.record_time = "1706700550000";
    mail.expired_time = "1799986323293";
    mail.is_read = false;
    mail.received = false;
    mail.subtype = "Voriv Tumlins Team";
    mail.title = "You received gift";
    mail.content = "Happy merging, here is the gift. please click to claim.";
    mail.link = "weqgwqgqggwag";
    mail.gift = {GiftItem("gems", 20, "")};
    ParseCloudData(Json::Object({{"users", Json::Array({mail.ToJson()})}}).Dump());
}

void Mail_User::ParseCloudData(const std::string& json) {
    mails.Clear();
    m_loaded = true;
    try {
        const Json document = json.empty() ? Json::Object() : Json::Parse(json);
        if (!document.IsObject() || document.Size() == 0)
            return E_mailSystem::Instance()->FinishLoadingEmailCB();
        for (const auto& [key, value] : document.Members()) {
            if (key != "users")
                continue;
            try {
                for (const Json& item : ArrayOf(value).Items()) {
                    try {
                        const auto mail = Mail_Reward::FromJson(item);
                        if (mail->IsDeleted())
                            continue;
                        if (mails.Find(mail->ID()))
                            throw Error("the mail " + mail->ID() + " is listed twice");
                        if (!mail->expired_time || mail->expired_time->empty())
                            mail->expired_time =
                                std::to_string((mail->CreateTime() + TimeSpan::FromDays(Mail::kDefaultLifeDays) -
                                                DateTime::UnixEpoch())
                                                   .Ticks() /
                                               TimeSpan::TicksPerMillisecond);
                        mails.Set(mail->ID(), mail);
                    } catch (const std::exception& e) {
                        Log::Error(Concat("mail user in users mail error!", e.what()));
                    }
                }
            } catch (const std::exception&) {
                Log::Error("mail user parse error ,item:[" + key + ", " + value.ToString() + "]");
            }
        }
        SettleAskedClaims();
        SendData();
        E_mailSystem::Instance()->FinishLoadingEmailCB();
    } catch (const std::exception&) {
        E_mailSystem::Instance()->FinishLoadingEmailCB();
        Log::Error("[Mail_user] Parse error!jsonStr" + json);
    }
}

void Mail_User::SendSelf(const Shared<Mail_Reward>& mail, Action<bool> stored) {
    const auto report = [stored](bool ok) {
        if (stored)
            stored(ok);
    };
    if (!mail || mails.Find(mail->ID()) || !ServerManager::IsCanSend())
        return report(false);
    mails.Set(mail->ID(), mail);
    // The document is written before it is read again, so that the read cannot bring back the list without this mail
    // and write that over it.
    const std::string id = mail->ID();
    SendData(true, Bind(this, [this, id, report](bool ok) {
                 if (!ok)
                     mails.Remove(id);
                 report(ok);
                 E_mailSystem::Instance()->ProgressSnapMessage(TimeSystem::ClientDateTimeUtcNow());
             }));
}

// --- Broadcast mails ---

void Global_Notify::RequestGlobalMails() {
    TimeSystem::TryExecuteWithServerTime(Bind(this, [this] {
        reqServerTime = TimeSystem::ServerUtcNow();
        is_SyncData = false;
        InitFireStoreRegisted();
        FirebaseSystem::Instance()->ReadFirestoreAsync(
            GetMessageName(), TableSystemsEmail, Bind(this, [this](const std::string& json) { ParseCloudData(json); }),
            [](const std::string&) {});
    }));
}

void Global_Notify::ParseCloudData(const std::string& text) {
    is_SyncData = true;
    try {
        // The read's own completion brings the document without the "mails|" that the listener's report starts with.
        const auto [key, rest] = ServerUtils::SplitReport(text);
        const std::string json = text.starts_with('{') ? text : (key == TableSystemsEmail ? rest : "");
        AllEmails.Clear();
        const Json document = json.empty() ? Json::Object() : Json::Parse(json);
        if (!document.IsObject() || document.Size() == 0)
            return;
        for (const auto& [member, value] : document.Members()) {
            const Json entry = value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
            if (!entry.IsObject() || entry.Size() == 0 || !entry.Has("id") || !entry.Has("record_time"))
                continue;
            const auto mail = Mail_Reward::FromJson(entry);
            if (mail->id < 1 || !mail->record_time || mail->record_time->empty())
                continue;
            if (mail->IsParaConform())
                AllEmails.Set(mail->ID(), mail);
        }
        Mail_System::Instance()->AddGlobalMails(AllEmails, reqServerTime);
    } catch (const std::exception&) {
        Log::Error("[Global_Notify] Parse error!jsonStr" + text);
    }
}
