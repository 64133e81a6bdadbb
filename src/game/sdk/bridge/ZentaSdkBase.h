/*
 * Declares the game's requests to the SDK as virtual methods that have bodies, so a platform class
 * overrides just what it supports. Questions return a fixed value at once, and most commands do
 * nothing. The key/value store, the error log, the screen size, the provider names and start-up do
 * real work here. Start-up also enables the listener through which later answers arrive, so one of
 * the Init forms has to run before requests that expect an answer.
 */
#pragma once

#include "game/sdk/bridge/SdkEnums.h"

// Every request that the game can make of the publisher's SDK, each with the harmless answer of a platform that
// has no such SDK.
class ZentaSdkBase : public Tracked {
public:
    // Default arguments are taken from the static type, so a ShareWithURL call through the base
    // uses this tag even if an override declares another.
    static constexpr const char* ShareHashTag = "#VorivTumlins";

    // Each starts the SDK once. The routine also waits until the native side is ready, or has had its time.
    virtual void Init();
    // Here the action runs before the call returns, so it must not count on anything the caller
    // sets up afterwards. A derived class that overrides one Init form hides the others when
    // called by its own type, though not through the base.
    virtual void Init(Action<> completed);
    // There is no native side to wait for in this class, so the routine ends in its first step.
    virtual Routine InitAsync();

    // Purchases. Answers come through the listener.
    virtual void SetPaymentSystemValid(bool valid) {}
    // Returns nothing despite its question: the answer can only come as a message, so code after
    // the call must not assume a result.
    virtual void HasPaid(int billingId) {}
    // True here although IsPaymentValid is false, so it does not promise that a purchase can
    // complete: Pay does nothing in this class and sends no answer.
    virtual bool IsPayEnabled() { return true; }
    virtual void Pay(int billingId) {}
    virtual bool CheckSubscriptionActive(int billingId) { return false; }
    // The ids are both ints, so a swapped pair still compiles: the old one comes first.
    virtual void ChangeSkuWithPayload(int oldBillingID, int newBillingID, const std::string& payloadData) {}
    virtual void PayWithPayload(int billingId, const std::string& payloadData) {}
    virtual void PayWithPayload2(int billingId, const std::string& itemId, const std::string& payloadData) {}
    // An empty JSON object, so that a caller which parses the answer finds no purchases instead of
    // failing on malformed text.
    virtual std::string GetPaymentDatas() { return "{}"; }
    virtual std::string GetPaymentData(int billingId) { return "{}"; }
    virtual void GetPaymentDataAsyn(int billingId) {}
    // Takes the ids packed into one string, where the single form takes an int; this class sets no
    // format for that string.
    virtual void GetPaymentDatasAsyn(const std::string& billingIds) {}
    virtual bool IsPaymentValid() { return false; }
    virtual void ConsumePurchase(const std::string& purchaseToken) {}
    virtual void RestorePayments() {}

