/*
 * Assembles event parameters as text and passes them to the tracking layer, with or without a
 * shared set of player figures. Send collects an event's fields and goes through CustomSendEvent,
 * which adds the common fields; SendBare skips that step, and both end in Sdk_TrackEvent.
 * SendEarly chooses between them by whether the play state is loaded. User attributes and
 * properties take another way, straight to ZentaSdk. Figures come from the installed provider and
 * from InnerMetrics, and login_completed sets the user_layer that later common fields carry.
 */
#include "game/services/analytics/ZoAnalyticsHelper.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/ui/text/LanguageManager.h"

namespace {

std::string OwnUserModelId(const ZoAnalyticsHelper::Figures* figures) {
    return figures ? figures->OwnUserModelId() : "";
}

float AverageOrderPrice(const ZoAnalyticsHelper::Figures* figures) {
    constexpr float kCheapestOrder = 0.99f;
    if (!figures || !figures->IsPayingUser())
        return 0;
    // The divisor is at least 1, so a paying user with no purchase counted yet does not cause a
    // division by zero: 9.98 over 2 purchases gives 4.99, and 0 over 0 gives 0.
    const float average = InnerMetrics::TotalPurchasePrice() / std::max(InnerMetrics::NumPurchasesMade(), 1);
    // A paying user is never reported with an average of 0, which stands for one who does not pay.
    return average > 0 ? average : kCheapestOrder;
}

} // namespace

AnalyticsParams ZoAnalyticsHelper::Collect(Fields fields) {
    AnalyticsParams parameters;
    for (const auto& [key, value] : fields)
        parameters.Set(key, value.text);
    return parameters;
}

void ZoAnalyticsHelper::Send(Name event, Fields fields) {
    CustomSendEvent(event, Collect(fields));
}

void ZoAnalyticsHelper::SendBare(Name event, Fields fields) {
    Sdk_TrackEvent(event, Collect(fields));
}

// During start-up the figures of the common fields are not loaded yet.
void ZoAnalyticsHelper::SendEarly(Name event, Fields fields) {
    if (PlayState::IsLoaded())
        Send(event, fields);
    else
        SendBare(event, fields);
}

void ZoAnalyticsHelper::Guard(Name message, const std::function<void()>& work) {
    try {
        // Runs at once. What the work did before it threw stays done, and the exception is logged
        // under the given message.
        work();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(message, e);
    }
}

std::string ZoAnalyticsHelper::PlayerId() {
    // While IsConnecting holds, the Firestore id is used; otherwise it is the figures' own id, or
    // an empty text without figures.
    return RestoreUtils::IsConnecting() ? RestoreUtils::FirestoreID() : OwnUserModelId(s_figures);
}

void ZoAnalyticsHelper::Sdk_TrackEvent(Name type, const AnalyticsParams& parameters, bool ignore) {
    if (!ignore)
        AnalyticsUtils::TrackEvent(type, parameters);
}

void ZoAnalyticsHelper::addCommonFields(AnalyticsParams& parameters) {
    // The exception is caught here, so a figure that throws costs the event the fields not yet
    // added, and the caller still sends the rest.
    Guard("[addCommonFields] error!", [&] {
        parameters.Add("d_power", ToText(s_figures ? s_figures->CampDragonPower() : 0));
        parameters.Add("total_stars", ToText(s_figures ? s_figures->TotalStars() : 0));
        parameters.Add("gem", ToText(CurrencyAmount(CurrencyID::Premium)));
        // Without a camp these two keys are left out altogether, whereas the power and star
        // figures above are sent as 0.
        if (s_figures && s_figures->CampExists()) {
            parameters.Add("homeScore", ToText(CampHighScore()));
            parameters.Add("maxUnLockLv", ToText(HighestUnlockedLevel()));
        }
        parameters.Add("character", PlayerId());
        parameters.Add("user_layer", ToText(user_layer));
    });
}

void ZoAnalyticsHelper::ia_analysis_action(Name type, const AnalyticsParams& add) {
    Sdk_TrackEvent(type, add);
}

void ZoAnalyticsHelper::CustomSendEvent(Name type, AnalyticsParams add) {
    addCommonFields(add);
    Sdk_TrackEvent(type, add);
}

void ZoAnalyticsHelper::SendCustomEvent(Name name, const AnalyticsParams& add) {
    CustomSendEvent(name, add);
}

