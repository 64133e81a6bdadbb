#pragma once

#include "platform/Database.h"

namespace Platform {

class Accounts;
class Documents;
class Population;
class RemoteValues;

// What every family of server functions shares: the backend file, who is calling, the other players and the
// documents and the remote values. The server's clock is the game's clock (`DateTime::UtcNow`), so `--now`, `away` and
// `wait` move it.
struct ServerContext {
    Database& backend;
    const Accounts& accounts;
    Population& population;
    Documents& documents;
    // The remote values as the game gets them, a script's included.
    const RemoteValues& values;
};

// The envelope that the game parses: {"result", "data", "message"}.
namespace Reply {
Json Ok(const Json& data = Json::Object());
// `result` is "fail" unless a caller's protocol names another word for a refusal.
Json Fail(const std::string& message, const std::string& result = "fail");
// {"result": "error", "message"}: the refusal of the families that give no data with one.
Json Refused(const std::string& message);
// `Fail` of an id of the request that names nothing of the caller's, as honest play sends one that has gone stale (a
// club left, a board, match or week moved on): the family's own words, which the game reads, and beside them the
// request's field ("field"), as the schema names the field of what it refuses.
Json FailNaming(const std::string& field, const std::string& message, const std::string& result = "fail");
} // namespace Reply

// Which players a ranking list of an event shows.
enum class RankingScope {
    Friends, // the caller and their friends
    League,  // the members of the caller's club
    Global,  // the event's best entrants
};

// One family of cloud functions ("pk-", "club-", ...), which keeps its state in tables of the backend file. Each
// request runs in a transaction of its own, so a request that throws changes nothing and is answered as a refusal.
class CloudFunctionFamily {
public:
    virtual ~CloudFunctionFamily() = default;

    // Answers the function by its whole name. Throws `Error("NOT_FOUND")` for a name that the family lacks.
    virtual Json Run(const std::string& name, const Json& parameters) = 0;
    // Answers a ranking list of the boards that the family keeps under that collection name; none for another
    // collection.
    virtual std::optional<Json> RankingList(RankingScope scope, const std::string& collection, const Json& parameters) {
        (void)scope, (void)collection, (void)parameters;
        return std::nullopt;
    }
    // Called every few seconds of game time, to post what has come due (pushed messages, replies of other players).
    virtual void Poll() {}
    // Carries out a script's `sdk` words that belong to this family; false for words that it does not know.
    virtual bool Steer(const std::vector<std::string>& words) {
        (void)words;
        return false;
    }
};

// A family whose every call acts for the signed-in player, the caller.
class PlayerFunctionFamily : public CloudFunctionFamily {
protected:
    explicit PlayerFunctionFamily(ServerContext server) : m_server(server) {}

    const std::string& Caller() const;

    ServerContext m_server;
};

// A refusal answered as `Reply::Fail` of its message.
struct FailReply {
    Json operator()(const std::string& message) const { return Reply::Fail(message); }
};

// The field of a request whose id named nothing of the caller's, beside a family's refusal of it.
struct NamedField {
    std::string field;
};

// A family's refusal of an id that names nothing: `throw Naming<BoardRefusal>("leaderboard", "not on this
// leaderboard")`, answered in the family's words with the field's name beside them (`Reply::FailNaming`).
template <class Refusal>
struct Naming : Refusal, NamedField {
    Naming(std::string fieldName, const std::string& message) : Refusal(message), NamedField{std::move(fieldName)} {}
};

// What `answer` gives, or, when it throws a `Refusal`, what `refuse` makes of its message, naming the field of a
// refusal that names one.
template <class Refusal, class Answer, class Refuse = FailReply>
Json Refusing(Answer&& answer, Refuse&& refuse = {}) {
    try {
        return answer();
    } catch (const Refusal& refusal) {
        Json reply = refuse(std::string(refusal.what()));
        if (const auto* named = dynamic_cast<const NamedField*>(&refusal); named && reply.IsObject())
            reply.Set("field", named->field);
        return reply;
    }
}

// A family's functions by name, as members of the family.
template <class Family>
class FunctionTable {
public:
    using Member = Json (Family::*)(const Json&);

    FunctionTable(std::initializer_list<std::pair<const char*, Member>> entries) {
        for (const auto& [name, member] : entries)
            m_members.Set(name, member);
    }

    Json Run(Family& family, const std::string& name, const Json& parameters) const {
        const Member* member = m_members.Find(name);
        if (!member)
            throw Error("NOT_FOUND");
        return (family.*(*member))(parameters);
    }

    // Answers as `Run` a caller who is signed in and sends an object of parameters; the message of a `Refusal` that a
    // member throws is answered by `refuse`. The words of the refusals before any member runs are the family's own.
    template <class Refusal, class Refuse = FailReply>
    Json RunChecked(Family& family, bool signedIn, const std::string& name, const Json& parameters, Refuse refuse = {},
                    const char* result = "fail", const char* notSignedIn = "not signed in",
                    const char* badRequest = "bad request") const {
        if (!signedIn)
            return Reply::Fail(notSignedIn, result);
        if (!parameters.IsObject())
            return Reply::Fail(badRequest, result);
        return Refusing<Refusal>([&] { return Run(family, name, parameters); }, refuse);
    }

private:
    OrderedMap<std::string, Member> m_members;
};

} // namespace Platform
