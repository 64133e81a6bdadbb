/*
 * Loads three mail documents from Firestore, merges the broadcast mails into the player's system
 * mails and sends the read, receive and delete marks back. A round starts in RequestAllMails; the
 * merge waits for the broadcast and system answers, and the tip callback waits for all three. A
 * mark travels as a rewrite of the mail list under an update id such as "read_42", through which
 * the answer finds its mail again. The time of the last tip is stored, so that a pushed message
 * that is not newer causes no further refresh.
 */
#include "game/sdk/social/MailSystem.h"

#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::Mail {
namespace {

// The mail operations of an update id, "read_" + id and the like.
constexpr std::string_view kMailRead = "read";
constexpr std::string_view kMailReceive = "receive";
constexpr std::string_view kMailDelete = "delete";

// The list may arrive as an array or as text that holds one. Text that does not parse gives a
// value that is no array, which the caller skips.
Json MailListOf(const Json& value) {
    if (value.IsArray())
        return value;
    return Json::TryParse(value.ToString()).value_or(Json());
}

} // namespace

void Global_Notify::RequestMail(MailTextCallback completedCB, MailTextCallback errorCB) {
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        CollectionName, TableSystemsEmail,
        [this, completedCB](const std::string& json) {
            // An empty reply counts as a success with no broadcasts, so the mails of an earlier
            // round are dropped.
            if (json.empty()) {
                AllEmails.Clear();
                return completedCB("");
            }
            ParseMails(json);
            completedCB(json);
        },
        errorCB);
}

// The map is cleared before parsing, so a reply that is no JSON object leaves it empty. The
// reply's own keys are ignored; each mail is filed under its id.
void Global_Notify::ParseMails(const std::string& json) {
    AllEmails.Clear();
    const std::optional<Json> parsed = Json::TryParse(json);
    if (!parsed || !parsed->IsObject())
        return;
    for (const auto& [key, value] : parsed->Members()) {
        if (!value.IsObject())
            continue;
        const Shared<MailData> mail = MailDataJsonConverter::Read(value);
        // Stricter than the player's documents: a mail without an end is dropped here, so the
        // three-day default does not apply to broadcasts. IsParaConform also requires that the
        // type read from the reply is "system".
        if (mail->id < 1 || mail->record_time < 1 || mail->expired_time < 1 || !mail->IsParaConform())
            continue;
        mail->type = "system";
        AllEmails.Set(mail->ID(), mail);
    }
}

void MailDocumentBase::RequestMail(MailTextCallback completedCB, MailTextCallback errorCB) {
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        Collection(),
        [this, completedCB, errorCB](const std::string& json) {
            // A reply that is no JSON goes to errorCB with its own text, the same callback that a
            // failed request uses.
            if (ParseMails(json))
                completedCB(json);
            else
                errorCB(json);
        },
        errorCB);
}

bool MailDocumentBase::ParseMails(const std::string& json) {
    // An empty reply returns before the map is cleared, so the mails read earlier stay. A reply
    // that does not parse clears them and reports false.
    if (json.empty()) {
        if (LogsEmptyReply())
            Log::Error("json is empty");
        return true;
    }
    mails.Clear();
    const std::optional<Json> parsed = Json::TryParse(json);
    if (!parsed)
        return false;
    if (!parsed->IsObject())
        return true;
    // Started afresh for each object read, so that a member since removed from the document is not
    // written back later.
    otherMembers = Json::Object();
    for (const auto& [key, value] : parsed->Members()) {
        if (key != ListMember()) {
            otherMembers.Set(key, value);
            continue;
        }
        const Json list = MailListOf(value);
        if (!list.IsArray())
            continue;
        for (const Shared<MailData>& mail : MailDataJsonConverter::ReadList(list)) {
            // Expired mails leave the map and so also the next write. Deleted and received ones
            // stay, because CheckGlobalMail needs their ids to recognise broadcasts that the
            // player already has.
            if (!mail || mail->id == 0 || mail->IsExpired())
                continue;
            // The type is forced because DocumentOf chooses the document by it; a wrong type in
            // the reply would send the marks to the other document.
            mail->type = KeptType();
            // A repeated id keeps the first mail; the list is read on, so that the later ones are neither hidden
            // nor dropped by the next write of the whole list.
            mails.TryAdd(mail->ID(), mail);
        }
    }
    return true;
}

