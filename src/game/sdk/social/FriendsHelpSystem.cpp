/*
 * Sends the help-order calls to the backend and turns their replies into orders or friend lists
 * for the caller. A public call picks a function name and a parser, then goes through Send when it
 * has a parameter record or SendEmpty when it has none. Both hand the reply text to Handle, which
 * runs the parser and then one of the two callbacks. The parsers build their result in a local and
 * move it out at the end, so a failed parse leaves the caller's object as it was.
 */
#include "game/sdk/social/FriendsHelpSystem.h"

namespace Oxa::Friends::Help {
namespace {

// Copies the members of "order" key by key without interpreting them, so an order can carry
// whatever fields its poster put in.
OrderedMap<std::string, Json> HelpOrderInfoOf(const Json& object) {
    OrderedMap<std::string, Json> info;
    for (const auto& [key, value] : Social::Fields::ObjectOf(object, "order").Members())
        info.Set(key, value);
    return info;
}

// Serves both the "like" and the "help" replies, which differ in the member name alone. An empty
// array succeeds and replaces list with an empty one; a member that is not an array gives false.
bool HelpFriendListOf(const Json& data, const char* member, FriendCores& list) {
    try {
        if (!data[member].IsArray())
            return false;
        // One entry that throws discards the whole reading: with three entries and a bad second
        // one, list keeps its earlier content.
        FriendCores read;
        for (const Json& entry : data[member].Items())
            read.push_back(FriendDataCore<FriendsProfile>::FromJson(entry));
        list = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Some keys differ from the field names: orderInfo goes out as "order" and handleHelp as "handle".
// FromJson reads the same nine keys, so change both together.
Json HelpOrder::ToJson() const {
    return Json::Object({{"request_uid", request_uid},
                         {"request_profile", request_profile.ToJson()},
                         {"help_uid", help_uid},
                         {"help_profile", help_profile.ToJson()},
                         {"order_id", order_id},
                         {"order", Json(orderInfo)},
                         {"request_date", Social::Fields::DateText(requestDate)},
                         {"help_date", Social::Fields::DateText(helpDate)},
                         {"handle", handleHelp}});
}

// Throws on a value that is not an object; TryParseFriendsHelpData turns a std::exception from
// here into false.
HelpOrder HelpOrder::FromJson(const Json& json) {
    if (!json.IsObject())
        throw Error("an order is an object");
    HelpOrder order;
    order.request_uid = Social::Fields::Text(json, "request_uid");
    order.request_profile = FriendsProfile::FromJson(Social::Fields::ObjectOf(json, "request_profile"));
    order.help_uid = Social::Fields::Text(json, "help_uid");
    order.help_profile = FriendsProfile::FromJson(Social::Fields::ObjectOf(json, "help_profile"));
    order.order_id = Social::Fields::Text(json, "order_id");
    // Takes the whole entry, not its "order" member, because HelpOrderInfoOf looks that member up
    // itself.
    order.orderInfo = HelpOrderInfoOf(json);
    order.requestDate = Social::Fields::Date(json, "request_date");
    order.helpDate = Social::Fields::Date(json, "help_date");
    order.handleHelp = Social::Fields::Bool(json, "handle");
    return order;
}

// Reads "orders" as an object of arrays keyed by owner. For example, {"orders": {"u1": [a, b],
// "u2": []}} gives two orders under u1 and an empty vector under u2.
bool FriendsHelpSystem::TryParseFriendsHelpData(const Json& data, HelpOrders& orders) {
    try {
        if (!data["orders"].IsObject())
            return false;
        HelpOrders read;
        for (const auto& [owner, list] : data["orders"].Members()) {
            // Indexing creates the owner's entry before its orders are read, which is why an owner
            // with an empty list still appears in the result.
            std::vector<HelpOrder>& ofOwner = read[owner];
            for (const Json& entry : Social::Fields::ArrayOf(data["orders"], owner).Items())
                ofOwner.push_back(HelpOrder::FromJson(entry));
        }
        orders = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool FriendsHelpSystem::TryParseFriendsLikeData(const Json& data, FriendCores& likes) {
    return HelpFriendListOf(data, "like", likes);
}

bool FriendsHelpSystem::TryParseGetAllHelpData(const Json& data, FriendCores& helps) {
    return HelpFriendListOf(data, "help", helps);
}

// Runs one callback per reply. Data that the parser accepts goes to completed, and data that it
// rejects reports kMemberError.
template <class Result>
void FriendsHelpSystem::Handle(const std::string& json, bool (*parse)(const Json&, Result&),
                               const Action<const Result&>& completed, const FriendsErrorCallback& error) {
    Json data;
    if (TryParseResultDataJson(json, data)) {
        Result result;
        if (parse(data, result))
            return completed(result);
        return error(kMemberError);
    }
    // Reached when the reply yields no result data. The backend's own message is preferred, and
    // kReplyError stands in when there is none to read.
    std::string message;
    error(TryParseMessageJson(json, message) ? message : std::string(kReplyError));
}

// When RecordParameters returns nothing, this stops without sending and without running either
// callback itself. Result is deduced from parse and from completed, so a parser and a callback of
// different result types do not compile together.
template <class Record, class Result>
void FriendsHelpSystem::Send(const char* function, const Shared<Record>& record, bool (*parse)(const Json&, Result&),
                             Action<const Result&> completed, FriendsErrorCallback error) {
    const std::optional<Json> parameters = Social::RecordParameters(function, record);
    if (!parameters)
        return;
    // The lambda holds copies of the parser and callbacks, so it does not depend on this call's
    // arguments still existing when the reply arrives.
    Social::SendCloudFunction(
        function, *parameters,
        [parse, completed, error](const std::string& json) { Handle(json, parse, completed, error); }, error);
}

// Has no record to check, so the call goes out unconditionally with an empty parameter object.
template <class Result>
void FriendsHelpSystem::SendEmpty(const char* function, bool (*parse)(const Json&, Result&),
                                  Action<const Result&> completed, FriendsErrorCallback error) {
    Social::SendCloudFunction(
        function, Json::Object(),
        [parse, completed, error](const std::string& json) { Handle(json, parse, completed, error); }, error);
}

void FriendsHelpSystem::GetAllOrderRequestAsync(OrdersCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    SendEmpty(CloudFunctionKey_GetAllOrder, &TryParseFriendsHelpData, completedCallBack, errorCallBack);
}

// The reply is read as the orders map, as in GetAllOrderRequestAsync, so the caller receives
// orders by owner and not a bare confirmation. The cancel, help and handle calls below do the
// same.
void FriendsHelpSystem::RequestOrderAsync(const Shared<Params_RequestOrder>& requestOrder,
                                          OrdersCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    Send(CloudFunctionKey_Request, requestOrder, &TryParseFriendsHelpData, completedCallBack, errorCallBack);
}

void FriendsHelpSystem::CancelRequestOrderAsync(const Shared<Params_CancelRequest>& cancelRequest,
                                                OrdersCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    Send(CloudFunctionKey_CancelRequest, cancelRequest, &TryParseFriendsHelpData, completedCallBack, errorCallBack);
}

void FriendsHelpSystem::HelpOrderAsync(const Shared<Params_HelpOrder>& helpPara, OrdersCallback completedCallBack,
                                       FriendsErrorCallback errorCallBack) {
    Send(CloudFunctionKey_HelpOrder, helpPara, &TryParseFriendsHelpData, completedCallBack, errorCallBack);
}

void FriendsHelpSystem::HandleHelpOrderAsync(const Shared<Params_HandleHelp>& handleHelp,
                                             OrdersCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    Send(CloudFunctionKey_HandleHelp, handleHelp, &TryParseFriendsHelpData, completedCallBack, errorCallBack);
}

// Function name and parser must stay paired. The compiler would accept TryParseGetAllHelpData
// here, since both parsers share a signature, but it looks for "help" and not "like".
void FriendsHelpSystem::GetAllLikeAsync(FriendsCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    SendEmpty(CloudFunctionKey_GetAllLike, &TryParseFriendsLikeData, completedCallBack, errorCallBack);
}

void FriendsHelpSystem::GetAllHelpAsync(FriendsCallback completedCallBack, FriendsErrorCallback errorCallBack) {
    SendEmpty(CloudFunctionKey_GetAllHelp, &TryParseGetAllHelpData, completedCallBack, errorCallBack);
}

} // namespace Oxa::Friends::Help
