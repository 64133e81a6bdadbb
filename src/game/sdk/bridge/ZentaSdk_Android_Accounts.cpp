/*
 * Sends sign-in, profile, leaderboard, saved game and social requests to the native side, nearly
 * all of them as a single call by name. What differs is how failure is handled: requests through
 * TryCall turn a standard exception into a null answer, while those through Call let it reach the
 * game. Sign-in methods return nothing, so their outcome is not known when they return. The
 * picture address is the one answer worked out here, from the profile text that Me fetches.
 */
#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "game/sdk/helpers/ZentaJson.h"

void ZentaSdk_Android::SignOutFirestore() {
    Call("signOutFirestore");
}

void ZentaSdk_Android::SignInWith(const std::string& provider) {
    Call("signInWith", {provider});
}

std::string ZentaSdk_Android::GetFirebaseUserId() {
    // A failed call and an absent native side both end as null here, so the caller cannot tell
    // them apart from the answer.
    return TryCall("getFirebaseUserId").AsString();
}

bool ZentaSdk_Android::IsProviderLinked(const std::string& providerId) {
    return TryCall("isProviderLinked", {providerId}).AsBool();
}

std::string ZentaSdk_Android::GetProviderLinkedDisplayName(const std::string& providerId) {
    return TryCall("getProviderLinkedDisplayName", {providerId}).AsString();
}

bool ZentaSdk_Android::IsAnonymous() {
    return TryCall("isAnonymous").AsBool();
}

void ZentaSdk_Android::SignIn() {
    TryCall("signIn");
}

bool ZentaSdk_Android::CanUnlink(const std::string& providerId) {
    return TryCall("canUnlink", {providerId}).AsBool();
}

void ZentaSdk_Android::UnlinkProvider(const std::string& providerId) {
    TryCall("unlinkProvider", {providerId});
}

void ZentaSdk_Android::SetSignInProvider(const std::string& providerId, const std::string& email,
                                         const std::string& password) {
    TryCall("setSignInProvider", {providerId, email, password});
}

void ZentaSdk_Android::SignInWithPlayGames() {
    TryCall("signInWithPlayGames");
}

void ZentaSdk_Android::SignInWithFacebook() {
    TryCall("signInWithFacebook");
}

void ZentaSdk_Android::SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    TryCall("signInWithEmailAndPassword", {email, password});
}

bool ZentaSdk_Android::IsGoogleLogin() {
    // Uses `Call`, so unlike the provider queries above, a native failure comes out as an
    // exception and not as an answer.
    return Call("isGoogleLogin").AsBool();
}

void ZentaSdk_Android::SilentLoginGoogle() {
    Call("silentLoginGoogle");
}

void ZentaSdk_Android::LoginGoogle() {
    Call("loginGoogle");
}

void ZentaSdk_Android::LogoutGoogle() {
    Call("logoutGoogle");
}

void ZentaSdk_Android::DisplayLeaderboards() {
    Call("showGoogleLeaderBoards");
}

void ZentaSdk_Android::DisplayLeaderboard(const std::string& leaderBoardId) {
    // Differs from the native name for the whole list only by the missing final `s`, and carries
    // the id of the one board.
    Call("showGoogleLeaderBoard", {leaderBoardId});
}

void ZentaSdk_Android::DisplayArchievements() {
    Call("showGoogleAchievements");
}

void ZentaSdk_Android::UpdateArchievement(const std::string& achievementId, int step) {
    // The native name is spelled differently from this method. The bridge finds the call by that
    // string, so the two must not be made to match on this side alone.
    Call("updateGoogleAchievement", {achievementId, step});
}

void ZentaSdk_Android::UpdateLeaderboard(const std::string& learderboardId, int64_t score) {
    Call("updateGoogleLeaderBoard", {learderboardId, score});
}

void ZentaSdk_Android::WriteSavedGame(const std::string& name, const std::string& data) {
    Call("writeSavedGame", {name, data});
}

void ZentaSdk_Android::ShowSavedGameUI() {
    Call("showSavedGamesUI");
}

void ZentaSdk_Android::RealNameVerify(const std::string& idcard, const std::string& name) {
    Call("realNameVerify", {idcard, name});
}

void ZentaSdk_Android::PlayerFinder() {
    Call("playerFinder");
}

void ZentaSdk_Android::LogoutFacebook() {
    Call("logoutFacebook");
}

void ZentaSdk_Android::Login() {
    Call("login");
}

void ZentaSdk_Android::VerifyIdCard() {
    Call("verifyIdCard");
}

bool ZentaSdk_Android::IsLogin() {
    return Call("isLogin").AsBool();
}

void ZentaSdk_Android::Logout() {
    Call("logout");
}

void ZentaSdk_Android::Invite() {
    Call("invite");
}

void ZentaSdk_Android::Challenge(const std::string& title, const std::string& message) {
    Call("challenge", {title, message});
}

std::string ZentaSdk_Android::Me() {
    // The profile arrives as text and is handed on unparsed; `GetMePictureURL` relies on it being
    // JSON.
    return Call("me").AsString();
}

std::string ZentaSdk_Android::GetFriends() {
    return Call("friends").AsString();
}

void ZentaSdk_Android::Like() {
    Call("like");
}

std::string ZentaSdk_Android::GetMePictureURL() {
    // A reply such as `{}`, of length 2, is too short to hold a picture and gives an empty
    // address.
    constexpr int kShortestProfile = 6;
    const std::string me = Me();
    // The length is tested first, so an empty reply is never given to the JSON parser.
    return Text::Length(me) < kShortestProfile ? "" : ZentaJson::Deserialize(me)["picture"].ToString();
}

std::string ZentaSdk_Android::GetFacebookUserInfo() {
    return Call("getFacebookUserInfo").AsString();
}

void ZentaSdk_Android::InvitePlayers(const std::string& tag) {
    // A failed invitation is dropped silently, whereas `Invite` lets the exception through.
    TryCall("invitePlayers", {tag});
}