// Writes deleted and received mails too, since the text replaces the whole list.
std::string MailDocumentBase::DocumentText() const {
    Json list = Json::Array();
    for (const auto& [id, mail] : mails)
        list.Push(MailDataJsonConverter::Write(mail));
    return Json::Object({{ListMember(), list}}).Dump();
}

std::vector<Shared<MailData>> MailDocumentBase::GetShowMails() const {
    std::vector<Shared<MailData>> shown;
    // Expiry is tested again because a mail can pass its end after it was read into the map.
    for (const auto& [id, mail] : mails)
        if (!mail->IsDelete() && !mail->IsReceived() && !mail->IsExpired())
            shown.push_back(mail);
    return shown;
}

void MailDocumentBase::SetMailRead(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    Mark(std::string(kMailRead), mail, successCB, failCB);
}

void MailDocumentBase::SetMailReceived(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    Mark(std::string(kMailReceive), mail, successCB, failCB);
}

void MailDocumentBase::SetMailDelete(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    Mark(std::string(kMailDelete), mail, successCB, failCB);
}

// The mail must not be null and must be the object held in the map: DocumentText walks the map, so
// a mark on a separate copy would not reach the text.
void MailDocumentBase::Mark(const std::string& operation, const Shared<MailData>& mail, Action<> successCB,
                            Action<> failCB) {
    // The document is written with the marks, which stand here only once the server has taken them; receiving
    // leaves the mail read at once.
    std::string text;
    // Each branch sets the mark, takes the text and undoes the mark. The undo writes false instead
    // of the earlier value, which fits reading and receiving because MailSystem lets through only
    // mails without that mark.
    if (operation == kMailRead) {
        mail->SetRead();
        text = DocumentText();
        mail->is_read = false;
    } else if (operation == kMailReceive) {
        mail->SetReceive();
        text = DocumentText();
        mail->received = false;
    } else {
        mail->SetDelete();
        text = DocumentText();
        mail->is_delete = false;
    }
    const StoreGate::BySet bySet("the player's mailbox on the backend, whose rewards the set grants once by id");
    FirebaseSystem::Instance()->UpdateFirestoreAsync(
        Collection(), operation + "_" + mail->ID(), text,
        [this, successCB](const std::string& updateId) { OnUpdateFirestoreSuccess(updateId, successCB); },
        [this, failCB](const std::string& updateId) { OnUpdateFirestoreFail(updateId, failCB); });
}

void MailDocumentBase::OnUpdateFirestoreSuccess(const std::string& updateId, Action<> successCB) {
    // "receive_42" splits into "receive" and "42". An operation name with an underscore of its own
    // would give three parts, and its answer would be ignored.
    const std::vector<std::string> parts = Text::Split(updateId, '_');
    if (parts.size() != 2)
        return;
    // Looked up again by id, because a refresh may have replaced the objects since the request was
    // sent; the mark belongs on the one now in the map. If the id has gone, successCB is not
    // called.
    const Shared<MailData> mail = mails.Get(parts[1]);
    if (!mail)
        return;
    if (parts[0] == kMailReceive)
        mail->SetReceive();
    else if (parts[0] == kMailRead)
        mail->SetRead();
    else if (parts[0] == kMailDelete)
        mail->SetDelete();
    else
        return;
    successCB();
}