    // Ads, by placement tag.
    virtual void ShowBanner(const std::string& tag, int pos) {}
    // The position is one of the POS_BANNER constants of ZentaSdk.
    virtual void ShowBanner(int pos) {}
    // The last argument takes the ANIMATE_BANNER flags, which may be combined: top with rotation
    // is 1 | 16 = 17.
    virtual void ShowBanner(const std::string& tag, int pos, int animate) {}
    // The Has questions about ads are false here, matching the Show methods, which display
    // nothing. An override of one side needs the other, or callers that ask first will never reach
    // the ad.
    virtual bool HasBanner(const std::string& tag) { return false; }
    virtual void CloseBanner() {}
    virtual void ShowAd(const std::string& tag) {}
    // Takes a FullAdType, not one of the ADTYPE constants, whose numbers mean other things.
    virtual void ShowAd(const std::string& tag, FullAdType adType) {}
    virtual bool HasInterstitial(const std::string& tag) { return false; }
    virtual void ShowMore() {}
    virtual bool HasRewardAd() { return false; }
    virtual bool HasRewardedInterstitial() { return false; }
    virtual bool HasRewardAd(const std::string& tag) { return false; }
    virtual bool IsAdSystemAvailable() { return false; }
    // No shown, closed or failed message follows in this class, so a caller that waits for one has
    // to ask HasRewardAd first.
    virtual void ShowRewardAd(int rewardId) {}
    virtual void ShowRewardedInterstitial(int rewardId) {}
    virtual void ShowRewardAd(const std::string& tag, int rewardId) {}
    virtual void ShowRewardedInterstitial(const std::string& tag, int rewardId) {}
    virtual void MuteAudio(bool mute) {}
    // The default pause is 20000 milliseconds, which is 20 seconds.
    virtual void InitBackHomeAd(const std::string& adPos, int minPauseMillisecond = 20000) {}
    virtual void enableBackHomeAd(bool enabled) {}
    virtual void BackHomeAdTimeDelta(int minAdTimeDelta = 2000) {}
    virtual void ShowNativeAd(const std::string& tag, int yPercent) {}
    // Overloads differ in unit as well as count: the short form places the ad by a percentage,
    // this one by pixels.
    virtual bool ShowNativeAd(const std::string& tag, int xPixel, int yPixel, const std::string& configJson) {
        return false;
    }
    // Uses floats and adds a size. False says that no ad was placed, so the caller should not
    // count on the frame being filled.
    virtual bool ShowNativeAdWithFrame(const std::string& tag, float xPixel, float yPixel, float width, float height,
                                       const std::string& configJson) {
        return false;
    }
    virtual void CloseNativeAd(const std::string& tag) {}
    virtual void HideNativeAd(const std::string& tag) {}
    virtual bool HasNativeAd(const std::string& tag) { return false; }
    virtual void ShowDeliciousIconAd(float x, float y, float w, float h, const std::string& configJson) {}
    virtual void CloseDeliciousIconAd() {}
    virtual void ShowDeliciousBannerAd(float x, float y, float w, float h, const std::string& configJson) {}
    virtual void CloseDeliciousBannerAd() {}
    virtual void ShowDeliciousVideoAd(const std::string& configJson) {}
    virtual bool HasDeliciousAd() { return false; }
    virtual void LoadAd(const std::string& tag) {}
    virtual void ShowPopupIconAd() {}
    virtual void NoAd() {}
    virtual void DisplayOfferwall() {}
    virtual void CheckOfferwallCredits() {}

    // The cloud account and its sign-in providers.
    virtual void SignOutFirestore() {}
    virtual void SignInWith(const std::string& provider) {}
    // Fixed text, the same for each player and never empty. It cannot serve as a unique key, and a
    // test for emptiness does not reveal that nobody is signed in.
    virtual std::string GetFirebaseUserId() { return "DEFAULT_USERID"; }
    virtual std::string GetFirebaseUserName() { return "DEFAULT_NAME"; }
    virtual void SignInWithApple() {}
    virtual void HideSignInWithApple() {}
    // Expects ids such as "facebook.com", the form that GetProviderLinkedDisplayName looks up.
    virtual bool IsProviderLinked(const std::string& providerId) { return false; }
    // A plain table lookup that needs no account, so it can name a known provider even while
    // IsProviderLinked is false.
    virtual std::string GetProviderLinkedDisplayName(const std::string& providerId);
    // False does not mean that a named account is signed in; in this class there is no account at
    // all.
    virtual bool IsAnonymous() { return false; }
    virtual void SignIn() {}
    virtual bool CanUnlink(const std::string& providerId) { return false; }
    virtual void UnlinkProvider(const std::string& providerId) {}
    virtual void SetSignInProvider(const std::string& providerId, const std::string& email,
                                   const std::string& password) {}
    virtual void SignInWithPlayGames() {}
    virtual void SignInWithFacebook() {}
    virtual void SignInWithEmailAndPassword(const std::string& email, const std::string& password) {}
    virtual void SignInWithGameCenter() {}

