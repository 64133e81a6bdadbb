#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/social/mail/MailUtils.h"

// What the mail documents share: their map of mails and the read, claim and delete actions, each written as an update
// of the whole list under `ListMember` (and of the mail's member by id, where the document keeps its mails by id as
// well) whose confirmation carries out the action.
class MailDocument : public ServerMessage {
public:
    std::vector<Shared<Mail_Reward>> GetMails() const;
    void MailRead(const Shared<Mail_Reward>& mail);
    void MailReceived(const Shared<Mail_Reward>& mail);
    void MailDelete(const Shared<Mail_Reward>& mail);
    // An update id is an action and a mail id, joined by "_".
    void OnUpdate(const std::string& translationId);

    OrderedMap<std::string, Shared<Mail_Reward>> mails;

protected:
    virtual const char* ListMember() const = 0;
    // Whether the document holds each mail by its id beside the list, as the system mails' merge writes them.
    virtual bool KeepsMembersById() const { return false; }
    Json ListJson() const;
    void Act(const std::string& action, const Shared<Mail_Reward>& mail);
    // Grants the claimed mails whose claim the document holds and whose gifts the saves do not, once the list is read.
    void SettleAskedClaims();

private:
    // The ids of the mails claimed and not yet granted, as the saves hold them.
    std::vector<std::string> AskedClaims() const;
    void SetAskedClaims(const std::vector<std::string>& asked) const;
    std::string AskedClaimsKey() const;
    // Grants the mail's gifts once, saved with the mail's id.
    void GrantClaim(const Shared<Mail_Reward>& mail);

    // The mails claimed in this run whose claim has had no answer: a read of the document may have left before the
    // claim did, and shows them unclaimed.
    std::set<std::string> m_claimsUnderWay;
};

// The player's system mails, into which the broadcast mails addressed to the player are merged once.
class Mail_System : public MailDocument {
public:
    static constexpr const char* CollectionName = "system_mails";
    static Ref<Mail_System> Instance();

    std::string GetMessageName() const override { return CollectionName; }
    void ParseCloudData(const std::string& json) override;
    // Writes the merge: the kept system mails and the new broadcasts, under "systems" and by id, with the time.
    void AddGlobalMails(const OrderedMap<std::string, Shared<Mail_Reward>>& globalMails, DateTime requestTime);
    void OnSetSuccess();

    DateTime lastReadTime;
    DateTime syncTime;

protected:
    const char* ListMember() const override { return "systems"; }
    bool KeepsMembersById() const override { return true; }
    Json LocalDataToJson() override { return Json(); }
};

// The player's user mails: those that players and the game itself sent.
class Mail_User : public MailDocument {
public:
    static constexpr const char* CollectionName = "user_mails";
    static Ref<Mail_User> Instance();

    std::string GetMessageName() const override { return CollectionName; }
    void ParseCloudData(const std::string& json) override;
    void SendSelf(const Shared<Mail_Reward>& mail, Action<bool> stored = {});
    // For developers: reads a document holding only a gift mail of 20 gems from the team, as if it had come from the
    // cloud, which then holds just that mail.
    void Debug_TestSendMail();
    // A read of the document has come back this run.
    bool IsLoaded() const { return m_loaded; }

protected:
    const char* ListMember() const override { return "users"; }
    Json LocalDataToJson() override { return ListJson(); }

private:
    bool m_loaded = false;
};

// The broadcast mails for every player, which the game only reads.
class Global_Notify : public CloudDocument<Global_Notify> {
public:
    static constexpr const char* TableSystemsEmail = "mails";

    std::string GetMessageName() const override { return "global_notify"; }
    void RequestGlobalMails();
    void ParseCloudData(const std::string& text) override;

    OrderedMap<std::string, Shared<Mail_Reward>> AllEmails;
    DateTime reqServerTime;

protected:
    Json LocalDataToJson() override { return Json(); }
};

// "lastReadTime" as the system document writes it: "yyyy-MM-dd HH:mm:ssZ".
std::string MailTimeText(DateTime time);
