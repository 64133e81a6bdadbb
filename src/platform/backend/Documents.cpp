#include "platform/backend/Documents.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/MailBoxes.h"
#include "platform/backend/RemoteValues.h"
#include "platform/backend/RequestSchema.h"

namespace Platform {
namespace {

Json ParseFields(const std::string& text) {
    Json fields = Json::Parse(text);
    if (!fields.IsObject())
        throw Error("a document must be a JSON object");
    return fields;
}

void MergeFields(Json& document, const Json& fields) {
    for (const auto& [key, value] : fields.Members()) {
        if (value.IsObject() && document[key].IsObject())
            MergeFields(document.Edit(key), value);
        else
            document.Set(key, value);
    }
}

// Each name is a path such as "a.b", and null deletes what it names.
void UpdateFields(Json& document, const Json& fields) {
    for (const auto& [path, value] : fields.Members()) {
        const std::vector<std::string> steps = Text::Split(path, '.');
        if (steps.size() >= Json::MaxDepth)
            throw Error("the path is too deep");
        Json* parent = &document;
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            parent = &parent->Edit(steps[i]);
            if (!parent->IsObject())
                *parent = Json::Object();
        }
        if (value.IsNull())
            parent->Remove(steps.back());
        else
            parent->Set(steps.back(), value);
    }
}

// The broadcast mails that the content holds stand for those the live service has sent to everyone from its start: a
// player who came later finds each one that still ran then dated on the day they came, not before their camp was made,
// a millisecond apart in the order they were sent, so that the box lists them as before. One aimed at the players of
// some versions tells of an update, and went only to those who had the game when it was sent. A broadcast that the
// server was given as a document keeps its dates.
constexpr const char* kBroadcasts = "global_notify";
// The collections that one device listens to at once.
constexpr size_t kMostSnapshots = 16;

void DateBroadcastsFrom(Json& mails, int64_t joinedMs) {
    const auto milliseconds = [](const Json& field) {
        return Parse::Int64(field.IsString() ? field.AsString() : field.Dump());
    };
    std::vector<std::pair<int64_t, std::string>> earlier;
    std::vector<std::string> updateNotes;
    for (const auto& [key, mail] : mails.Members()) {
        if (!mail.IsObject())
            continue;
        const std::optional<int64_t> sent = milliseconds(mail["record_time"]),
                                     ends = milliseconds(mail["expired_time"]);
        if (!sent || *sent >= joinedMs || (ends && *ends <= joinedMs))
            continue;
        const std::string target = mail["para1"].IsString() ? mail["para1"].AsString() : "";
        if (target == "version" || target == "update")
            updateNotes.push_back(key);
        else
            earlier.emplace_back(*sent, key);
    }
    for (const std::string& key : updateNotes)
        mails.Remove(key);
    std::ranges::stable_sort(earlier, {}, &std::pair<int64_t, std::string>::first);
    for (size_t order = 0; order < earlier.size(); ++order)
        mails.Edit(earlier[order].second).Set("record_time", std::to_string(joinedMs + static_cast<int64_t>(order)));
}

// The rule of one of the game's collections. Any other name, one with a slash above all, is no collection of the
// game's: on a hosted store a slash makes a path, which would reach another player's document.
const RequestRule& RuleOf(const std::string& collection) {
    const RequestRule* rule = RequestSchema::OfCollection(collection);
    if (!rule)
        throw Error("invalid-argument: the game has no collection named " + collection);
    return *rule;
}

// The fields that a player sends to a collection, refused unread when their text is longer than its documents may be.
Json SentFields(const std::string& collection, const std::string& text) {
    if (text.size() > RuleOf(collection).mostBytes)
        throw Error("invalid-argument: the document is longer than " + collection + " takes");
    return ParseFields(text);
}

} // namespace

bool Documents::IsServerOwned(const std::string& collection) {
    return RequestSchema::IsServerKept(collection);
}

Documents::Documents(Database& backend, Network& network, const Accounts& accounts, const Calendar& calendar,
                     const RemoteValues& values, NativeMethods& methods)
    : m_backend(backend),
      m_network(network),
      m_accounts(accounts),
      m_calendar(calendar),
      m_values(values),
      m_snapshots(kMostSnapshots) {
    backend.Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, body TEXT NOT NULL, "
                "PRIMARY KEY (collection, id))");
    MailBoxes::CreateTable(backend);

    methods.Add("readFirestore", [this](const Arguments& args) {
        Read(args.String(0), args.Count() > 1 ? std::optional(args.String(1)) : std::nullopt);
    });
    methods.Add("setFirestore", [this](const Arguments& args) {
        Write("setFirestore", args.String(0), "onFirestoreSet", args.String(0),
              [&](Json& document) { document = SentFields(args.String(0), args.String(1)); });
    });
    methods.Add("vorivFirestore", [this](const Arguments& args) {
        Write("vorivFirestore", args.String(0), "onFirestoreVoriv", args.String(0),
              [&](Json& document) { MergeFields(document, SentFields(args.String(0), args.String(1))); });
    });
    methods.Add("updateFirestore", [this](const Arguments& args) {
        Write(
            "updateFirestore", args.String(0), "onFirestoreUpdate", args.String(0) + '|' + args.String(1),
            [&](Json& document) { UpdateFields(document, SentFields(args.String(0), args.String(2))); },
            args.String(1));
    });
    methods.Add("deleteFirestore", [this](const Arguments& args) {
        const auto remove = [&] {
            RuleOf(args.String(0));
            if (IsServerOwned(args.String(0)))
                throw Error("permission-denied: the server keeps " + args.String(0));
            m_backend.Run("DELETE FROM documents WHERE collection = ? AND id = ?", {args[0], m_accounts.PlayerId()});
        };
        m_network.Request({"deleteFirestore", args.String(0)}, remove, {});
    });
    methods.Add("snapshotFirestore", [this](const Arguments& args) {
        // A game listens to a few collections, with the rights of a read: only the game's own, each heard while the
        // player is signed in (`Poll`). The call has no answer of its own, so a listen to any other name hears nothing.
        if (RequestSchema::OfCollection(args.String(0)))
            m_snapshots.Listen(args.String(0));
    });
}