    // Game services and the social network.
    virtual bool IsGoogleLogin() { return false; }
    // Silent and ordinary logins have separate outcomes in GoogleEventType, so a handler for one
    // does not see the other's result.
    virtual void SilentLoginGoogle() {}
    virtual void LoginGoogle() {}
    virtual void LogoutGoogle() {}
    virtual void DisplayLeaderboards() {}
    virtual void DisplayLeaderboard(const std::string& leaderBoardId) {}
    virtual void DisplayArchievements() {}
    virtual void UpdateArchievement(const std::string& achievementId, int step) {}
    // The score is 64 bits wide, so values above 2147483647 pass without being cut.
    virtual void UpdateLeaderboard(const std::string& learderboardId, int64_t score) {}
    virtual void WriteSavedGame(const std::string& name, const std::string& data) {}
    virtual void ShowSavedGameUI() {}
    virtual void RealNameVerify(const std::string& idcard, const std::string& name) {}
    virtual void PlayerFinder() {}
    virtual void LogoutFacebook() {}
    virtual void Login() {}
    virtual void VerifyIdCard() {}
    // Zero stands for no verified age here, so a check for at least 18 turns the player away.
    virtual int GetIdCardVerifyedAge() { return 0; }
    virtual bool IsLogin() { return false; }
    virtual void Logout() {}
    virtual void Invite() {}
    virtual void Challenge(const std::string& title, const std::string& message) {}
    virtual std::string Me() { return ""; }
    virtual std::string GetFriends() { return ""; }
    virtual void Like() {}
    virtual std::string GetMePictureURL() { return ""; }
    virtual std::string GetFacebookUserInfo() { return ""; }
    // This and the next three answers are fixed texts, not empty ones, so they would appear on
    // screen if shown without checking IsLogin.
    virtual std::string GetMeFirstName() { return "FirstName"; }
    virtual std::string GetMeLastName() { return "LastName"; }
    virtual std::string GetMeId() { return "MeId"; }
    virtual std::string GetMeName() { return "MeName"; }
    virtual void FetchFriends(bool invitable) {}
    virtual void FetchScores() {}
    virtual void InvitePlayers(const std::string& tag) {}

    // Cloud documents, cloud functions and chat. Answers come through the listener.
    virtual void ReadFirestore(const std::string& collectionName) {}
    virtual void ReadFirestore(const std::string& collectionName, const std::string& docementId) {}
    virtual void VorivFirestore(const std::string& collectionName, const std::string& jsonData) {}
    virtual void SetFirestore(const std::string& collectionName, const std::string& jsonData) {}
    virtual void UpdateFirestore(const std::string& collectionName, const std::string& translationId,
                                 const std::string& jsonData) {}
    virtual void DeleteFirestore(const std::string& collectionName) {}
    virtual void SnapshotFirestore(const std::string& collectionName) {}
    virtual void CloudFunction(const std::string& funcName) {}
    virtual void CloudFunction(const std::string& funcName, const std::string& funcParamsJson) {}
    virtual void ClubSendChat(const std::string& leagueID, const std::string& json) {}
    virtual void ClubListenChat(const std::string& leagueID) {}
    virtual void ClubSendChat(const std::string& leagueID, const std::string& json, const std::string& url) {}
    virtual void ClubListenChat(const std::string& leagueID, const std::string& url) {}
    // Stopping to listen needs the url as well as the league; there is no form with the league
    // alone.
    virtual void ClubUnlistenChat(const std::string& leagueID, const std::string& url) {}
    virtual void ClubDeleteChat(const std::string& leagueID, const std::string& url) {}

