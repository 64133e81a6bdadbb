/*
 * Declares the client for help orders: the parameter records a caller fills, the order as the
 * backend describes it, and the calls that connect them. A caller passes a shared record with two
 * callbacks and later receives either a parsed result or an error text. Calls about orders yield
 * HelpOrders, a map from owner to that owner's orders, while the like and help queries yield a
 * plain list of friend entries. The private templates carry the common send and reply path, so a
 * public call differs in its function name, record and parser.
 */
#pragma once

#include "game/sdk/social/FriendsSystem.h"

namespace Oxa::Friends {

// The parameter records of the help orders; the caller fills the fields.
struct Params_RequestOrder {
    std::string order_id;
    // Free-form content of the order, sent as the nested object "order" and read back into
    // HelpOrder::orderInfo.
    OrderedMap<std::string, Json> orderInfo;

    Json ToJson() const { return Json::Object({{"order_id", order_id}, {"order", Json(orderInfo)}}); }
};
struct Params_CancelRequest {
    // The ids travel as one array, so one call can name several orders; a single cancellation is a
    // list of one.
    std::vector<std::string> order_id_list;

    Json ToJson() const { return Json::Object({{"order_id_list", Json(order_id_list)}}); }
};
// Names a friend's uid beside the order id, where the cancel and handle records send order ids
// alone.
struct Params_HelpOrder {
    std::string friend_uid;
    std::string order_id;

    Json ToJson() const { return Json::Object({{"friend_uid", friend_uid}, {"order_id", order_id}}); }
};
struct Params_HandleHelp {
    std::string order_id;

    Json ToJson() const { return Json::Object({{"order_id", order_id}}); }
};

} // namespace Oxa::Friends

namespace Oxa::Friends::Help {

// One posted order with its help state.
struct HelpOrder {
    std::string request_uid;
    FriendsProfile request_profile;
    // An empty string means that no one has helped yet; HasHelp rests on this.
    std::string help_uid;
    FriendsProfile help_profile;
    std::string order_id;
    OrderedMap<std::string, Json> orderInfo;
    // Both dates start at MinValue, so an order built by hand holds that value until a date is
    // set.
    DateTimeOffset requestDate = DateTimeOffset::MinValue();
    DateTimeOffset helpDate = DateTimeOffset::MinValue();
    // Travels under the key "handle". It is independent of HasHelp, which looks at help_uid alone.
    bool handleHelp = false;

    bool HasHelp() const { return !help_uid.empty(); }
    Json ToJson() const;
    static HelpOrder FromJson(const Json& json);
};

using HelpOrders = OrderedMap<std::string, std::vector<HelpOrder>>;
using FriendCores = std::vector<FriendDataCore<FriendsProfile>>;

// The SDK's help orders: a player posts orders that friends help with, and handles each help.
class FriendsHelpSystem : public SingletonClass<FriendsHelpSystem> {
public:
    // These names are passed to the backend unchanged, so an edit here must match a function it
    // offers.
    static constexpr const char* CloudFunctionKey_GetAllLike = "friends-get_all_like";
    static constexpr const char* CloudFunctionKey_GetAllHelp = "friends-get_all_help";
    static constexpr const char* CloudFunctionKey_GetAllOrder = "friends-get_all_order";
    static constexpr const char* CloudFunctionKey_Request = "friends-request_order";
    static constexpr const char* CloudFunctionKey_CancelRequest = "friends-cancel_request";
    static constexpr const char* CloudFunctionKey_HelpOrder = "friends-help_order";
    static constexpr const char* CloudFunctionKey_HandleHelp = "friends-handle_help";
    static constexpr const char* SnapMessage_Friend_Order_Change = "friend_order_change";
    static constexpr const char* SnapMessage_Friend_Order_Help = "friend_order_help";

    // Reported when a reply yields neither result data nor a message.
    static constexpr const char* kReplyError = "parse_json_error2";
    // Reported when the result data was read but its "orders", "like" or "help" member could not
    // be.
    static constexpr const char* kMemberError = "parse_json_error3";

    using OrdersCallback = Action<const HelpOrders&>;
    using FriendsCallback = Action<const FriendCores&>;

    // The result passed to completedCallBack is a local of the reply handler, here and in the
    // calls below. Copy whatever must outlast the callback.
    void GetAllOrderRequestAsync(OrdersCallback completedCallBack, FriendsErrorCallback errorCallBack);
    void RequestOrderAsync(const Shared<Params_RequestOrder>& requestOrder, OrdersCallback completedCallBack,
                           FriendsErrorCallback errorCallBack);
    void CancelRequestOrderAsync(const Shared<Params_CancelRequest>& cancelRequest, OrdersCallback completedCallBack,
                                 FriendsErrorCallback errorCallBack);
    void HelpOrderAsync(const Shared<Params_HelpOrder>& helpPara, OrdersCallback completedCallBack,
                        FriendsErrorCallback errorCallBack);
    void HandleHelpOrderAsync(const Shared<Params_HandleHelp>& handleHelp, OrdersCallback completedCallBack,
                              FriendsErrorCallback errorCallBack);
    void GetAllLikeAsync(FriendsCallback completedCallBack, FriendsErrorCallback errorCallBack);
    void GetAllHelpAsync(FriendsCallback completedCallBack, FriendsErrorCallback errorCallBack);

    static bool TryParseResultDataJson(const std::string& json, Json& data) {
        return Social::TryParseResultDataJson(json, data);
    }
    static bool TryParseMessageJson(const std::string& json, std::string& message) {
        return Social::TryParseMessageJson(json, message);
    }
    // These three share the shape of Handle's parse parameter, which lets their addresses be given
    // to Send and SendEmpty. They report a std::exception as false.
    static bool TryParseFriendsHelpData(const Json& data, HelpOrders& orders);
    static bool TryParseFriendsLikeData(const Json& data, FriendCores& likes);
    static bool TryParseGetAllHelpData(const Json& data, FriendCores& helps);

private:
    // Static, so the reply lambdas need not capture this. The bodies of this template and the two
    // below are in the .cpp file, so calls that instantiate them belong there.
    template <class Result>
    static void Handle(const std::string& json, bool (*parse)(const Json&, Result&),
                       const Action<const Result&>& completed, const FriendsErrorCallback& error);
    template <class Record, class Result>
    void Send(const char* function, const Shared<Record>& record, bool (*parse)(const Json&, Result&),
              Action<const Result&> completed, FriendsErrorCallback error);
    template <class Result>
    void SendEmpty(const char* function, bool (*parse)(const Json&, Result&), Action<const Result&> completed,
                   FriendsErrorCallback error);
};

} // namespace Oxa::Friends::Help
