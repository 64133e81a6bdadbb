#include "platform/backend/CloudFunctions.h"

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/ClubFunctions.h"
#include "platform/backend/CrazyMergeFunctions.h"
#include "platform/backend/FriendsFunctions.h"
#include "platform/backend/InviteFunctions.h"
#include "platform/backend/LeaderboardFunctions.h"
#include "platform/backend/PointFunctions.h"
#include "platform/backend/Population.h"
#include "platform/backend/RankFunctions.h"
#include "platform/backend/RankingLists.h"
#include "platform/backend/RequestSchema.h"
#include "platform/backend/SocialFunctions.h"
#include "platform/backend/VersusFunctions.h"

namespace Platform {
namespace {

constexpr const char* kRequestId = "func_unique_id";
// The id of an ask that charges, grants, skips or claims, which the game may send again after its answer was lost.
constexpr const char* kAskId = "ask_id";
// With the id: asks for the answer of that ask, never to act on it.
constexpr const char* kSettle = "ask_settle";

Json Refusal(const std::string& code, const std::string& message = {}) {
    return Json::Object({{"result", "error"}, {"code", code}, {"message", message.empty() ? code : message}});
}

// Makes a family when the server starts. Each family creates its own tables in its constructor.
using FamilyMaker = std::unique_ptr<CloudFunctionFamily> (*)(ServerContext);

template <class Family>
std::unique_ptr<CloudFunctionFamily> Make(ServerContext server) {
    return std::make_unique<Family>(server);
}

} // namespace

const std::string& PlayerFunctionFamily::Caller() const {
    return m_server.accounts.PlayerId();
}

namespace Reply {

Json Ok(const Json& data) {
    return Json::Object({{"result", "ok"}, {"data", data}, {"message", ""}});
}

Json Fail(const std::string& message, const std::string& result) {
    return Json::Object({{"result", result}, {"data", Json::Object()}, {"message", message}});
}

Json Refused(const std::string& message) {
    return Json::Object({{"result", "error"}, {"message", message}});
}

Json FailNaming(const std::string& field, const std::string& message, const std::string& result) {
    return Fail(message, result).Set("field", field);
}

} // namespace Reply

CloudFunctions::CloudFunctions(ServerContext server, Network& network, NativeMethods& methods) : m_server(server) {
    // The families, by the prefix of their functions' names.
    static const std::vector<std::pair<const char*, FamilyMaker>> families = {
        {"club-", &Make<ClubFunctions>},
        {"pk-", &Make<VersusFunctions>},
        {"level-", &Make<LevelVersusFunctions>},
        {"point-", &Make<PointFunctions>},
        {"social-", &Make<SocialFunctions>},
        {"rank-", &Make<RankFunctions>},
        {"leaderboard-", &Make<LeaderboardFunctions>},
        {"friends-", &Make<FriendsFunctions>},
        {"invite-", &Make<InviteFunctions>},
        {"crazymerge-", &Make<CrazyMergeFunctions>},
    };
    for (const auto& [prefix, make] : families)
        m_families.Set(prefix, make(server));

    server.backend.Run("CREATE TABLE IF NOT EXISTS claims (code TEXT, player TEXT, PRIMARY KEY (code, player))");
    // The answer of each ask by its id, so that an ask sent again is answered as it was, and acts once.
    server.backend.Run(
        "CREATE TABLE IF NOT EXISTS answered_asks (player TEXT NOT NULL, function TEXT NOT NULL, ask TEXT "
        "NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (player, function, ask))");

    methods.Add("cloudfunction", [this, &network](const Arguments& args) {
        const std::string name = args.String(0);
        const auto call = [&] {
            // Every request is read by its function's rule: one that is longer than the rule takes goes unread, and
            // one that is no JSON or has a field out of its rule is refused in the server's own words, naming the
            // field, as a hosted server refuses a request that it cannot take, never in its parser's.
            // Ids that name a club or a player are matched to those that exist.
            Json parameters;
            try {
                const RequestRule& rule = RequestSchema::OfFunction(name);
                parameters = RequestSchema::Read(rule, args.Count() > 1 ? args.String(1) : "");
                RequestSchema::CheckNamed(rule, parameters, [&](FieldRule::Names names, const std::string& id) {
                    if (names == FieldRule::Names::Club)
                        return m_server.backend.Find("SELECT 1 FROM clubs WHERE id = ?", {id}).has_value();
                    return m_server.accounts.IsPlayer(id) || m_server.population.Find(id).has_value();
                });
            } catch (const SchemaRefusal& refusal) {
                Json refused = Refusal("invalid-argument", refusal.what());
                if (!refusal.Field().empty())
                    refused.Set("field", refusal.Field());
                return NativeBridge::Post("onCloudFunctionFailed", name + '|' + refused.Dump());
            }
            Json reply = Run(name, parameters);
            // The request's id goes back with its answer, so that the game pairs them.
            if (reply.IsObject() && parameters.IsObject() && parameters.Has(kRequestId) && !reply.Has(kRequestId))
                reply.Set(kRequestId, parameters[kRequestId]);
            // An answer lost on its way back reaches the game as a call that timed out.
            if (network.LosesAnswer({"cloudfunction", name}))
                return NativeBridge::Post("onCloudFunctionFailed", name + '|' + Refusal("deadline-exceeded").Dump());
            NativeBridge::Post("onCloudFunctionResult", name + '|' + reply.Dump());
        };
        network.Request({"cloudfunction", name}, call, [&](const std::string& reason) {
            NativeBridge::Post("onCloudFunctionFailed", name + '|' + Refusal(reason).Dump());
        });
    });
}

CloudFunctions::~CloudFunctions() = default;

void CloudFunctions::Poll() {
    for (auto& [prefix, family] : m_families)
        family->Poll();
}

bool CloudFunctions::Steer(const std::vector<std::string>& words) {
    for (auto& [prefix, family] : m_families)
        if (family->Steer(words))
            return true;
    return false;
}

Json CloudFunctions::Run(const std::string& name, const Json& parameters) {
    static const OrderedMap<std::string, Json (CloudFunctions::*)(const Json&)> handlers = {
        {"date", &CloudFunctions::Date},
        {"admin-claim_cdk", &CloudFunctions::ClaimCode},
    };
    if (const auto handler = handlers.Get(name))
        return (this->*handler)(parameters);
    if (const std::optional<RankingScope> scope = RankingLists::ScopeOf(name))
        if (name.starts_with("level-") || name.starts_with("crazymerge-"))
            return RankingList(*scope, name.starts_with("crazymerge-") ? "crazymerge" : "", parameters);
    for (auto& [prefix, family] : m_families) {
        if (!name.starts_with(prefix))
            continue;
        Json reply;
        m_server.backend.Transaction([&] { reply = AnswerOnce(*family, name, parameters); });
        return reply;
    }
    throw Error("NOT_FOUND");
}

// An ask of a signed-in player is answered once: sent again with its id, it gets the first answer back and changes
// nothing more. The answer carries the id, which tells the game that the server heard the ask. An ask to settle
// (`ask_settle`) gets the answer of the ask of that id, and for one never heard a refusal, which the ask then keeps:
// arriving later, it does nothing. A caller who is not signed in is refused without the id, as the ask was not heard.
Json CloudFunctions::AnswerOnce(CloudFunctionFamily& family, const std::string& name, const Json& parameters) {
    const bool asked = parameters.IsObject() && parameters[kAskId].IsString() && m_server.accounts.IsSignedIn();
    if (!asked)
        return family.Run(name, parameters);
    const std::string ask = parameters[kAskId].AsString();
    const std::vector<Json> key = {m_server.accounts.PlayerId(), name, ask};
    if (const std::optional<std::string> answered =
            m_server.backend.Find("SELECT reply FROM answered_asks WHERE player = ? AND function = ? AND ask = ?", key))
        return Json::Parse(*answered);
    Json reply = parameters[kSettle].AsBool() ? Reply::Fail("not asked") : family.Run(name, parameters);
    if (reply.IsObject())
        reply.Set(kAskId, ask);
    m_server.backend.Run("INSERT INTO answered_asks VALUES (?, ?, ?, ?)", {key[0], key[1], key[2], reply.Dump()});
    return reply;
}

Json CloudFunctions::RankingList(RankingScope scope, std::string collection, const Json& parameters) {
    if (!m_server.accounts.IsSignedIn())
        return Reply::Fail("not signed in");
    if (!parameters.IsObject())
        return Reply::Fail("bad request");
    if (collection.empty())
        collection = RankingLists::CollectionOf(parameters);
    Json reply = Reply::Fail("no such collection");
    m_server.backend.Transaction([&] {
        for (auto& [prefix, family] : m_families) {
            if (std::optional<Json> answer = family->RankingList(scope, collection, parameters)) {
                reply = std::move(*answer);
                return;
            }
        }
    });
    return reply;
}

Json CloudFunctions::Date(const Json&) {
    return Json::Object({{"result", "ok"}, {"value", DateTime::UtcNow().ToUnixTimeMilliseconds()}});
}

Json CloudFunctions::ClaimCode(const Json& parameters) {
    const std::string code = Text::ToUpper(Text::Trim(parameters["cdk"].ToString()));
    const Json offer = Json::Parse(Assets::TryRead("remote/codes.json").value_or("{}"))[code];
    if (!offer.IsObject())
        return Refusal("not_exists");
    if (offer.Has("starts") && DateTimeOffset::UtcNow() < DateTimeOffset::Parse(offer["starts"].AsString()))
        return Refusal("not_started");
    if (offer.Has("ends") && DateTimeOffset::UtcNow() >= DateTimeOffset::Parse(offer["ends"].AsString()))
        return Refusal("expired");

    Json reply = Json::Object({{"result", "ok"}, {"data", Json::Object({{"gift", offer["gift"]}})}});
    m_server.backend.Transaction([&] {
        const std::vector<Database::Row> claimants =
            m_server.backend.Run("SELECT player FROM claims WHERE code = ?", {code});
        if (Lists::Contains(claimants, Database::Row{m_server.accounts.PlayerId()})) {
            // The player's own claim: what it gave, so that a game that lost it before saving can grant it once.
            reply = Refusal("claimed");
            reply.Set("data", Json::Object({{"gift", offer["gift"]}}));
        } else if (Lists::Count(claimants) >= offer["limit"].AsInt(INT32_MAX))
            reply = Refusal("max_limit");
        else
            m_server.backend.Run("INSERT INTO claims VALUES (?, ?)", {code, m_server.accounts.PlayerId()});
    });
    return reply;
}

} // namespace Platform