void ZoAnalyticsHelper::game_analysis_action(Name type) {
    // The values are read inside the lambda, so a figure that throws is caught too and no event is
    // sent.
    Guard("game_analysis_action error!",
          [&] { SendBare(type, {{"gem", CurrencyAmount(CurrencyID::Premium)}, {"homeScore", CampHighScore()}}); });
}

void ZoAnalyticsHelper::common_analysis(Name type) {
    SendBare(type, {{"roleId", PlayerId()}});
}

void ZoAnalyticsHelper::CGSendEvent(Name typeName) {
    // Unlike common_analysis, this takes the figures' own id even while IsConnecting holds.
    SendBare(typeName, {{"character", OwnUserModelId(s_figures)}});
}

void ZoAnalyticsHelper::AdjustEventTrack(Name eventName) {
    Send(eventName);
}

void ZoAnalyticsHelper::ExceptionEventTrack(Name eventName, const std::exception& e, Name source) {
    Send(eventName, {{"exception", e}, {"source", source}});
}

void ZoAnalyticsHelper::Track_Event_OpenPanel(Name panelName) {
    Send(panelName);
}

void ZoAnalyticsHelper::Track_Event_FirstOpenPanel(Name panelName) {
    Send(panelName);
}

void ZoAnalyticsHelper::Track_EventAction(Name actionName, Value target) {
    Send(actionName, {{"actionName", actionName}, {"target", target}});
}

void ZoAnalyticsHelper::FirebaseTrackEvent(Name type, const AnalyticsParams& parameters) {
    Sdk_TrackEvent(type, parameters);
}

void ZoAnalyticsHelper::FirebaseTrackEventOnlyOnce(Name type, const AnalyticsParams& parameters) {
    // The mark depends on the event name alone, so the same event with other parameters counts as
    // already sent. "first_win" is kept under "OnlyOnceT.first_win".
    const std::string mark = TRACK_OXA_EVENT_ONLY_ONCE_KEY + type;
    if (Preferences::GetInt(mark) >= 1)
        return;
    // Marked before sending, so a send that throws is not tried again.
    Preferences::SetInt(mark, 1);
    Sdk_TrackEvent(type, parameters);
}

void ZoAnalyticsHelper::FirebaseTrackEventAutoSubKey(Name type, Name subKey, Value subValue) {
    // The value becomes part of the key: subKey "day" with subValue 3 sends "day3" set to "1".
    Sdk_TrackEvent(type, {{subKey + subValue.text, "1"}});
}

void ZoAnalyticsHelper::login_completed() {
    Guard("[login_completed] error!", [] {
        // Read before the common fields are added, since they report user_layer and would
        // otherwise carry the old one.
        user_layer = ZentaSdk::Instance()->GetRemoteConfigInt("user_layer");
        AnalyticsParams parameters = Collect({{"payMade", InnerMetrics::NumPurchasesMade()},
                                              {"payUsd", InnerMetrics::TotalPurchasePrice()},
                                              {"lookAd", InnerMetrics::NumAdsWatched()}});
        addCommonFields(parameters);
        // Takes the totals as the last CalcHistoryData left them; before the first calculation
        // they are all 0.
        for (const auto& [key, value] : UserDayAction::PaymentHistory())
            parameters.Set(key, value);
        Sdk_TrackEvent("login_completed", parameters);
    });
}

void ZoAnalyticsHelper::save_user_attribute() {
    Guard("SaveUserAttribute error!", [] {
        AnalyticsParams attributes;
        addCommonFields(attributes);
        attributes.Set("language", LanguageManager::CurrentLangaugeCode());
        attributes.Set("all_paytimes", ToText(InnerMetrics::NumPurchasesMade()));
        attributes.Set("all_payment", ToText(InnerMetrics::TotalPurchasePrice()));
        // The common fields bring the player's id along, and it is taken out again so that the
        // attributes go without it.
        attributes.Remove("character");
        ZentaSdk::Instance()->SaveUserAttribute(Json(attributes).Dump());
    });
}

void ZoAnalyticsHelper::OnEnterCampSetUserPropertys() {
    Guard("OnEnterCampSetUserPropertys error!", [] {
        // All values are gathered before the first property is set, so a figure that throws leaves
        // the SDK's properties untouched.
        const AnalyticsParams properties = Collect({
            {"gems", CurrencyAmount(CurrencyID::Premium)},
            {"total_score", CampHighScore()},
            {"unlock_levels", HighestUnlockedLevel()},
            {"all_pay_num", InnerMetrics::NumPurchasesMade()},
            {"all_payment", InnerMetrics::TotalPurchasePrice()},
            {"avg_order_price", AverageOrderPrice(s_figures)},
            {"avg_order_price2", AverageOrderPrice(s_figures)},
        });
        for (const auto& [key, value] : properties)
            ZentaSdk::Instance()->SetUserProperty(key, value);
    });
}