void Documents::PushMessage(const std::string& key, const Json& value) {
    PushMessageTo(m_accounts.DeviceAccount(), key, value);
}

void Documents::PushMessageTo(const std::string& playerId, const std::string& key, const Json& value) {
    Modify("messages", playerId, [&](Json& messages) { messages.Set(key, value); });
}

void Documents::SetShared(const std::string& collection, const std::string& id, const std::string& json) {
    const Json document = ParseFields(json);
    Modify(collection, id, [&](Json& stored) { stored = document; });
}

void Documents::Poll() {
    if (!m_accounts.IsSignedIn())
        return;
    for (auto& [collection, snapshot] : m_snapshots) {
        const Json document = Load(collection, m_accounts.PlayerId());
        if (std::exchange(snapshot, document) != document)
            NativeBridge::Post("onFirestoreSnapshot", collection + '|' + document.Dump());
    }
}

Json Documents::Load(const std::string& collection, const std::string& id) const {
    std::optional<std::string> body =
        m_backend.Find("SELECT body FROM documents WHERE collection = ? AND id = ?", {collection, id});
    if (body)
        return ParseFields(*body);
    if (std::optional<Json> scheduled = m_calendar.Document(collection, id, DateTime::UtcNow()))
        return *scheduled;
    Json document =
        ParseFields(Assets::TryRead(Format("remote/documents/{0}/{1}.json", collection, id)).value_or("{}"));
    if (collection == kBroadcasts && m_accounts.IsSignedIn())
        if (const std::optional<int64_t> joined = m_accounts.JoinedAt(m_accounts.PlayerId()))
            DateBroadcastsFrom(document, *joined);
    return document;
}

void Documents::Modify(const std::string& collection, const std::string& id, const Change& change) {
    m_backend.Transaction([&] {
        Json document = Load(collection, id);
        change(document);
        m_backend.Run("REPLACE INTO documents VALUES (?, ?, ?)", {collection, id, document.Dump()});
    });
}

void Documents::Read(const std::string& collection, const std::optional<std::string>& id) {
    // A named document is answered with its name, so that the reader can tell several of one collection apart.
    const bool named = id && !id->empty() && !(m_accounts.IsSignedIn() && *id == m_accounts.PlayerId());
    const std::string head = named ? collection + '|' + *id + '|' : collection + '|';
    const auto read = [&] {
        // Refuses a reader who is not signed in, and another player's document.
        const std::string& reader = m_accounts.PlayerId();
        RuleOf(collection);
        if (named && m_accounts.IsPlayer(*id))
            throw Error("permission-denied: " + collection + " of another player");
        NativeBridge::Post("onFirestoreReadData", head + Load(collection, named ? *id : reader).Dump());
    };
    m_network.Request({"readFirestore", collection}, read, [&](const std::string& reason) {
        NativeBridge::Post("onFirestoreReadFail", head + Json::Object({{"error", reason}}).Dump());
    });
}

void Documents::Write(const std::string& method, const std::string& collection, const std::string& callbackStem,
                      const std::string& report, const Change& change, const std::string& updateId) {
    const auto write = [&] {
        const RequestRule& rule = RuleOf(collection);
        if (IsServerOwned(collection))
            throw Error("permission-denied: the server keeps " + collection);
        const std::string& player = m_accounts.PlayerId();
        // The document as it would be stored keeps to its collection's rule, whatever the change.
        const Change bounded = [&](Json& document) {
            change(document);
            RequestSchema::CheckDocument(rule, document);
        };
        if (!MailBoxes::IsMailBox(collection)) {
            Modify(collection, player, bounded);
        } else {
            const MailBoxes::Served served{
                .broadcasts = Load(kBroadcasts, "mails"),
                .surveys = m_values.Value("questionnaire_config"),
                .otherBox = Load(collection == "user_mails" ? "system_mails" : "user_mails", player)};
            Modify(collection, player, [&](Json& document) {
                const Json before = document;
                bounded(document);
                MailBoxes::CheckWrite(m_backend, player, collection, before, document, updateId, served);
            });
        }
        if (!m_network.LosesAnswer({method, collection}))
            NativeBridge::Post(callbackStem + "Success", report);
    };
    m_network.Request({method, collection}, write,
                      [&](const std::string&) { NativeBridge::Post(callbackStem + "Fail", report); });
}

} // namespace Platform
