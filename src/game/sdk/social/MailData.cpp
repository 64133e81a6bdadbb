/*
 * Turns mail records to and from JSON and decides whether a mail has expired and whether it suits
 * this app's version. Reading is lenient: a field that is absent or cannot be parsed keeps its
 * default, so a caller may get a half-filled record and has to check the fields it needs. Writing
 * uses the same keys as reading, so the two must change together.
 */
#include "game/sdk/social/MailData.h"

#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::Mail {
namespace {

// Accepts the gift as an array or as text that holds one. An entry without a name or a whole
// number is skipped, but an entry that is no object throws, which discards the rewards gathered
// before it too. From [{"name":"gold","num":"5"},{"name":"gem"}] comes one reward, 5 of gold.
std::optional<RewardPackContainer> MailGiftOf(const Json& value) {
    const Json list = value.IsArray() ? value : Json::Parse(value.ToString());
    if (!list.IsArray())
        return std::nullopt;
    RewardPackContainer gift("mail", "");
    for (const Json& entry : list.Items()) {
        if (!entry.IsObject())
            throw Error("a gift is an object");
        if (!entry.Has("name") || !entry.Has("num"))
            continue;
        const std::optional<int> num = Parse::Int(entry["num"].ToString());
        if (!num)
            continue;
        gift.AddReward(RewardPack(entry["name"].ToString(), *num, "", entry["target"].ToString()));
    }
    return gift;
}

} // namespace

bool MailData::IsExpired() const {
    // Both times are Unix milliseconds. With record_time 1000 and expired_time 0 the end is 1000 +
    // 259200000 = 259201000. A mail exactly at its end has not expired yet.
    const DateTime end =
        expired_time > 0 ? DateTime::FromUnixTimeMilliseconds(expired_time) : CreateTime().AddDays(kDefaultLifeDays);
    return DateTime::UtcNow() > end;
}

// Only a para1 of "version" or "update" with a filled para2 sets a condition; a system mail with
// other values passes.
bool MailData::IsParaConform() const {
    if (!IsSystem())
        return false;
    if (para1.empty())
        return true;
    if ((para1 == "version" || para1 == "update") && !para2.empty()) {
        const std::string version = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME);
        // Entries are compared whole, as text: with para2 "1.2,1.3", version 1.3 passes and 1.30
        // does not.
        if (Text::Contains(para2, ","))
            return Lists::Contains(Text::Split(para2, ','), version);
        return para2 == version;
    }
    return true;
}

Shared<MailData> MailDataJsonConverter::Read(const Json& json) {
    const Shared<MailData> mail = MakeShared<MailData>();
    try {
        const auto text = [&](const char* key, std::string& field) {
            if (json.Has(key))
                field = json[key].ToString();
        };
        const auto number = [&](const char* key, int64_t& field) {
            // Text that is no number leaves the default, and an id left at 0 makes the mailbox
            // parsers drop the mail.
            if (json.Has(key))
                field = Parse::Int64(json[key].ToString()).value_or(field);
        };
        const auto flag = [&](const char* key, bool& field) {
            if (json.Has(key))
                field = Parse::Bool(json[key].ToString()).value_or(field);
        };
        text("type", mail->type);
        number("id", mail->id);
        number("record_time", mail->record_time);
        number("expired_time", mail->expired_time);
        flag("is_read", mail->is_read);
        flag("is_delete", mail->is_delete);
        text("subtype", mail->subtype);
        text("title", mail->title);
        text("content", mail->content);
        text("link", mail->link);
        flag("received", mail->received);
        if (json.Has("gift")) {
            // The gift has its own try so that a bad one does not end the outer block: para1 and
            // para2 are read after it, and without them a system mail bound to one version would
            // pass for every version.
            try {
                if (std::optional<RewardPackContainer> gift = MailGiftOf(json["gift"]))
                    mail->gift = std::move(*gift);
            } catch (const std::exception&) {
                // The mail keeps its empty gift.
            }
        }
        text("para1", mail->para1);
        text("para2", mail->para2);
    } catch (const std::exception&) {
        // What was read so far stands.
    }
    return mail;
}

Json MailDataJsonConverter::Write(const Shared<MailData>& mail) {
    if (!mail)
        return Json();
    try {
        Json gift = Json::Array();
        for (const RewardPack& reward : mail->gift.Rewards) {
            Json entry = Json::Object({{"name", reward.Name}, {"num", reward.Num}});
            if (!reward.Target().empty())
                entry.Set("target", reward.Target());
            gift.Push(entry);
        }
        return Json::Object({{"type", mail->type},
                             {"id", mail->id},
                             {"record_time", mail->record_time},
                             {"expired_time", mail->expired_time},
                             {"is_read", mail->is_read},
                             {"is_delete", mail->is_delete},
                             {"subtype", mail->subtype},
                             {"title", mail->title},
                             {"content", mail->content},
                             {"link", mail->link},
                             {"received", mail->received},
                             {"gift", gift},
                             {"para1", mail->para1},
                             {"para2", mail->para2}});
    } catch (const std::exception&) {
        return Json();
    }
}

// A null entry stands in for each item that is no object, so callers must test every item before
// using it.
std::vector<Shared<MailData>> MailDataJsonConverter::ReadList(const Json& json) {
    std::vector<Shared<MailData>> mails;
    for (const Json& item : json.Items())
        mails.push_back(item.IsObject() ? Read(item) : nullptr);
    return mails;
}

} // namespace Oxa::Mail
