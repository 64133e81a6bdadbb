/*
 * Translates the callbacks about accounts, leader boards, achievements and social actions into
 * events. The native side has several ways to say success, and each group here follows its own:
 * Google statuses fail on empty text or "1", social results succeed on 0, and challenges succeed
 * above 0. Elsewhere the callback's name alone gives the outcome. The helpers hold the rules that
 * several callbacks share.
 */
#include "game/sdk/listener/ZentaSdkListener.h"

#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/listener/CallbackFields.h"

namespace {

// Compares text, not numbers, so anything but an empty status or exactly "1" counts as success.
bool IsFailureStatus(const std::string& status) {
    return status.empty() || status == "1";
}

// For "id|status".
void RaiseUpdateResult(Event<GoogleEventType, const std::string&>& event, const std::string& text,
                       GoogleEventType success, GoogleEventType failure) {
    // "top|0" raises success with "top" and "top|1" failure with "top". A lone "top" has no
    // status, so it raises failure with "-1" in place of the id.
    const CallbackFields fields(text);
    event.Raise(IsFailureStatus(fields.Or(1, "")) ? failure : success, fields.Count() < 2 ? "-1" : fields.At(0));
}

// For a result in which 0 means success.
void RaiseSocialResult(const std::string& text, SnsEventType success, SnsEventType failure) {
    // Checked first because the parsing throws on text that is no number, which should not matter
    // when nobody listens.
    if (!ZentaSdkListener::OnSNSEvent.IsEmpty())
        ZentaSdkListener::OnSNSEvent.Raise(Parse::IntOrThrow(text) == 0 ? success : failure, 0);
}

} // namespace

void ZentaSdkListener::onLoginGoogleFailure() {
    OnLoginGoogleEvent.Raise(GoogleEventType::LoginFailed, "");
}

void ZentaSdkListener::onLoginGoogleSuccess(const std::string& text) {
    OnLoginGoogleEvent.Raise(GoogleEventType::LoginSuccess, text);
}

void ZentaSdkListener::onGameCenterLoginFailure(const std::string&) {
    OnGameCenterLoginFailureEvent.Raise();
}

void ZentaSdkListener::onSilentLoginGoogle(const std::string& text) {
    OnSilentLoginGoogleEvent.Raise(IsFailureStatus(text) ? GoogleEventType::SilentLoginFailed
                                                         : GoogleEventType::SilentLoginSuccess);
}

void ZentaSdkListener::onLogoutGoogle(const std::string& text) {
    OnLogoutGoogleEvent.Raise(IsFailureStatus(text) ? GoogleEventType::LogoutFailed : GoogleEventType::LogoutSuccess);
}

void ZentaSdkListener::onUpdateLeaderBoard(const std::string& text) {
    RaiseUpdateResult(OnUpdateLeaderBoardEvent, text, GoogleEventType::UpdateLeaderBoardSuccess,
                      GoogleEventType::UpdateLeaderBoardFailed);
}

void ZentaSdkListener::onUpdateAchievement(const std::string& text) {
    RaiseUpdateResult(OnUpdateAchievementEvent, text, GoogleEventType::UpdateAchievementSuccess,
                      GoogleEventType::UpdateAchievementFailed);
}

// Submitting and loading share one event; the leading true marks a submission, where the load
// callbacks pass false.
void ZentaSdkListener::onSubmitSuccess(const std::string& text) {
    OnLeaderBoardEvent.Raise(true, true, text, "");
}

void ZentaSdkListener::onSubmitFailure(const std::string& text) {
    OnLeaderBoardEvent.Raise(true, false, text, "");
}

void ZentaSdkListener::onLoadFailure(const std::string& text) {
    OnLeaderBoardEvent.Raise(false, false, text, "");
}

void ZentaSdkListener::onLoadSuccess(const std::string& text) {
    if (OnLeaderBoardEvent.IsEmpty())
        return;
    // A successful load needs both fields and throws if the second is missing. Fields after the
    // second are ignored.
    const CallbackFields fields(text);
    OnLeaderBoardEvent.Raise(false, true, fields.At(0), fields.At(1));
}

void ZentaSdkListener::onReceiveLoginResult(const std::string& text) {
    RaiseSocialResult(text, SnsEventType::LoginSuccess, SnsEventType::LoginFailed);
}

void ZentaSdkListener::onReceiveInviteResult(const std::string& text) {
    RaiseSocialResult(text, SnsEventType::InviteSuccess, SnsEventType::InviteFailed);
}

void ZentaSdkListener::onReceiveLikeResult(const std::string& text) {
    RaiseSocialResult(text, SnsEventType::LikeSuccess, SnsEventType::LikeFailed);
}

void ZentaSdkListener::onReceiveChallengeResult(const std::string& text) {
    if (OnSNSEvent.IsEmpty())
        return;
    // Unlike the other social results, 0 is a failure here and a positive number a success. The
    // number itself goes along: "3" raises ChallengeSuccess with 3, "0" raises ChallengeFailed
    // with 0.
    const int result = Parse::IntOrThrow(text);
    OnSNSEvent.Raise(result > 0 ? SnsEventType::ChallengeSuccess : SnsEventType::ChallengeFailed, result);
}

// The sns callbacks state their outcome by name, so their text is ignored and the number is 0.
void ZentaSdkListener::snsShareSuccess(const std::string&) {
    OnSNSEvent.Raise(SnsEventType::ShareSuccess, 0);
}

void ZentaSdkListener::snsShareFailure(const std::string&) {
    OnSNSEvent.Raise(SnsEventType::ShareFailed, 0);
}

void ZentaSdkListener::snsShareCancel(const std::string&) {
    OnSNSEvent.Raise(SnsEventType::ShareCancel, 0);
}

void ZentaSdkListener::snsLoginSuccess(const std::string&) {
    OnSNSEvent.Raise(SnsEventType::LoginSuccess, 0);
}

void ZentaSdkListener::snsLoginFailure(const std::string&) {
    OnSNSEvent.Raise(SnsEventType::LoginFailed, 0);
}