// There is no mark to take back, as Mark undid it after building the text; a mail whose receiving
// failed stays read here. Only an update of a known mail and operation reaches failCB.
void MailDocumentBase::OnUpdateFirestoreFail(const std::string& updateId, Action<> failCB) {
    const std::vector<std::string> parts = Text::Split(updateId, '_');
    if (parts.size() != 2 || !mails.ContainsKey(parts[1]))
        return;
    if (parts[0] == kMailReceive || parts[0] == kMailRead || parts[0] == kMailDelete)
        failCB();
}

// Runs after both documents have been answered, since it compares their ids. With system mails 1
// and 2 in the map and broadcasts 2 and 3, only 3 is added, even if 2 is already marked deleted.
void SystemMail::CheckGlobalMail(const MailMap& globalEmails) {
    bool added = false;
    for (const auto& [id, mail] : globalEmails) {
        if (mail->IsExpired() || mails.ContainsKey(id))
            continue;
        mails.Set(id, mail);
        added = true;
    }
    // Without a new mail the document is not written at all.
    if (!added)
        return;
    // The game's own mail keeps members of its own in this document; the whole write leaves them as they were read.
    Json document = otherMembers;
    // DocumentText yields an object with the list alone, so the list is taken out and set beside
    // the other members.
    document.Set(ListMember(), Json::Parse(DocumentText())[ListMember()]);
    // The text is fixed here and the function below holds its own copy, so a later call writes
    // this same document even if the map has changed.
    const std::string text = document.Dump();
    // The player's mailbox is the backend's record; the set grants each mail's reward once by its id.
    const auto send = [text] {
        const StoreGate::BySet bySet("the player's mailbox on the backend, whose rewards the set grants once by id");
        FirebaseSystem::Instance()->SetFirestoreAsync(CollectionName, text);
    };
    const StoreGate::BySet bySet("the player's mailbox on the backend, whose rewards the set grants once by id");
    FirebaseSystem::Instance()->SetFirestoreAsync(CollectionName, text, {}, send);
}

void MailSystem::InitSystem(Action<> newMailTipCallBack) {
    // The flag keeps a repeated InitSystem from adding a second listener, which would handle each
    // message twice.
    if (!HasAddListener) {
        HasAddListener = true;
        Snap_Message::AddListener(kMailMessageKey,
                                  [](const std::string& data) { Instance()->ProgressSnapMessage(data); });
    }
    // Set before the requests go out, because the last answer calls it.
    newMailTipCB = newMailTipCallBack;
    RequestAllMails();
}

void MailSystem::RequestAllMails() {
    finishCount = 0;
    getGlobalMail = false;
    getSystemMail = false;
    // Merging comes before counting, so that when this is the third answer the tip check already
    // sees the merged mails.
    const auto globalAnswered = [this](const std::string&) {
        getGlobalMail = true;
        TryCheckGlobalMail();
        TryCheckFinish();
    };
    const auto systemAnswered = [this](const std::string&) {
        getSystemMail = true;
        TryCheckGlobalMail();
        TryCheckFinish();
    };
    const auto userAnswered = [this](const std::string&) { TryCheckFinish(); };
    // Each request gets the same function for success and failure, so that a failed one still
    // counts towards the three answers.
    _globalNotify.RequestMail(globalAnswered, globalAnswered);
    _systemMail.RequestMail(systemAnswered, systemAnswered);
    _userMail.RequestMail(userAnswered, userAnswered);
}

// Reads only the player's own document again and leaves the round's counter and flags alone.
void MailSystem::RefreshMail(Action<> successCB, Action<> failCB) {
    try {
        _userMail.RequestMail([successCB](const std::string&) { successCB(); },
                              [failCB](const std::string&) { failCB(); });
    } catch (const std::exception& exception) {
        Log::Exception(exception, "MailSystem::RefreshMail");
    }
}

