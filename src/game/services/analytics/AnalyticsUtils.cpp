/*
 * Forwards analytics calls to the SDK and flattens event parameters into comma-separated text.
 * Typed parameters become plain texts, those become one string, and the string goes out through
 * the overload of TrackEvent that takes text. The calls to the SDK all run inside Quietly, which
 * drops their exceptions. Rating feedback takes its own way, as a direct HTTP post.
 */
#include "game/services/analytics/AnalyticsUtils.h"

#include "BuildSettings.h"
#include "game/core/text/VariantText.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace Oxa::Analytics {

namespace {

// Analytics never disturbs the game: a failure of the SDK is dropped.
template <class Call>
void Quietly(Call call) {
    // The instance is fetched inside the try, so a failure there is dropped too. The call finishes
    // before Quietly returns, which is why the lambdas may capture their arguments by reference.
    try {
        call(*ZentaSdk::Instance());
    } catch (const std::exception&) {
    }
}

// Commas separate the fields of the sent text, so one inside a value would shift all that follow.
std::string WithoutCommas(const std::string& text) {
    return Text::Replace(text, ',', '-');
}

} // namespace

void AnalyticsUtils::TrackEvent(Name eventName, const AnalyticsParams& parameters) {
    // The name is trimmed before the other overload tests it, so a name of spaces alone sends
    // nothing.
    TrackEvent(Text::Trim(eventName), ConvertKeyValueData(parameters));
}

void AnalyticsUtils::TrackEvent(Name eventName, const std::string& text) {
    if (!eventName.empty())
        Quietly([&](auto& sdk) { sdk.TrackEvent(eventName, text); });
}

void AnalyticsUtils::TrackEvent(Name category, Name action, Name label, int value) {
    Quietly([&](auto& sdk) { sdk.TrackEvent(category, action, label, value); });
}

void AnalyticsUtils::TrackEventWithTypes(Name eventName, bool /*toAF*/) {
    // The explicit string picks the text overload; with the name alone, the parameter overload
    // would be called.
    TrackEvent(eventName, std::string());
}

void AnalyticsUtils::TrackEventWithTypes(Name eventName, const TypedParams& parameters, bool /*toAF*/) {
    AnalyticsParams texts;
    for (const auto& [key, value] : parameters) {
        // One value without a type gives up the whole event, not just that entry.
        if (std::holds_alternative<std::monostate>(value))
            return;
        texts.Set(key, VariantText(value));
    }
    TrackEvent(eventName, texts);
}

// Keeps a comma after the last value: a = "1,5" and b = "" give "a,1-5,". Keys are written
// unchanged, so they must not contain commas.
std::string AnalyticsUtils::ConvertKeyValueData(const AnalyticsParams& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        if (!value.empty())
            text += key + "," + WithoutCommas(value) + ",";
    }
    return text;
}

std::string AnalyticsUtils::ConvertKeyValueDataV2(const TypedParams& parameters) {
    // In the order of TypedValue's types.
    constexpr std::string_view kTypeLetters = "-sifdls";
    std::vector<std::string> entries;
    for (const auto& [key, value] : parameters) {
        // Empty strings are kept here, unlike in ConvertKeyValueData; only empty keys and values
        // without a type are skipped. An int 3 under "lvl" and a string "a,b" under "name" give
        // "lvl,i,3,name,s,a-b", with no comma at the end.
        if (!key.empty() && !std::holds_alternative<std::monostate>(value))
            entries.push_back(
                Concat(WithoutCommas(key), ",", kTypeLetters[value.index()], ",", WithoutCommas(VariantText(value))));
    }
    return Text::Join(",", entries);
}

void AnalyticsUtils::TrackMainLine(Name label, int value) {
    Quietly([&](auto& sdk) { sdk.TrackMainLine(label, value); });
}

void AnalyticsUtils::RecordCoreAction(Name label, int increment) {
    Quietly([&](auto& sdk) { sdk.RecordCoreAction(label, increment); });
}

void AnalyticsUtils::CommitCoreAction(Name label) {
    Quietly([&](auto& sdk) { sdk.CommitCoreAction(label); });
}

void AnalyticsUtils::TrackActivityStart(Name label, Name catalog) {
    Quietly([&](auto& sdk) { sdk.TrackActivityStart(label, catalog); });
}

void AnalyticsUtils::TrackActivityStep(Name label, int step) {
    Quietly([&](auto& sdk) { sdk.TrackActivityStep(label, step); });
}

void AnalyticsUtils::TrackActivityEnd(Name label) {
    Quietly([&](auto& sdk) { sdk.TrackActivityEnd(label); });
}

void AnalyticsUtils::TrackActivityEvent(Name label, Name catalog, float value, bool iap) {
    // A purchase event needs a value above zero; other events go out with any value.
    if (!iap || value > 0)
        Quietly([&](auto& sdk) { sdk.TrackActivityEvent(label, catalog, value, iap); });
}

void AnalyticsUtils::SpendVirtualCurrency(Name currency, Name itemId, int value, int currentValue, Name catalog) {
    Quietly([&](auto& sdk) { sdk.SpendVirtualCurrency(currency, itemId, value, currentValue, catalog); });
}

void AnalyticsUtils::EarnVirtualCurrency(Name currency, Name itemId, int value, int currentValue) {
    Quietly([&](auto& sdk) { sdk.EarnVirtualCurrency(currency, itemId, value, currentValue); });
}

void AnalyticsUtils::TrackScreenStart(Name screen) {
    Quietly([&](auto& sdk) { sdk.TrackScreenStart(screen); });
}

void AnalyticsUtils::TrackScreenEnd(Name screen) {
    Quietly([&](auto& sdk) { sdk.TrackScreenEnd(screen); });
}

void AnalyticsUtils::TrackRetentionStep(int stepId, Name stepName) {
    Quietly([&](auto& sdk) { sdk.TrackRetentionStep(stepId, stepName); });
}

void AnalyticsUtils::InAppMessage_aim_impression(Name label) {
    TrackEvent("aim_impression", AnalyticsParams{{"label", label}});
}

void AnalyticsUtils::InAppMessage_aim_clicked(Name label) {
    TrackEvent("aim_clicked", AnalyticsParams{{"label", label}});
}

void AnalyticsUtils::SendRateFeedback(const std::string& json) {
    const std::string url = BuildSettings::kRatingFeedbackUrl;
    // Nothing is posted for an empty body or for an address that does not use https.
    if (!json.empty() && url.starts_with("https://"))
        Http::Send({.method = "POST", .url = url, .headers = {{"Content-Type", "application/json"}}, .body = json});
}

} // namespace Oxa::Analytics
