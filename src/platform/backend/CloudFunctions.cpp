#include "platform/backend/CloudFunctions.h"

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"

namespace Platform {
namespace {

Json Refusal(const std::string& code) {
    return Json::Object({{"result", "error"}, {"code", code}, {"message", code}});
}

} // namespace

CloudFunctions::CloudFunctions(Database& backend, Network& network, const Accounts& accounts, NativeMethods& methods)
    : m_backend(backend), m_accounts(accounts) {
    backend.Run("CREATE TABLE IF NOT EXISTS claims (code TEXT, player TEXT, PRIMARY KEY (code, player))");

    methods.Add("cloudfunction", [this, &network](const Arguments& args) {
        const std::string name = args.String(0);
        const auto call = [&] {
            const bool hasParameters = args.Count() > 1 && !args.String(1).empty();
            const Json reply = Run(name, hasParameters ? Json::Parse(args.String(1)) : Json());
            NativeBridge::Post("onCloudFunctionResult", name + '|' + reply.Dump());
        };
        network.Request({"cloudfunction", name}, call, [&](const std::string& reason) {
            NativeBridge::Post("onCloudFunctionFailed", name + '|' + Refusal(reason).Dump());
        });
    });
}

Json CloudFunctions::Run(const std::string& name, const Json& parameters) {
    static const OrderedMap<std::string, Json (CloudFunctions::*)(const Json&)> handlers = {
        {"date", &CloudFunctions::Date},
        {"admin-claim_cdk", &CloudFunctions::ClaimCode},
    };
    const auto handler = handlers.Get(name);
    if (!handler)
        throw Error("NOT_FOUND");
    return (this->*handler)(parameters);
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
    m_backend.Transaction([&] {
        const std::vector<Database::Row> claimants = m_backend.Run("SELECT player FROM claims WHERE code = ?", {code});
        if (Lists::Contains(claimants, Database::Row{m_accounts.PlayerId()}))
            reply = Refusal("claimed");
        else if (Lists::Count(claimants) >= offer["limit"].AsInt(INT32_MAX))
            reply = Refusal("max_limit");
        else
            m_backend.Run("INSERT INTO claims VALUES (?, ?)", {code, m_accounts.PlayerId()});
    });
    return reply;
}

} // namespace Platform