std::vector<Shared<MailData>> MailSystem::GetShowEmails() const {
    std::vector<Shared<MailData>> shown = _userMail.GetShowMails();
    Lists::AddRange(shown, _systemMail.GetShowMails());
    // Being stable, the sort keeps a player's mail ahead of a system mail of the same time: player
    // 100 and 300 with system 300 and 200 give player 300, system 300, system 200, player 100.
    std::ranges::stable_sort(shown, std::greater<>(), [](const Shared<MailData>& mail) { return mail->CreateTime(); });
    return shown;
}

MailDocumentBase& MailSystem::DocumentOf(const Shared<MailData>& mail) {
    if (mail->IsSystem())
        return _systemMail;
    return _userMail;
}

void MailSystem::SetMailRead(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    try {
        // A null or already read mail ends here without either callback.
        if (!mail || mail->is_read)
            return;
        DocumentOf(mail).SetMailRead(mail, successCB, failCB);
    } catch (const std::exception& exception) {
        Log::Exception(exception, "MailSystem::SetMailRead");
    }
}

void MailSystem::SetMailReceived(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    try {
        if (!mail)
            return;
        // Checked before the progress bar is shown, because only the two callbacks below hide it.
        // A second claim of the same mail fails at once and sends nothing.
        if (mail->IsReceived())
            return failCB();
        ZentaSdk::Instance()->ShowProgressBar();
        DocumentOf(mail).SetMailReceived(
            mail,
            [successCB] {
                ZentaSdk::Instance()->HideProgressBar();
                successCB();
            },
            [failCB] {
                ZentaSdk::Instance()->HideProgressBar();
                failCB();
            });
    } catch (const std::exception& exception) {
        Log::Exception(exception, "MailSystem::SetMailReceived");
    }
}

void MailSystem::SetMailDelete(const Shared<MailData>& mail, Action<> successCB, Action<> failCB) {
    try {
        // Only a received mail can be deleted, so a gift still unclaimed is not lost; otherwise
        // neither callback runs.
        if (!mail || !mail->IsReceived())
            return;
        DocumentOf(mail).SetMailDelete(mail, successCB, failCB);
    } catch (const std::exception& exception) {
        Log::Exception(exception, "MailSystem::SetMailDelete");
    }
}

// Both answers call this and the later one passes the test, so their order does not matter.
void MailSystem::TryCheckGlobalMail() {
    if (getGlobalMail && getSystemMail)
        _systemMail.CheckGlobalMail(_globalNotify.AllEmails);
}

void MailSystem::TryCheckFinish() {
    ++finishCount;
    if (finishCount < 3)
        return;
    // The time is stored even when there is nothing to show, so messages stamped no later than
    // this round count as old.
    SetShowMailTip(DateTime::UtcNow());
    if (!GetShowEmails().empty())
        newMailTipCB();
}

// A stored 0 means no tip yet, so any time is fresh. Otherwise the time must be strictly later:
// with 500 stored, 500 is old and 501 is fresh.
bool MailSystem::IsFreshMail(DateTime dateTime) const {
    const int64_t stored = SaveData::SaveUtils::GetLong(kMailTipKey, 0);
    return stored == 0 || stored < dateTime.ToUniversalTime().Ticks();
}

void MailSystem::SetShowMailTip(DateTime dateTime) {
    SaveData::SaveUtils::SetLong(kMailTipKey, dateTime.ToUniversalTime().Ticks());
}

// The message is a time in Unix milliseconds as text; anything else is ignored.
void MailSystem::ProgressSnapMessage(const std::string& data) {
    const std::optional<int64_t> milliseconds = Parse::Int64(data);
    if (!milliseconds)
        return;
    const DateTime time = DateTime::FromUnixTimeMilliseconds(*milliseconds);
    if (!IsFreshMail(time))
        return;
    // Stored before the refresh starts, so the same message arriving again meanwhile is dropped.
    SetShowMailTip(time);
    RefreshMail(
        [this] {
            if (!GetShowEmails().empty())
                newMailTipCB();
        },
        {});
}

} // namespace Oxa::Mail
