/*
 * Declares the Android form of the SDK, whose requests travel over the native bridge as a method
 * name and JSON values. Starting it sets the flag that Call tests before it sends anything, and
 * the private helpers below sit between the public methods and the bridge. Two pieces of state
 * change what a request does: the list of gathered store writes, which delays them, and the times
 * of SDK screens and pauses, which decide whether a return from the home screen earns an ad. The
 * second is kept wholly on this side, so the native SDK is told only of the ad that results.
 */
#pragma once

#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/bridge/ZentaSdkBase.h"

// Forwards each request, by name, through the engine's native bridge. Until the native side has started, and for
// good if it cannot, nothing is sent and queries give a fixed answer.
class ZentaSdk_Android : public ZentaSdkBase {
public:
    // Returns as soon as the native onCreate has been called, without waiting for the SDK to
    // report that it is ready. A second call does nothing, also when the first start was made
    // through another of these three methods.
    void Init() override;
    // Runs the action on both paths. On a repeated call it runs before this returns; on the first
    // it runs from a routine half a second of real time later. It does not look at the SDK's own
    // report, so completion means that the time has passed, not that the native side is up.
    void Init(Action<> completed) override;
    // Ends half a second after the SDK reports ready, or half a second after the ten second limit
    // has run out. Neither outcome is returned, so a caller that needs to know must find out in
    // another way. If a start was already made it ends at once, even while that earlier start is
    // still waiting.
    Routine InitAsync() override;

    void HasPaid(int billingId) override;
    void Pay(int billingId) override;
    bool CheckSubscriptionActive(int billingId) override;
    void ChangeSkuWithPayload(int oldBillingID, int newBillingID, const std::string& payloadData) override;
    void PayWithPayload(int billingId, const std::string& payloadData) override;
    void PayWithPayload2(int billingId, const std::string& itemId, const std::string& payloadData) override;
    std::string GetPaymentDatas() override;
    std::string GetPaymentData(int billingId) override;
    void GetPaymentDataAsyn(int billingId) override;
    void GetPaymentDatasAsyn(const std::string& billingIds) override;
    bool IsPaymentValid() override;
    void ConsumePurchase(const std::string& purchaseToken) override;