void ZoAnalyticsHelper::FirebaseTrackEventUserSetting() {
    // The last argument is the ignore flag, hence the negation: a setting that is on sends its
    // event and one that is off sends nothing.
    Sdk_TrackEvent("setting1_overlap_selected", {}, !PlayState::CampVorivRequiresOverlapToInitiate);
    Sdk_TrackEvent("setting2_chain_selected", {}, !PlayState::CampAllowChainReactions);
    Sdk_TrackEvent("setting3_voriv5_selected", {}, !PlayState::PreferDragonVoriv5);
    Sdk_TrackEvent("setting4_autowork_selected", {}, !PlayState::CampAutonomyOn);
}

void ZoAnalyticsHelper::SendSaveEvent(Name type) {
    SendEarly("saveEvent", {{"type", type}});
}

void ZoAnalyticsHelper::SendLoadEvent(Name type, Value step) {
    SendEarly(type, {{"type", type}, {"step", step}});
}

void ZoAnalyticsHelper::SendInitEvent(Name type) {
    SendEarly(type, {{"type", type},
                     {"has_db_file", ZoSaveLoad::HasDbFile()},
                     {"sync_man_enabled", ZoSyncManager::IsEnabled},
                     {"binary_count", ZoSaveLoad::GetBinaryFileCount()}});
}

void ZoAnalyticsHelper::ab_download(const OrderedMap<std::string, Json>& info, Value timeUse) {
    // Without a result there is nothing to name the event by, so none is sent.
    if (!info.ContainsKey("result"))
        return;
    // Only the exact text "success" counts as one; any other result is reported as a failure.
    SendBare(info.At("result").ToString() == "success" ? "ab_download_success" : "ab_download_fail",
             {{"value", timeUse}, {"version", info.Get("remoteVersion")}, {"label", info.Get("error")}});
}

void ZoAnalyticsHelper::LoadingCount(int scriptCount) {
    if (DebugSystem::PrintLoadingCount)
        Send("LoadingCount", {{"scriptCount", scriptCount}});
}

void ZoAnalyticsHelper::Anonymous_login(Name source) {
    // std::exchange sets the flag and answers its old value, so the first call passes and later
    // ones return, even when the first send failed.
    if (std::exchange(anonymous_state, true))
        return;
    AnalyticsParams parameters;
    addCommonFields(parameters);
    parameters.Set("label", source);
    Sdk_TrackEvent("anonymous_login", parameters);
}

void ZoAnalyticsHelper::SendCloudMigrateEvent(Name deviceId, Name facebookId) {
    Send("cloud_migrate", {{"device_id", deviceId}, {"facebook_id", facebookId}});
}

void ZoAnalyticsHelper::SendProfileEvent(Name name) {
    Send("profile", {{"name", name}});
}

void ZoAnalyticsHelper::SendFriendInviteEvent(Name type, const std::vector<std::string>& ids) {
    // The ids travel as one text: "a" and "b" become "a, b".
    Send("friends_invite", {{"type", type}, {"invited_user_fb_id", Text::Join(", ", ids)}});
}

void ZoAnalyticsHelper::SendFirstStepsEvent(Name levelId, Name tutorialId, Value step) {
    Send("first_steps", {{"level", levelId}, {"tutorial_id", tutorialId}, {"step_number", step}});
}

void ZoAnalyticsHelper::SendZenShowcaseEvent() {
    Send("showcase", {{"showcase_item", "zen_temples"}});
}

void ZoAnalyticsHelper::SendNoPurchaseModeEvent(bool noPurchaseModeOn) {
    // The state is that of the no-purchase mode, so "enabled" means that purchases are switched
    // off.
    Send("disable_purchase_state", {{"state", noPurchaseModeOn ? "enabled" : "disabled"}});
}

// Set up during static initialisation, while s_figures is still null. The lambda reads the pointer
// when it is called, so SetFigures may come later.
const bool ZoAnalyticsHelper::s_figuresNeeded =
    NeededAnswers::Need("figures of analytics", [] { return s_figures != nullptr; });