    // The key/value store. Without a native side it lies in the engine's preferences.
    virtual void MMKVWithId(const std::string& collectionName) {}
    // These methods have real bodies in this class. A platform that keeps its values elsewhere has
    // to override readers, writers, removal and the key test together; otherwise a value is
    // written to one store and sought in another.
    virtual void MMRemoveKey(const std::string& key);
    // The base body joins both names and calls the one-key method. A store with true collections
    // must override the forms ending in 2 as well, or its collections become mere key prefixes.
    virtual void MMRemoveKey2(const std::string& collectionName, const std::string& key);
    virtual void MMDeleteAll();
    virtual bool MMContainsKey(const std::string& key);
    virtual bool MMContainsKey2(const std::string& collectionName, const std::string& key);
    virtual void MMSetStringValue(const std::string& key, const std::string& value);
    virtual void MMSetStringValue2(const std::string& collectionName, const std::string& key, const std::string& value);
    virtual std::string MMGetStringValue(const std::string& key, const std::string& defaultValue = "");
    virtual std::string MMGetStringValue2(const std::string& collectionName, const std::string& key,
                                          const std::string& defaultValue = "");
    virtual void MMSetIntValue(const std::string& key, int value);
    virtual void MMSetIntValue2(const std::string& collectionName, const std::string& key, int value);
    // A stored 0 and a missing key look alike with the usual default; MMContainsKey tells them
    // apart.
    virtual int MMGetIntValue(const std::string& key, int defaultValue = 0);
    virtual int MMGetIntValue2(const std::string& collectionName, const std::string& key, int defaultValue = 0);
    // Longs and bools are kept as strings in the base store, so read each with the getter of its
    // own type.
    virtual void MMSetLongValue(const std::string& key, int64_t value);
    virtual void MMSetLongValue2(const std::string& collectionName, const std::string& key, int64_t value);
    // Throws if the base store holds text under this key that is not a whole number.
    virtual int64_t MMGetLongValue(const std::string& key, int64_t defaultValue = 0);
    virtual int64_t MMGetLongValue2(const std::string& collectionName, const std::string& key,
                                    int64_t defaultValue = 0);
    virtual void MMSetBoolValue(const std::string& key, bool value);
    virtual void MMSetBoolValue2(const std::string& collectionName, const std::string& key, bool value);
    virtual bool MMGetBoolValue(const std::string& key, bool defaultValue = false);
    virtual bool MMGetBoolValue2(const std::string& collectionName, const std::string& key, bool defaultValue = false);
    // Stores nothing here, unlike MMSetStringValue: a later read gives whatever the key held
    // before, or the default.
    virtual void MMSetStringValueWithExpiredSeconds(const std::string& key, const std::string& value,
                                                    int expireDurationInSecond) {}
    // Makes the writes of the store that `writes` does one commit, where the store can, in their order; elsewhere they
    // are made one by one, as they come.
    virtual void MMWriteTogether(const Action<>& writes) { writes(); }

    // Remote configuration.
    virtual int GetRemoteConfigInt(const std::string& remoteKey) { return 0; }
    // A zero here cannot be told from a configured zero, so a setting for which zero is harmful
    // needs a check at the caller.
    virtual int64_t GetRemoteConfigLong(const std::string& remoteKey) { return 0; }
    virtual double GetRemoteConfigDouble(const std::string& remoteKey) { return 0; }
    // False is the answer for each key, so a feature switched by remote configuration stays off
    // unless its flag is worded the other way round.
    virtual bool GetRemoteConfigBoolean(const std::string& remoteKey) { return false; }
    virtual std::string GetRemoteConfigString(const std::string& remoteKey) { return ""; }
    virtual std::string GetProductSegment() { return "default"; }
    virtual void CheckSegmentStatus() {}
    virtual bool isDebugMode() { return false; }