    void ShowBanner(const std::string& tag, int pos) override;
    // The three forms share the native name `showBanner` and differ only in the arguments sent:
    // tag and position, position alone, or tag, position and animation. Changing the order or
    // number here changes which native form is asked for.
    void ShowBanner(int pos) override;
    void ShowBanner(const std::string& tag, int pos, int animate) override;
    bool HasBanner(const std::string& tag) override;
    void CloseBanner() override;
    void ShowAd(const std::string& tag) override;
    // Besides showing the ad, this form records its type and resets the gap needed before the next
    // ad on return, to 2000 ms after a `back` ad and 60000 ms after another type. The form without
    // a type leaves both as they were.
    void ShowAd(const std::string& tag, FullAdType adType) override;
    bool HasInterstitial(const std::string& tag) override;
    void ShowMore() override;
    bool HasRewardAd() override;
    bool HasRewardAd(const std::string& tag) override;
    bool IsAdSystemAvailable() override;
    void ShowRewardAd(int rewardId) override;
    void ShowRewardedInterstitial(int rewardId) override;
    void ShowRewardAd(const std::string& tag, int rewardId) override;
    void ShowRewardedInterstitial(const std::string& tag, int rewardId) override;
    // Only stores the placement and the shortest absence. Nothing is sent to the native side, and
    // the values are read when the player comes back, so a change between pause and return already
    // counts for that return.
    void InitBackHomeAd(const std::string& adPos, int minPauseMillisecond) override;
    void enableBackHomeAd(bool enabled) override;
    // The value lasts until the next `ShowAd` with a type, which overwrites it. A gap set here
    // before such an ad is therefore lost.
    void BackHomeAdTimeDelta(int minAdTimeDelta) override;
    void ShowNativeAd(const std::string& tag, int yPercent) override;
    // Not a variant of the form above on the native side: this one calls `showNativeBanner` and
    // reports its answer, while the percentage form calls `showNative` and returns nothing.
    bool ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson) override;
    // Shares the native name `showNativeBanner` with the pixel form, but sends six values instead
    // of four, and its coordinates stay floats.
    bool ShowNativeAdWithFrame(const std::string& tag, float xPixel, float yPixel, float width, float height,
                               const std::string& configJson) override;
    void CloseNativeAd(const std::string& tag) override;
    void HideNativeAd(const std::string& tag) override;
    bool HasNativeAd(const std::string& tag) override;
    // The frame is turned into whole numbers before it is sent, so fractions of a unit do not
    // reach the native side.
    void ShowDeliciousIconAd(float x, float y, float w, float h, const std::string& configJson) override;
    void CloseDeliciousIconAd() override;
    void ShowDeliciousBannerAd(float x, float y, float w, float h, const std::string& configJson) override;
    void CloseDeliciousBannerAd() override;
    void ShowDeliciousVideoAd(const std::string& configJson) override;
    bool HasDeliciousAd() override;
    void NoAd() override;
    void DisplayOfferwall() override;
    void CheckOfferwallCredits() override;

    void SignOutFirestore() override;
    void SignInWith(const std::string& provider) override;
    std::string GetFirebaseUserId() override;
    bool IsProviderLinked(const std::string& providerId) override;
    std::string GetProviderLinkedDisplayName(const std::string& providerId) override;
    bool IsAnonymous() override;
    // Sign-in requests return nothing, and this one also swallows a failed native call. Returning
    // normally is no sign that the player is signed in.
    void SignIn() override;
    bool CanUnlink(const std::string& providerId) override;
    void UnlinkProvider(const std::string& providerId) override;
    void SetSignInProvider(const std::string& providerId, const std::string& email,
                           const std::string& password) override;
    void SignInWithPlayGames() override;
    void SignInWithFacebook() override;
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password) override;

    bool IsGoogleLogin() override;
    void SilentLoginGoogle() override;
    void LoginGoogle() override;
    void LogoutGoogle() override;
    void DisplayLeaderboards() override;
    void DisplayLeaderboard(const std::string& leaderBoardId) override;
    void DisplayArchievements() override;
    void UpdateArchievement(const std::string& achievementId, int step) override;
    void UpdateLeaderboard(const std::string& learderboardId, int64_t score) override;
    void WriteSavedGame(const std::string& name, const std::string& data) override;
    void ShowSavedGameUI() override;
    void RealNameVerify(const std::string& idcard, const std::string& name) override;
    void PlayerFinder() override;
    void LogoutFacebook() override;
    void Login() override;
    void VerifyIdCard() override;
    bool IsLogin() override;
    void Logout() override;
    void Invite() override;
    void Challenge(const std::string& title, const std::string& message) override;
    std::string Me() override;
    std::string GetFriends() override;
    void Like() override;
    // Asks the native side for the whole profile on each call and parses it again, as no copy is
    // kept. A caller that needs the address often does better to hold on to it.
    std::string GetMePictureURL() override;
    std::string GetFacebookUserInfo() override;
    void InvitePlayers(const std::string& tag) override;

    void ReadFirestore(const std::string& collectionName) override;
    void ReadFirestore(const std::string& collectionName, const std::string& docementId) override;
    void VorivFirestore(const std::string& collectionName, const std::string& jsonData) override;
    void SetFirestore(const std::string& collectionName, const std::string& jsonData) override;
    void UpdateFirestore(const std::string& collectionName, const std::string& translationId,
                         const std::string& jsonData) override;
    void DeleteFirestore(const std::string& collectionName) override;
    void SnapshotFirestore(const std::string& collectionName) override;
    void CloudFunction(const std::string& funcName) override;
    void CloudFunction(const std::string& funcName, const std::string& funcParamsJson) override;
    void ClubSendChat(const std::string& leagueID, const std::string& json) override;
    void ClubListenChat(const std::string& leagueID) override;
    void ClubSendChat(const std::string& leagueID, const std::string& json, const std::string& url) override;
    void ClubListenChat(const std::string& leagueID, const std::string& url) override;
    void ClubUnlistenChat(const std::string& leagueID, const std::string& url) override;
    void ClubDeleteChat(const std::string& leagueID, const std::string& url) override;

    void MMKVWithId(const std::string& collectionName) override;
    void MMRemoveKey(const std::string& key) override;
    // For native store calls whose name ends in 2, `StoreAddress` takes the first argument as the
    // collection and the second as the key, the order used here. A store call that broke this
    // pattern would be matched against the wrong key while writes are being gathered.
    void MMRemoveKey2(const std::string& collectionName, const std::string& key) override;
    void MMDeleteAll() override;
    bool MMContainsKey(const std::string& key) override;
    bool MMContainsKey2(const std::string& collectionName, const std::string& key) override;
    void MMSetStringValue(const std::string& key, const std::string& value) override;
    void MMSetStringValue2(const std::string& collectionName, const std::string& key,
                           const std::string& value) override;
    std::string MMGetStringValue(const std::string& key, const std::string& defaultValue) override;
    std::string MMGetStringValue2(const std::string& collectionName, const std::string& key,
                                  const std::string& defaultValue) override;
    void MMSetIntValue(const std::string& key, int value) override;
    void MMSetIntValue2(const std::string& collectionName, const std::string& key, int value) override;
    int MMGetIntValue(const std::string& key, int defaultValue) override;
    int MMGetIntValue2(const std::string& collectionName, const std::string& key, int defaultValue) override;
    void MMSetLongValue(const std::string& key, int64_t value) override;
    void MMSetLongValue2(const std::string& collectionName, const std::string& key, int64_t value) override;
    int64_t MMGetLongValue(const std::string& key, int64_t defaultValue) override;
    int64_t MMGetLongValue2(const std::string& collectionName, const std::string& key, int64_t defaultValue) override;
    void MMSetBoolValue(const std::string& key, bool value) override;
    void MMSetBoolValue2(const std::string& collectionName, const std::string& key, bool value) override;
    bool MMGetBoolValue(const std::string& key, bool defaultValue) override;
    bool MMGetBoolValue2(const std::string& collectionName, const std::string& key, bool defaultValue) override;
    void MMSetStringValueWithExpiredSeconds(const std::string& key, const std::string& value,
                                            int expireDurationInSecond) override;
    // Runs the given action at once, on the caller's stack, and sends the store writes made in it
    // as one batch at the end. Setting `coins` and then `gems` inside it makes one native call
    // instead of two. It is no transaction: if the action throws after setting `coins`, that write
    // is still sent, and then the exception is passed on.
    void MMWriteTogether(const Action<>& writes) override;

    int GetRemoteConfigInt(const std::string& remoteKey) override;
    int64_t GetRemoteConfigLong(const std::string& remoteKey) override;
    double GetRemoteConfigDouble(const std::string& remoteKey) override;
    bool GetRemoteConfigBoolean(const std::string& remoteKey) override;
    std::string GetRemoteConfigString(const std::string& remoteKey) override;
    std::string GetProductSegment() override;
    void CheckSegmentStatus() override;
    bool isDebugMode() override;

    void SetUserTag(const std::string& tag) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SaveUserAttribute(const std::string& dataJsonString) override;
    void TrackScreen(const std::string& screenClass, const std::string& screenName) override;
    void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value) override;
    void TrackEvent(const std::string& category, const std::string& keyValueData) override;
    void TrackMainLine(const std::string& label, int value) override;
    void RecordCoreAction(const std::string& label, int count) override;
    void CommitCoreAction(const std::string& label) override;
    void TrackActivityStart(const std::string& label, const std::string& catalog) override;
    void TrackActivityEnd(const std::string& label) override;
    void TrackActivityStep(const std::string& label, int value) override;
    void TrackActivityEvent(const std::string& label, const std::string& catalog, float value, bool iap) override;
    void SpendVirtualCurrency(const std::string& label, const std::string& itemid, int value, int currentValue,
                              const std::string& catalog) override;
    void EarnVirtualCurrency(const std::string& label, const std::string& itemid, int value, int currentValue) override;
    void TrackScreenStart(const std::string& label) override;
    void TrackScreenEnd(const std::string& label) override;
    void TrackFinishLevel(const std::string& level) override;
    void TrackFinishAchievement(const std::string& achievement) override;
    void TrackFinishTutorial(const std::string& tutorial) override;
    void TrackRetentionStep(int stepId, const std::string& stepName) override;
    void TrackEngagement(int64_t seconds) override;
    void RecordVirtualCurrency(const std::string& name, int value) override;
    std::string EncodeParams(const std::string& dataStr) override;
    void LogError(const std::string& errorMessage) override;

    void ShowProgressBar() override;
    void HideProgressBar() override;
    void CopyText(const std::string& str) override;
    std::string GetPushToken() override;
    std::string GetLocation() override;
    std::string IsCNProviderPlatform() override;
    void ForceQuit() override;
    std::string GetExtraData() override;
    std::string GetConfig(int configId) override;
    std::string GetConfig(const std::string& packageName, int configId) override;
    void Alert(const std::string& title, const std::string& message) override;
    void Toast(const std::string& message) override;
    bool IsNetworkConnected() override;
    bool HasNotch() override;
    int GetNotchHeight() override;
    bool HasGDPR() override;
    void ResetGDPR() override;
    void ShowUserAgreementDialog() override;
    void ShowPrivacyDialog() override;
    void OnStart() override;
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;
    void OnDestroy() override;
    void OnExit() override;
    void OnKill() override;
    void PushNotification(const std::string& key, const std::string& title, const std::string& content, int pushTime,
                          bool localTimeZone, const std::string& fbIds, const std::string& uuids,
                          const std::string& topics, int iosBadge, bool useSound, const std::string& soundName,
                          const std::string& userInfo) override;
    void PushLocalNotification(const std::string& key, const std::string& title, const std::string& content,
                               int pushTime, int interval, bool useSound, const std::string& soundName,
                               const std::string& userInfo) override;
    void CancelLocalNotification(const std::string& key) override;
    void RequestPostNotificationPermission() override;
    bool IsPostNotificationPermissionGranted() override;

    void OpenAlbum() override;
    void OpenPhoto() override;
    void Share() override;
    void ShareOnFacebook(const std::string& tag) override;
    void ShareWithURL(const std::string& shareID, const std::string& url, const std::string& quote,
                      const std::string& hashTag) override;
    void SharePhotos(const std::string& path) override;
    void Rate() override;
    void CheckUpdate() override;
    void InAppReview() override;
    std::string GetAppstore() override;
    std::string CacheUrl(const std::string& url) override;
    void CacheUrl(int tag, const std::string& url) override;
    bool HasApp(const std::string& packageName) override;
    void LaunchApp(const std::string& packageName) override;
    void GetApp(const std::string& packageName) override;
    bool CheckAppInstalled(const std::string& packageName) override;
    void DisplayUrl(const std::string& title, const std::string& url) override;
    void OpenUrl(const std::string& Url) override;
    void OpenFacebookPage(const std::string& pageId) override;
    void OpenPromoteUrl(const std::string& pkgNameOrAppstoreId, const std::string& Url) override;
    void GetMoreGames() override;
    void ClickMoreGame(const std::string& package, const std::string& promotion) override;
    std::string GetLoadingPromotion() override;
    void CrossPromotionResPrepared() override;
    void CrossPromotionFinished() override;
    void InAppMessageClicked(const std::string& id) override;
    void ShowInAppMessage(const std::string& message) override;
    void AppFeedback(const std::string& sectionUrl, const std::string& systemInfo) override;
    void AppFeedback(const std::string& sectionUrl, const std::string& ticketUrl, const std::string& userSurveyUrl,
                     const std::string& systemInfo) override;
    void HelpEngagement(const std::string& uid, const std::string& userInfoJson) override;
    void CheckHelpEngagement() override;
    void Suport(const std::string& email, const std::string& data) override;
    void JoinQQGroup(const std::string& id, const std::string& token) override;

