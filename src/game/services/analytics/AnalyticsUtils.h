#pragma once

// An event's parameters, in the order in which they are sent.
using AnalyticsParams = OrderedMap<std::string, std::string>;

namespace Oxa::Analytics {

// Turns events into the text that the SDK takes. Nothing here ever throws to its caller.
class AnalyticsUtils {
public:
    using Name = const std::string&;
    using TypedValue = std::variant<std::monostate, std::string, int, float, double, int64_t, bool>;
    using TypedParams = OrderedMap<std::string, TypedValue>;

    static void TrackEvent(Name eventName, const AnalyticsParams& parameters = {});
    // Sends the name and the text as they are.
    static void TrackEvent(Name eventName, const std::string& text);
    static void TrackEvent(Name category, Name action, Name label, int value);
    static void TrackEventWithTypes(Name eventName, bool toAF);
    static void TrackEventWithTypes(Name eventName, const TypedParams& parameters, bool toAF);
    // "key,value," for each value that is not empty, its commas turned into hyphens.
    static std::string ConvertKeyValueData(const AnalyticsParams& parameters);
    // "key,type letter,value" for each value, joined by commas.
    static std::string ConvertKeyValueDataV2(const TypedParams& parameters);

    static void TrackMainLine(Name label, int value);
    static void RecordCoreAction(Name label, int increment);
    static void CommitCoreAction(Name label);
    static void TrackActivityStart(Name label, Name catalog);
    static void TrackActivityStep(Name label, int step);
    static void TrackActivityEnd(Name label);
    static void TrackActivityEvent(Name label, Name catalog, float value, bool iap);
    static void SpendVirtualCurrency(Name currency, Name itemId, int value, int currentValue, Name catalog);
    static void EarnVirtualCurrency(Name currency, Name itemId, int value, int currentValue);
    static void TrackScreenStart(Name screen);
    static void TrackScreenEnd(Name screen);
    static void TrackRetentionStep(int stepId, Name stepName);

    static void InAppMessage_aim_impression(Name label);
    static void InAppMessage_aim_clicked(Name label);
    static void InAppMessage_Displayed(Name /*id*/, Name /*catalog*/) {}
    static void InAppMessage_Clicked(Name /*id*/, Name /*catalog*/, Name /*payId*/ = "", float /*cost*/ = 0) {}
    static void InAppMessage_Dismissed(Name /*id*/) {}

    // Posts to the feedback endpoint of the build, if it has one, and ignores the answer.
    static void SendRateFeedback(const std::string& json);
};

} // namespace Oxa::Analytics

using AnalyticsUtils = Oxa::Analytics::AnalyticsUtils;
