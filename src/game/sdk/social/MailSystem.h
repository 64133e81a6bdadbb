#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/sdk/social/MailData.h"

namespace Oxa::Mail {

using MailMap = OrderedMap<std::string, Shared<MailData>>;
using MailTextCallback = Action<const std::string&>;

// The broadcast mails that every player shares; only read.
class Global_Notify {
public:
    static constexpr const char* CollectionName = "global_notify";
    static constexpr const char* TableSystemsEmail = "mails";

    void RequestMail(MailTextCallback completedCB, MailTextCallback errorCB);
    // Keeps the system mails that conform, are complete and carry a time; called with the reply's text.
    void ParseMails(const std::string& json);

    MailMap AllEmails;
};

// What the player's system and own mail documents share: a list of mails under one member, and the read, receive
// and delete marks, each sent as an update of the whole list that takes effect once the server confirms it.
class MailDocumentBase {
public:
    virtual ~MailDocumentBase() = default;

    void RequestMail(MailTextCallback completedCB, MailTextCallback errorCB);
    // Not deleted, not received and not expired.
    std::vector<Shared<MailData>> GetShowMails() const;
    void SetMailRead(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void SetMailReceived(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void SetMailDelete(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void OnUpdateFirestoreSuccess(const std::string& updateId, Action<> successCB);
    void OnUpdateFirestoreFail(const std::string& updateId, Action<> failCB);
    // Reads a reply into the map; false when it is no JSON at all.
    bool ParseMails(const std::string& json);
    // {"<list member>": [every mail of the map]}.
    std::string DocumentText() const;

    MailMap mails;
    // The members of the last document read beside the list, such as the game's own mail's; a whole write keeps them.
    Json otherMembers = Json::Object();

protected:
    virtual const char* Collection() const = 0;
    virtual const char* ListMember() const = 0;
    virtual const char* KeptType() const = 0;
    virtual bool LogsEmptyReply() const = 0;

private:
    void Mark(const std::string& operation, const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
};

class SystemMail : public MailDocumentBase {
public:
    static constexpr const char* CollectionName = "system_mails";

    // Copies the broadcast mails that are new and not expired, as the same objects, and writes the document.
    void CheckGlobalMail(const MailMap& globalEmails);

    MailMap& AllSystemEmails = mails;

protected:
    const char* Collection() const override { return CollectionName; }
    const char* ListMember() const override { return "systems"; }
    const char* KeptType() const override { return "system"; }
    bool LogsEmptyReply() const override { return true; }
};

class UserMail : public MailDocumentBase {
public:
    static constexpr const char* CollectionName = "user_mails";

    MailMap& AllUserEmails = mails;

protected:
    const char* Collection() const override { return CollectionName; }
    const char* ListMember() const override { return "users"; }
    const char* KeptType() const override { return "default"; }
    bool LogsEmptyReply() const override { return false; }
};

// The SDK's mail module: reads the three documents, merges the broadcast mails into the system mails, lists what to
// show and marks mails on the server before it marks them here. The game's own mail has classes of its own.
class MailSystem : public SingletonClass<MailSystem> {
public:
    // The UTC ticks of the last time the mail tip was settled, in the SDK's key/value store.
    static constexpr const char* kMailTipKey = "Snap_Mail_Message2";
    static constexpr const char* kMailMessageKey = "mail_message";

    void InitSystem(Action<> newMailTipCallBack);
    void RequestAllMails();
    void RefreshMail(Action<> successCB, Action<> failCB);
    // The player's mails to show, then the system mails to show, newest first.
    std::vector<Shared<MailData>> GetShowEmails() const;
    void SetMailRead(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void SetMailReceived(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void SetMailDelete(const Shared<MailData>& mail, Action<> successCB, Action<> failCB);
    void TryCheckGlobalMail();
    void TryCheckFinish();
    bool IsFreshMail(DateTime dateTime) const;
    void SetShowMailTip(DateTime dateTime);
    void ProgressSnapMessage(const std::string& data);

    static inline bool HasAddListener = false;
    static inline bool getGlobalMail = false;
    static inline bool getSystemMail = false;
    static inline int finishCount = 0;

    Global_Notify _globalNotify;
    SystemMail _systemMail;
    UserMail _userMail;
    Action<> newMailTipCB;

private:
    MailDocumentBase& DocumentOf(const Shared<MailData>& mail);
};

} // namespace Oxa::Mail