private:
    // Comes before `StartNativeSide` in each way of starting, so that remote config and the
    // listener are in place when the native side begins to report.
    void PrepareListeners();
    // A missing bridge or a standard exception from onCreate is logged and not passed on. The
    // result is left only in `m_hasNativeSide`, so the start counts as made either way and is not
    // tried again.
    void StartNativeSide();
    // Both give null without a native side. `TryCall` also does for a call that fails.
    Json Call(const std::string& method, const std::vector<Json>& arguments = {}) const;
    // Covers the whole of `Call`, including any sending of gathered writes that it does first.
    // Only exceptions derived from std::exception become null; others still reach the caller.
    Json TryCall(const std::string& method, const std::vector<Json>& arguments = {}) const;
    // Sends the writes of the store gathered so far by `MMWriteTogether`.
    void SendGatheredWrites() const;

    // A pause soon after one of the SDK's own screens is not the player leaving, and earns no ad on return.
    void NoteSdkScreen();
    // Makes the first half of the decision, when the game is paused; `ShowBackHomeAdIfEarned`
    // makes the second on return. Called without a pause before it, the second half has nothing to
    // act on and shows no ad.
    void NoteLeavingForHome();
    void ShowBackHomeAdIfEarned();

    static inline bool showBarDisplay = false;
    // Turns true only after onCreate has returned without throwing. `Call` tests it together with
    // the current bridge, so a bridge that exists but failed to start gets no requests.
    bool m_hasNativeSide = false;
    // While `MMWriteTogether` runs, the writes of the store that wait to be sent together, each [method, arguments...].
    mutable std::optional<std::vector<Json>> m_gatheredWrites;
    // Set by the handler that `InitAsync` adds, and polled by its waiting loop. It differs from
    // `hasInit`, which is already true when a start has merely begun.
    bool hasInitSdk = false;

    // The ad shown on returning from the home screen. Times are milliseconds of the local clock.
    std::string BACK_HOME_ADPOS = "custom";
    // The two halves of the decision do not look at this themselves, so its effect depends on the
    // code that calls them.
    bool BACK_HOME_AD_ENABLE = false;
    // When the latest noted SDK screen was opened, or 0 once a pause has qualified for an ad. A
    // positive value on return means that another screen was noted since, and that blocks the ad.
    double BACK_HOME_AD_TIME = 0;
    // Carries the verdict from the pause to the return. It is used up by the first return that
    // gets as far as measuring the absence, even if that was too short.
    bool canShowBackHomeAd = false;
    // The absence must be longer than this, not equal to it: with 1000, being away for 1000 ms
    // earns nothing and 1001 ms is enough.
    int homeAdMinPauseMillisecond = 1000;
    // Least gap between an SDK screen and a pause for that pause to count as leaving. This
    // starting value holds only until a setter call or an ad shown with a type replaces it.
    int homeAdMinDeltaMillisecond = 1000;
    // A double, because a 32-bit int of milliseconds runs out after about 24 days, while a double
    // stays exact for whole numbers up to 2^53.
    double pauseTime = 0;
    // Names the last ad shown with a type. After an ad shown by tag alone it still names the
    // earlier one.
    FullAdType lastFullAdType = FullAdType::none;
};
