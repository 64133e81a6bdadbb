#include "platform/backend/MailBoxes.h"

#include "base/Parse.h"
#include "platform/Database.h"

namespace Platform::MailBoxes {
namespace {

constexpr const char* kUserBox = "user_mails";
constexpr const char* kSystemBox = "system_mails";
constexpr std::string_view kClaimUpdate = "receive_";
constexpr const char* kCardMailType = "battlepassgive";
constexpr const char* kCardGift = "battlepass";

[[noreturn]] void Refuse(const std::string& why) {
    throw Error("permission-denied: " + why);
}

std::string TextOf(const Json& value) {
    if (value.IsNull())
        return {};
    return value.IsString() ? value.AsString() : value.Dump();
}

int64_t IdOf(const Json& mail) {
    const Json& id = mail["id"];
    return id.IsString() ? Parse::Int64(id.AsString()).value_or(0) : id.AsInt64(0);
}

// A list of mails, or the text of one, as the game reads either.
std::vector<Json> ListOf(const Json& value) {
    const Json list = value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
    std::vector<Json> mails;
    if (list.IsArray())
        for (const Json& mail : list.Items())
            if (mail.IsObject())
                mails.push_back(mail);
    return mails;
}

// The mails of a box that the game reads: the user box's "users", the system box's "systems".
std::vector<Json> ReadMailsOf(const std::string& collection, const Json& box) {
    return ListOf(box[collection == kUserBox ? "users" : "systems"]);
}

// Those and the members by id that the game's merge writes beside "systems", which it does not read back.
std::vector<Json> MailsOf(const std::string& collection, const Json& box) {
    std::vector<Json> mails = ReadMailsOf(collection, box);
    if (collection == kSystemBox)
        for (const auto& [key, value] : box.Members())
            if (key != "systems" && value.IsObject() && value.Has("id"))
                mails.push_back(value);
    return mails;
}

// The broadcast document's every member is one mail.
std::vector<Json> BroadcastsOf(const Json& document) {
    std::vector<Json> mails;
    for (const auto& [key, value] : document.Members())
        if (value.IsObject())
            mails.push_back(value);
    return mails;
}

Json Gift(const std::string& name, int64_t count) {
    return Json::Object({{"name", name}, {"num", count}, {"target", ""}});
}

// A mail's gifts in one form, whether the list is nested or a text and whatever kind of number a count is.
Json GiftsOf(const Json& mail) {
    const Json& field = mail["gift"];
    const Json items = field.IsString() ? Json::TryParse(field.AsString()).value_or(Json()) : field;
    Json gifts = Json::Array();
    for (const Json& item : items.Items()) {
        const Json& num = item["num"];
        const int64_t count = num.IsNumber() ? num.AsInt64() : Parse::Int64(TextOf(num)).value_or(0);
        gifts.Push(Gift(TextOf(item["name"]), count).Set("target", TextOf(item["target"])));
    }
    return gifts;
}

bool Pays(const Json& mail) {
    return !GiftsOf(mail).Items().empty();
}

bool SameReward(const Json& a, const Json& b) {
    return GiftsOf(a) == GiftsOf(b) && TextOf(a["para1"]) == TextOf(b["para1"]);
}

bool IsClaimedInBox(const Json& mail) {
    return mail["received"].AsBool(false);
}

std::optional<DateTime> TimeOf(const Json& text) {
    const std::optional<DateTimeOffset> time = DateTimeOffset::TryParse(TextOf(text));
    return time ? std::optional(time->UtcDateTime()) : std::nullopt;
}

// The survey mail that the game makes from an open entry of the remote list: its type, link and gifts, and its id
// and "para1" the time it was made.
bool IsSurveyMail(const Json& mail, const std::string& surveys) {
    const Json list = Json::TryParse(surveys).value_or(Json());
    const DateTime now = DateTime::UtcNow();
    for (const Json& survey : list.Items()) {
        if (!survey.IsObject())
            continue;
        const DateTime start = TimeOf(survey["startTimeStr"]).value_or(DateTime());
        const DateTime end = TimeOf(survey["endTimeStr"]).value_or(DateTime());
        if (!(now > start) || now > end)
            continue;
        Json gifts = Json::Array();
        const std::string text = TextOf(survey["gift"]);
        if (!text.empty())
            for (const std::string& pair : Text::Split(text, ';')) {
                const std::vector<std::string> fields = Text::Split(pair, ',');
                const std::optional<int64_t> count =
                    fields.size() >= 2 ? Parse::Int64(fields[1]) : std::optional<int64_t>();
                if (!count)
                    return false;
                gifts.Push(Gift(fields[0], *count));
            }
        if (TextOf(mail["type"]) == TextOf(survey["type"]) && TextOf(mail["link"]) == TextOf(survey["url"]) &&
            GiftsOf(mail) == gifts && TextOf(mail["para1"]) == std::to_string(IdOf(mail)))
            return true;
    }
    return false;
}

// The battle pass's card mail: one "battlepass" gift of a month, made when the player claims a mail that holds such a
// gift of the same month.
bool IsCardMail(const Json& mail, const std::vector<Json>& claimedMails) {
    const Json gifts = GiftsOf(mail);
    if (TextOf(mail["type"]) != kCardMailType || gifts.Items().size() != 1 ||
        gifts.Items()[0]["name"].AsString() != kCardGift)
        return false;
    const int64_t month = gifts.Items()[0]["num"].AsInt64();
    for (const Json& source : claimedMails)
        for (const Json& gift : GiftsOf(source).Items())
            if (gift["name"].AsString() == kCardGift && gift["num"].AsInt64() == month)
                return true;
    return false;
}

// The developers' test mail, which the console puts in the box: its fixed id, link and 20 gems.
bool IsDevelopersTestMail(const Json& mail) {
    return IdOf(mail) == 1640827123293 && TextOf(mail["link"]) == "weqgwqgqggwag" &&
           GiftsOf(mail) == Json::Array({Gift("gems", 20)});
}

} // namespace

bool IsMailBox(const std::string& collection) {
    return collection == kUserBox || collection == kSystemBox;
}

void CreateTable(Database& backend) {
    // The mails with gifts that each player has claimed, by box and id: a claim stands after the mail is gone.
    backend.Run("CREATE TABLE IF NOT EXISTS mail_claims (player TEXT NOT NULL, box TEXT NOT NULL, mail INTEGER NOT "
                "NULL, PRIMARY KEY (player, box, mail))");
}

void CheckWrite(Database& backend, const std::string& player, const std::string& collection, const Json& before,
                const Json& after, const std::string& updateId, const Served& served) {
    std::map<int64_t, Json> held;
    for (const Json& mail : MailsOf(collection, before))
        held[IdOf(mail)] = mail;
    std::set<int64_t> claimedBefore;
    for (const Json& mail : ReadMailsOf(collection, before))
        if (Pays(mail) && IsClaimedInBox(mail))
            claimedBefore.insert(IdOf(mail));
    const auto claimed = [&](int64_t id) {
        return claimedBefore.contains(id) ||
               backend
                   .Find("SELECT 1 FROM mail_claims WHERE player = ? AND box = ? AND mail = ?",
                         {player, collection, id})
                   .has_value();
    };
    if (updateId.starts_with(kClaimUpdate)) {
        // A claim names a mail of the box by its id, as the box was before the update: a mail that the update itself
        // brings is claimable only when it has gifts, which the checks below take only from the server.
        const std::string named = updateId.substr(kClaimUpdate.size());
        const std::optional<int64_t> id = Parse::Int64(named);
        const auto served = [&](const Json& mail) { return id && IdOf(mail) == *id && Pays(mail); };
        if (!id || std::to_string(*id) != named ||
            (!held.contains(*id) && !std::ranges::any_of(MailsOf(collection, after), served)))
            Refuse("the box holds no mail " + named);
        if (claimed(*id))
            Refuse("the mail " + std::to_string(*id) + " was claimed already");
    }

    // What the player has claimed in either box, for the card mail.
    std::vector<Json> claimedMails;
    for (const Json& mail : ReadMailsOf(collection, before))
        if (IsClaimedInBox(mail))
            claimedMails.push_back(mail);
    for (const Json& mail : ReadMailsOf(collection == kUserBox ? kSystemBox : kUserBox, served.otherBox))
        if (IsClaimedInBox(mail))
            claimedMails.push_back(mail);
    const auto isBroadcast = [&](const Json& mail) {
        return std::ranges::any_of(BroadcastsOf(served.broadcasts), [&](const Json& broadcast) {
            return IdOf(broadcast) == IdOf(mail) && SameReward(broadcast, mail);
        });
    };
    for (const Json& mail : MailsOf(collection, after)) {
        if (!Pays(mail))
            continue;
        const int64_t id = IdOf(mail);
        if (const auto found = held.find(id); found != held.end()) {
            if (!SameReward(found->second, mail))
                Refuse("the gifts of the mail " + std::to_string(id) + " changed");
        } else if (!(collection == kSystemBox ? isBroadcast(mail)
                                              : IsSurveyMail(mail, served.surveys) || IsCardMail(mail, claimedMails) ||
                                                    IsDevelopersTestMail(mail))) {
            Refuse("the mail " + std::to_string(id) + " holds gifts that the server did not send");
        }
    }

    // A claim stands: in the list that the game reads, a claimed mail stays claimed.
    std::vector<int64_t> claims;
    for (const Json& mail : ReadMailsOf(collection, after)) {
        if (!Pays(mail))
            continue;
        if (IsClaimedInBox(mail))
            claims.push_back(IdOf(mail));
        else if (claimed(IdOf(mail)))
            Refuse("the mail " + std::to_string(IdOf(mail)) + " was claimed already");
    }
    for (const int64_t id : claims)
        backend.Run("INSERT OR IGNORE INTO mail_claims VALUES (?, ?, ?)", {player, collection, id});
}

} // namespace Platform::MailBoxes
