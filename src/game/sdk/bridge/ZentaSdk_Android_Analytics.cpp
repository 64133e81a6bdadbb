#include "game/sdk/bridge/ZentaSdk_Android.h"

int ZentaSdk_Android::GetRemoteConfigInt(const std::string& remoteKey) {
    return Call("getRemoteConfigInt", {remoteKey}).AsInt();
}

int64_t ZentaSdk_Android::GetRemoteConfigLong(const std::string& remoteKey) {
    return Call("getRemoteConfigLong", {remoteKey}).AsInt64();
}

double ZentaSdk_Android::GetRemoteConfigDouble(const std::string& remoteKey) {
    return Call("getRemoteConfigDouble", {remoteKey}).AsDouble();
}

bool ZentaSdk_Android::GetRemoteConfigBoolean(const std::string& remoteKey) {
    return Call("getRemoteConfigBoolean", {remoteKey}).AsBool();
}

std::string ZentaSdk_Android::GetRemoteConfigString(const std::string& remoteKey) {
    return Call("getRemoteConfigString", {remoteKey}).AsString();
}

std::string ZentaSdk_Android::GetProductSegment() {
    return TryCall("getProductSegment").AsString("default");
}

void ZentaSdk_Android::CheckSegmentStatus() {
    TryCall("checkSegmentStatus");
}

bool ZentaSdk_Android::isDebugMode() {
    return TryCall("isDebugMode").AsBool();
}

void ZentaSdk_Android::SetUserTag(const std::string& tag) {
    Call("setUserTag", {tag});
}

void ZentaSdk_Android::SetUserProperty(const std::string& key, const std::string& value) {
    Call("setUserProperty", {key, value});
}

void ZentaSdk_Android::SaveUserAttribute(const std::string& dataJsonString) {
    Call("saveUserAttribute", {dataJsonString});
}

void ZentaSdk_Android::TrackScreen(const std::string& screenClass, const std::string& screenName) {
    Call("trackScreen", {screenClass, screenName});
}

void ZentaSdk_Android::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                  int value) {
    Call("trackEvent", {category, action, label, value});
}

void ZentaSdk_Android::TrackEvent(const std::string& category, const std::string& keyValueData) {
    Call("trackEvent", {category, keyValueData});
}

void ZentaSdk_Android::TrackMainLine(const std::string& label, int value) {
    Call("trackMainLine", {label, value});
}

void ZentaSdk_Android::RecordCoreAction(const std::string& label, int count) {
    Call("recordCoreAction", {label, count});
}

void ZentaSdk_Android::CommitCoreAction(const std::string& label) {
    Call("commitCoreAction", {label});
}

void ZentaSdk_Android::TrackActivityStart(const std::string& label, const std::string& catalog) {
    Call("trackActivityStart", {label, catalog});
}

void ZentaSdk_Android::TrackActivityEnd(const std::string& label) {
    Call("trackActivityEnd", {label});
}

void ZentaSdk_Android::TrackActivityStep(const std::string& label, int value) {
    Call("trackActivityStep", {label, value});
}

void ZentaSdk_Android::TrackActivityEvent(const std::string& label, const std::string& catalog, float value, bool iap) {
    Call("trackActivityEvent", {label, catalog, value, iap});
}

void ZentaSdk_Android::SpendVirtualCurrency(const std::string& label, const std::string& itemid, int value,
                                            int currentValue, const std::string& catalog) {
    Call("spendVirtualCurrency", {label, itemid, value, currentValue, catalog});
}

void ZentaSdk_Android::EarnVirtualCurrency(const std::string& label, const std::string& itemid, int value,
                                           int currentValue) {
    Call("earnVirtualCurrency", {label, itemid, value, currentValue});
}

void ZentaSdk_Android::TrackScreenStart(const std::string& label) {
    Call("trackScreenStart", {label});
}

void ZentaSdk_Android::TrackScreenEnd(const std::string& label) {
    Call("trackScreenEnd", {label});
}

void ZentaSdk_Android::TrackFinishLevel(const std::string& level) {
    Call("logFinishLevel", {level});
}

void ZentaSdk_Android::TrackFinishAchievement(const std::string& achievement) {
    Call("logFinishAchievement", {achievement});
}

void ZentaSdk_Android::TrackFinishTutorial(const std::string& tutorial) {
    Call("logFinishTutorial", {tutorial});
}

void ZentaSdk_Android::TrackRetentionStep(int stepId, const std::string& stepName) {
    TryCall("trackRetentionStep", {stepId, stepName});
}

void ZentaSdk_Android::TrackEngagement(int64_t seconds) {
    TryCall("trackEngagement", {seconds});
}

void ZentaSdk_Android::RecordVirtualCurrency(const std::string& name, int value) {
    TryCall("recordVirtualCurrency", {name, value});
}

std::string ZentaSdk_Android::EncodeParams(const std::string& dataStr) {
    return Call("encodeParams", {dataStr}).AsString();
}

void ZentaSdk_Android::LogError(const std::string& errorMessage) {
    if (m_hasNativeSide)
        Call("logError", {errorMessage});
    else
        ZentaSdkBase::LogError(errorMessage);
}