    // Analytics and the error log.
    virtual void setUserProperty(const std::string& key, const std::string& value) {}
    virtual void SetUserTag(const std::string& tag) {}
    // Differs from setUserProperty only in the case of its first letter, yet C++ treats them as
    // two methods: overriding one leaves the other doing nothing.
    virtual void SetUserProperty(const std::string& key, const std::string& value) {}
    virtual void SaveUserAttribute(const std::string& dataJsonString) {}
    virtual void TrackScreen(const std::string& screenClass, const std::string& screenName) {}
    virtual void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value) {}
    // Takes its pairs packed in a single string; with two arguments this form is chosen, with four
    // the one above.
    virtual void TrackEvent(const std::string& category, const std::string& keyValueData) {}
    virtual void TrackMainLine(const std::string& label, int value) {}
    virtual void RecordCoreAction(const std::string& label, int count) {}
    virtual void CommitCoreAction(const std::string& label) {}
    // The label is the one argument that start, step and end have in common, so it has to be spelt
    // alike in all three.
    virtual void TrackActivityStart(const std::string& label, const std::string& catalog = "") {}
    virtual void TrackActivityEnd(const std::string& label) {}
    virtual void TrackActivityStep(const std::string& label, int value) {}
    virtual void TrackActivityEvent(const std::string& label, const std::string& catalog, float value, bool iap) {}
    // The amount spent comes before the current value; both are ints, so a swap goes unnoticed by
    // the compiler.
    virtual void SpendVirtualCurrency(const std::string& label, const std::string& itemid, int value, int currentValue,
                                      const std::string& catalog = "") {}
    virtual void EarnVirtualCurrency(const std::string& label, const std::string& itemid, int value, int currentValue) {
    }
    virtual void TrackScreenStart(const std::string& label) {}
    virtual void TrackScreenEnd(const std::string& label) {}
    virtual void TrackFinishLevel(const std::string& level) {}
    virtual void TrackFinishAchievement(const std::string& achievement) {}
    virtual void TrackFinishTutorial(const std::string& tutorial) {}
    virtual void TrackRetentionStep(int stepId, const std::string& stepName) {}
    virtual void TrackEngagement(int64_t seconds) {}
    virtual void RecordVirtualCurrency(const std::string& name, int value) {}
    virtual std::string EncodeParams(const std::string& dataStr) { return ""; }
    // The one report in this group that is not dropped: the base body writes it to the engine's
    // log.
    virtual void LogError(const std::string& errorMessage);
    virtual void SdkLog(const std::string& message) {}

    // The device, the life cycle and notifications.
    virtual int GetScreenWidth() { return Screen::Width(); }
    // The engine supplies real sizes, because a fixed answer such as zero would break callers that
    // scale by them.
    virtual int GetScreenHeight() { return Screen::Height(); }
    virtual void ShowProgressBar() {}
    virtual void HideProgressBar() {}
    virtual void CopyText(const std::string& str) {}
    virtual std::string GetPushToken() { return ""; }
    virtual std::string GetLocation() { return ""; }
    virtual std::string IsCNProviderPlatform() { return ""; }
    virtual void ForceQuit() {}
    virtual std::string GetExtraData() { return ""; }
    // Takes a CONFIG_KEY constant but gives "_" for each, even for those that name a number. Ask
    // GetScreenWidth rather than parsing the answer for CONFIG_KEY_SCREEN_WIDTH.
    virtual std::string GetConfig(int configId) { return "_"; }
    virtual std::string GetConfig(const std::string& packageName, int configId) { return ""; }
    virtual void Alert(const std::string& title, const std::string& message) {}
    virtual void Toast(const std::string& message) {}
    // A fixed true, not a measurement: the game goes on to try its own requests and has to handle
    // their failure there.
    virtual bool IsNetworkConnected() { return true; }
    virtual bool HasNotch() { return false; }
    // Agrees with HasNotch being false; a platform that overrides one should override both, so
    // that layouts see a consistent pair.
    virtual int GetNotchHeight() { return 0; }
    virtual bool IsIPhoneX() { return false; }
    // True although neither dialog below displays anything in this class.
    virtual bool HasGDPR() { return true; }
    virtual void ResetGDPR() {}
    virtual void ShowUserAgreementDialog() {}
    virtual void ShowPrivacyDialog() {}
    virtual void OnStart() {}
    // The life-cycle hooks have empty bodies, so an override loses nothing by not calling the
    // base.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void OnDestroy() {}
    virtual void OnExit() {}
    virtual void OnKill() {}
    // Many neighbouring arguments share a type, so check the order at each call: the recipients'
    // ids and topics stand between the time settings and the badge.
    virtual void PushNotification(const std::string& key, const std::string& title, const std::string& content,
                                  int pushTime, bool localTimeZone, const std::string& fbIds, const std::string& uuids,
                                  const std::string& topics, int iosBadge, bool useSound, const std::string& soundName,
                                  const std::string& userInfo) {}
    // Keep the key: CancelLocalNotification identifies the notification by it alone. Repetition
    // and sound are off unless asked for.
    virtual void PushLocalNotification(const std::string& key, const std::string& title, const std::string& content,
                                       int pushTime, int interval = 0, bool useSound = false,
                                       const std::string& soundName = "", const std::string& userInfo = "") {}
    virtual void CancelLocalNotification(const std::string& key) {}
    virtual void RequestPostNotificationPermission() {}
    // True, so callers that check first have no reason to request a permission that this class
    // cannot ask for.
    virtual bool IsPostNotificationPermissionGranted() { return true; }
    virtual std::string GetPushData() { return "{}"; }

    // Sharing, links, rating, promotion and support.
    virtual void OpenAlbum() {}
    virtual void OpenPhoto() {}
    virtual void Share() {}
    virtual void ShareOnFacebook(const std::string& tag) {}
    virtual void ShareWithURL(const std::string& shareID, const std::string& url, const std::string& quote,
                              const std::string& hashTag = ShareHashTag) {}
    virtual void Share(const std::string& contentURL, const std::string& tag, const std::string& quote) {}
    virtual void SharePhotos(const std::string& path) {}
    // Not a version number, so code that compares versions has to handle this word before it
    // parses.
    virtual std::string GetAppStoreVersion() { return "Default"; }
    virtual void Rate() {}
    virtual void CheckUpdate() {}
    virtual void InAppReview() {}
    virtual std::string GetAppstore() { return ""; }
    virtual std::string CacheUrl(const std::string& url) { return ""; }
    // This form returns nothing and carries a tag instead, by which a later answer can be matched
    // to its request.
    virtual void CacheUrl(int tag, const std::string& url) {}
    virtual bool HasApp(const std::string& packageName) { return false; }
    virtual void LaunchApp(const std::string& packageName) {}
    virtual void GetApp(const std::string& packageName) {}
    // Separate from HasApp though both take a package name; overriding one does not change the
    // other.
    virtual bool CheckAppInstalled(const std::string& packageName) { return false; }
    virtual void DisplayUrl(const std::string& title, const std::string& url) {}
    virtual void OpenUrl(const std::string& Url) {}
    virtual void OpenFacebookPage(const std::string& pageId) {}
    virtual void OpenPromoteUrl(const std::string& pkgNameOrAppstoreId, const std::string& Url) {}
    virtual void GetMoreGames() {}
    virtual void ClickMoreGame(const std::string& package, const std::string& promotion) {}
    virtual std::string GetLoadingPromotion() { return ""; }
    virtual void CrossPromotionResPrepared() {}
    virtual void CrossPromotionFinished() {}
    virtual void InAppMessageDismissed() {}
    virtual void InAppMessageClicked(const std::string& id) {}
    virtual void ShowInAppMessage(const std::string& message) {}
    virtual void AppFeedback(const std::string& sectionUrl, const std::string& systemInfo) {}
    // The system information moves from second place in the short form to fourth here, so adding
    // the two urls means reordering the arguments.
    virtual void AppFeedback(const std::string& sectionUrl, const std::string& ticketUrl,
                             const std::string& userSurveyUrl, const std::string& systemInfo) {}
    virtual void HelpEngagement(const std::string& uid, const std::string& userInfoJson) {}
    virtual void CheckHelpEngagement() {}
    virtual void Suport(const std::string& email, const std::string& data) {}
    virtual void JoinQQGroup(const std::string& id, const std::string& token) {}

    // True means that start-up has begun, not that it has finished. It is public, and setting it
    // from outside makes StartOnce skip its work.
    bool hasInit = false;

private:
    // True only for the call that did the work. Being private, it is reached by derived classes
    // through the base Init forms; an override that calls none of them must enable the listener
    // itself.
    bool StartOnce();
};

// A browser has no native side, so the harmless answers serve.
class ZentaSdk_WebGL : public ZentaSdkBase {};
