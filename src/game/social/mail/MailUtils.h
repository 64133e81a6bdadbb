#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/PopupUIBase.h"

struct RewardPackItem;

// One gift of a mail: a reward kind ("gems", "gold", ...), an object or a mini-game item, with its count.
struct GiftItem {
    GiftItem() = default;
    GiftItem(std::string name, int num, std::string target = "")
        : name(std::move(name)), num(num), target(std::move(target)) {}

    RewardPackItem ToGiftPackItem() const;
    // The object that pictures the gift.
    std::string GetPrefabName() const;
    Json ToJson() const;
    static GiftItem FromJson(const Json& json);

    std::string name;
    int num = 0;
    std::string target;
};

// A message, as the mail documents hold it. Times are decimal milliseconds since 1970 as text.
struct Mail {
    static constexpr int kDefaultLifeDays = 3;

    virtual ~Mail() = default;

    std::string ID() const { return std::to_string(id); }
    bool IsSystem() const { return type == "system"; }
    DateTime CreateTime() const;
    // An empty expiry is three days after the creation; "0" marks a mail that the player deleted.
    bool IsExpired() const;

    std::string type = "default";
    int64_t id = 0;
    std::optional<std::string> record_time;
    std::optional<std::string> expired_time;
    bool is_read = false;
};

// A mail with a title, a body, an optional link and gifts.
struct Mail_Reward : Mail {
    // It holds gifts that were not claimed.
    bool IsReceive() const { return !gift.empty() && !received; }
    // Expired, unless gifts wait in it.
    bool IsDeleted() const { return IsExpired() && !IsReceive(); }
    bool IsRetrybilling() const;
    void Read() { is_read = true; }
    // Whether a broadcast mail is meant for this player.
    bool IsParaConform() const;
    // Grants the gifts, once the cloud has recorded the claim.
    void ReceiveRewards();
    std::vector<GiftItem> GetShowMailGift() const;

    Json ToJson() const;
    // Throws for what is no mail object.
    static Shared<Mail_Reward> FromJson(const Json& json);

    std::optional<std::string> subtype;
    std::string title;
    std::string content;
    bool received = false;
    std::vector<GiftItem> gift;
    std::optional<std::string> link;
    std::string para1;
    std::string para2;
};

// The mail list and its actions. Each action marks the mail at once and is sent to the cloud as an update; its effect
// (a grant, a removal) follows the cloud's confirmation.
class MailUtils {
public:
    // The user mails, then the system mails, newest first.
    static std::vector<Shared<Mail_Reward>> GetEmails();
    static void SetRead(const Shared<Mail_Reward>& mail);
    // Always false: the claim completes when the cloud confirms it.
    static bool SetReceived(const Shared<Mail_Reward>& mail);
    // A mail with unclaimed gifts is not deleted; a dialog says so.
    static void Delete(const Shared<Mail_Reward>& mail);
    // Reads the user mails, then the system mails (which bring the broadcast mails in).
    static void RequestMailInfo();
    // `stored` hears whether the cloud took the mail; one that it did not take is not kept.
    static void AutoAddUserEmails(const Shared<Mail_Reward>& mail, Action<bool> stored = {});
};

// Links the mail documents to the mail panel and to the HUD's mail pip.
class E_mailSystem : public SingletonClass<E_mailSystem> {
public:
    // Raised with whether any mail is unread, for the HUD's pip of the mail.
    static inline Event<bool> OnUnreadCounted;

    static constexpr const char* kMailMarkKey = "MM_Mail_Message";

    E_mailSystem();

    void FinishLoadingEmailCB();
    void ReceiveMainCB(const Shared<Mail_Reward>& mail);
    void DeleteMailCB(const std::string& idText);
    void ProgressSnapMessage(DateTime time);
    bool IsFreshMail(DateTime time) const;
    void SetShowMailTip(DateTime time);

    // What the open mail panel hears: the list loaded, a mail received or deleted, and a fresh mail announced.
    static inline Event<> OnMailsLoaded;
    static inline Event<const Shared<Mail_Reward>&> OnMailReceived;
    static inline Event<const std::string&> OnMailDeleted;
    static inline Event<> OnFreshMail;

    // The mail panel while it is open, which takes what the mail service answers; none while it is shut.
    Ref<PopupUIBase> uIPanel_E_MailPanel;
};
