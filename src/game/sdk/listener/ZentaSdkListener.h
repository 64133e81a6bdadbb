/*
 * Declares the listener that stands between the native SDK and the game. A report enters through
 * Receive, which stores it while the game is held and otherwise looks up the method of the same
 * name; that method passes the text on or cuts it into fields, then raises one of the static
 * events. Because the events and the payment and message queues are static, subscribers need no
 * instance and outlive none. The held reports and the last deep link belong to the instance
 * instead. The hold test and the other receivers are to be set before the first report comes in.
 */
#pragma once

#include "game/sdk/bridge/SdkEnums.h"

#include <deque>

// Turns each report of the native SDK, a callback's name and one text, into a typed event. A report that nobody
// listens to is dropped, except for payments, in-app messages and deep links, which are held for a late subscriber.
class ZentaSdkListener : public Component {
public:
    static Ref<ZentaSdkListener> Instance();

    // Calls the callback of that name; while the game is held (`HoldWhile`), once it is no longer held.
    void Receive(const std::string& callback, const std::string& text);
    // Set as the program starts: while it answers true (the game reading its saves again), what the native side sends
    // waits, and is delivered in the order it came once it answers false. A grant delivered meanwhile would land in
    // records that the reading then replaces, its goods lost, or its mark kept without them.
    static void HoldWhile(bool (*holding)()) { s_holding = holding; }
    // Another receiver of the SDK's callbacks tells which names it answers, as the program starts; a name that no
    // receiver answers is reported.
    static void AddOtherReceiver(bool (*answers)(const std::string& callback)) { OtherReceivers().push_back(answers); }
    // Replays the payment results that arrived before anyone listened.
    void CompletedLoadPayData();
    static void AddPaymentPurchaseData(const std::string& text);
    static void OnHandlePaymentPurchaseData();
    // Removes the ad subscribers together, whoever added them. After that onReceiveReward and
    // adReward return before reading their text, until someone subscribes again.
    static void ClearOnAdEvent() { OnAdEvent.Clear(); }

    void OnCreate() override;
    // Delivers held callbacks once the hold ends, even if the native side sends nothing more that
    // would trigger the delivery.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Start-up, system, messages and promotion.
    static inline Event<> OnInitialized;
    // An event without values means that the native text, if there is one, is not passed on.
    static inline Event<> OnRemoteConfigPrepared;
    static inline Event<> OnCrossPromotionDisplayed;
    static inline Event<> OnPauseGameMusic;
    static inline Event<> OnResumeGameMusic;
    // Subscribing does not replay older messages: a late subscriber has to go through
    // inAppMessageDisplayed_DelayDisplay itself.
    static inline Event<const std::string&> OnInAppMessageDisplayed;
    // A link that came before the first subscriber is not raised again; it waits in
    // DeepLinkReceivedData.
    static inline Event<const std::string&> OnDeepLinkReceived;
    // A number above 0 means reachable, 0 or less not reachable.
    static inline Event<NetworkStatus> OnNetworkChangedEvent;
    // Carries the first number, whether the second number is 0, and the third field: "7|0|done"
    // arrives as (7, true, "done").
    static inline Event<int, bool, const std::string&> OnReceiveServerResult;
    // Carries success, the number from the first field, and the third field, which is empty after
    // a failure: "5|1" arrives as (false, 5, "").
    static inline Event<bool, int, const std::string&> OnCacheUrlResult;
    // From here to OnLoadingPromotion the native text is handed on uncut, so its format is a
    // matter between the native side and the subscriber.
    static inline Event<const std::string&> OnShareSuccess;
    static inline Event<const std::string&> OnInAppMessageEvent;
    static inline Event<const std::string&> OnGameMessage;
    static inline Event<const std::string&> OnReceiveServerExtra;
    static inline Event<const std::string&> OnReceiveNotificationData;
    static inline Event<const std::string&> OnGetMoreGames;
    static inline Event<const std::string&> OnLoadingPromotion;

    // Payments. The integer is a billing id; a purchase record is "billing id|order id|purchase token|payload".
    static inline Event<PaymentResult, int> OnPaymentEvent;
    static inline Event<PaymentResult, int, const std::string&> OnPaymentWithPayloadEvent;
    static inline Event<const std::string&> OnPaymentSuccessWithPurchase;
    static inline Event<bool> OnPaymentSystemValid;
    static inline Event<int, int64_t> OnCheckSubscriptionResult;
    static inline Event<> OnRestoreFailureEvent;
    static inline Event<int> OnRestoreSuccessEvent;
    // This and the remaining payment events below pass the native text on as it came, without
    // cutting or checking it.
    static inline Event<const std::string&> OnConsumeSuccess;
    static inline Event<const std::string&> OnConsumeError;
    static inline Event<const std::string&> OnPaymentData;
    static inline Event<const std::string&> OnStoreLoaded;
    static inline Event<const std::string&> OnReceivePaymentsPrice;

    // Ads. `OnAdEvent` carries the reward id or -1, the placement, and the kind of ad.
    static inline Event<AdEventType, int, const std::string&, int> OnAdEvent;
    static inline Event<> OnResumeAdEvent;
    // Raised by onAdLoaded with the raw text. The similarly named adLoaded does not come here but
    // raises OnAdEvent with AdLoadCompleted.
    static inline Event<const std::string&> OnAdLoaded;
    static inline Event<const std::string&> OnOfferwallAdCredited;

    // Accounts, game services and the social network.
    static inline Event<> OnGameCenterLoginFailureEvent;
    // Carries only the outcome, which is a failure when the native status is empty or "1".
    static inline Event<GoogleEventType> OnSilentLoginGoogleEvent;
    static inline Event<GoogleEventType> OnLogoutGoogleEvent;
    // The text is the native one after a successful login and empty after a failed one.
    static inline Event<GoogleEventType, const std::string&> OnLoginGoogleEvent;
    // The text is the id that was updated, or "-1" when the native side sent no status along with
    // it.
    static inline Event<GoogleEventType, const std::string&> OnUpdateLeaderBoardEvent;
    static inline Event<GoogleEventType, const std::string&> OnUpdateAchievementEvent;
    // The first flag is true for a submitted score and false for a loaded board, the second tells
    // success. The last text is filled only by a successful load, which sends two fields; the
    // other outcomes leave it empty.
    static inline Event<bool, bool, const std::string&, const std::string&> OnLeaderBoardEvent;
    // The number is the result of a challenge, and 0 for the other kinds of social event.
    static inline Event<SnsEventType, int> OnSNSEvent;
    // From here to OnInvitedPlayerData the text is passed on unread, for failures as well as
    // successes.
    static inline Event<const std::string&> OnFirestoreUnlinked;
    static inline Event<const std::string&> OnFirestoreUnlinkedError;
    static inline Event<const std::string&> OnFirestoreLinkError;
    static inline Event<const std::string&> OnSignInSuccess;
    static inline Event<const std::string&> OnSignInFailed;
    static inline Event<const std::string&> OnReceiveIdCardVerifiedResult;
    static inline Event<const std::string&> SignInAppleSuccess;
    static inline Event<const std::string&> SignInAppleFailure;
    static inline Event<const std::string&> OnLoginAppleSuccess;
    static inline Event<const std::string&> OnLoginAppleFailed;
    static inline Event<const std::string&> OnGameCenterLoginSuccessEvent;
    static inline Event<const std::string&> OnInvitedPlayerData;

    // Cloud documents and functions ("name|JSON"), chat and saved games.
    static inline Event<const std::string&> OnFirestoreConnected;
    // The listener does not split "name|JSON". A subscriber should cut at the first separator
    // only, since the JSON may contain the same character.
    static inline Event<const std::string&> OnFirestoreConnectError;
    static inline Event<const std::string&> OnFirestoreReadData;
    static inline Event<const std::string&> OnFirestoreReadFail;
    static inline Event<const std::string&> OnFirestoreUpdateSuccess;
    static inline Event<const std::string&> OnFirestoreUpdateFail;
    static inline Event<const std::string&> OnFirestoreSetSuccess;
    static inline Event<const std::string&> OnFirestoreSetFail;
    static inline Event<const std::string&> OnFirestoreVorivSuccess;
    static inline Event<const std::string&> OnFirestoreVorivFail;
    static inline Event<const std::string&> OnFirestoreSnapshot;
    static inline Event<const std::string&> OnCloudFunctionResult;
    static inline Event<const std::string&> OnCloudFunctionFailed;
    static inline Event<const std::string&> OnChatMessage;
    static inline Event<const std::string&> OnChatMessageChanged;
    static inline Event<const std::string&> OnChatMessageRemoved;
    static inline Event<const std::string&> OnSavedGameRead;
    // Also raised when saving failed, then with the text "1", so a subscriber must look at the
    // text before it takes the save as done.
    static inline Event<const std::string&> OnSaveGameSuccess;

    // What is held, oldest first. A subscriber empties the last two queues itself.
    static inline std::deque<std::string> LastPaySuccessData;
    static inline std::deque<std::string> LastPayWithLoadSuccessData;
    static inline std::deque<std::string> OnPaymentSuccessWithPurchaseDelayQueue;
    // Filled only while OnInAppMessageDisplayed has no subscriber. Being static, it keeps its
    // messages even if the listener is replaced.
    static inline std::deque<std::string> inAppMessageDisplayed_DelayDisplay;
    // Holds one link, not a queue: a second link that arrives before anyone subscribes replaces
    // the first.
    std::string DeepLinkReceivedData;

    // The callbacks, named as the native side calls them. One that needs a number or a field it lacks throws.
    void onShareSuccess(const std::string& text) { OnShareSuccess.Raise(text); }
    // The method name is itself the key by which the native side is answered, so renaming one of
    // these methods breaks its callback unless the native side changes too.
    void onInAppMessageEvent(const std::string& text) { OnInAppMessageEvent.Raise(text); }
    void onGameMessage(const std::string& text) { OnGameMessage.Raise(text); }
    void onReceiveServerExtra(const std::string& text) { OnReceiveServerExtra.Raise(text); }
    void onReceiveNotificationData(const std::string& text) { OnReceiveNotificationData.Raise(text); }
    void onGetMoreGames(const std::string& text) { OnGetMoreGames.Raise(text); }
    void onLoadingPromotion(const std::string& text) { OnLoadingPromotion.Raise(text); }
    // Those without a body here interpret their text or choose between raising and storing. They
    // take the text even when they ignore it, because the signature decides which dispatch table
    // they can stand in.
    void onInitialized(const std::string& text);
    void onInAppMessageDisplayed(const std::string& text);
    void onDeepLinkReceived(const std::string& text);
    void onNetworkChanged(const std::string& text);
    void onServerResult(const std::string& text);
    void onCacheUrlResult(const std::string& text);
    // Callbacks without a parameter belong in the second dispatch table, which drops whatever text
    // was sent.
    void onRemoteConfigPrepared() { OnRemoteConfigPrepared.Raise(); }
    void onCrossPromotionDisplayed() { OnCrossPromotionDisplayed.Raise(); }
    void onPauseGameMusic() { OnPauseGameMusic.Raise(); }
    void onResumeGameMusic() { OnResumeGameMusic.Raise(); }

    void onConsumeSuccess(const std::string& text) { OnConsumeSuccess.Raise(text); }
    void onConsumeError(const std::string& text) { OnConsumeError.Raise(text); }
    void onPaymentData(const std::string& text) { OnPaymentData.Raise(text); }
    void onStoreLoaded(const std::string& text) { OnStoreLoaded.Raise(text); }
    // The callback and its event have different names here: the native side says
    // onReceiveBillPrices, subscribers use OnReceivePaymentsPrice.
    void onReceiveBillPrices(const std::string& text) { OnReceivePaymentsPrice.Raise(text); }
    void onPaymentSuccess(const std::string& text);
    void onPaymentSuccessWithPayload(const std::string& text);
    void onPaymentFail(const std::string& text);
    void onPaymentCanceled(const std::string& text);
    void onPaymentFailure(const std::string& text);
    void onPaymentSystemError(const std::string& text);
    void onPaymentSystemValid(const std::string& text);
    void onPaymentSuccessWithPurchase(const std::string& text);
    void onCheckSubscriptionResult(const std::string& text);
    void onRestoreFailure(const std::string& text);
    void onRestoreSuccess(const std::string& text);

    void onAdLoaded(const std::string& text) { OnAdLoaded.Raise(text); }
    void onOfferwallAdCredited(const std::string& text) { OnOfferwallAdCredited.Raise(text); }
    // The native text is "result|reward id|placement", with 0 as the result of a reward that was
    // earned.
    void onReceiveReward(const std::string& text);
    void onFullAdClosed(const std::string& text);
    void onFullAdClicked(const std::string& text);
    void onVideoAdClosed(const std::string& text);
    void onBannerAdClicked(const std::string& text);
    void onCrossAdClicked(const std::string& text);
    // This and onAdClicked receive "kind|placement", the reverse of the order that adLoaded and
    // the adDid callbacks receive.
    void onAdShow(const std::string& text);
    void onAdClicked(const std::string& text);
    // From here to adDidClick the placement comes first and a number second. That number is the
    // kind of ad, except in adReward, where it is the reward id.
    void adLoaded(const std::string& text);
    void adShowFailed(const std::string& text);
    void adDidShown(const std::string& text);
    void adDidClose(const std::string& text);
    void adReward(const std::string& text);
    void adDidClick(const std::string& text);
    // The capital letter is part of the native name; the lookup compares names exactly, so it
    // cannot be brought into line with the others.
    void OnResumeAd() { OnResumeAdEvent.Raise(); }

    void onFirestoreUnlinked(const std::string& text) { OnFirestoreUnlinked.Raise(text); }
    void onFirestoreUnlinkedError(const std::string& text) { OnFirestoreUnlinkedError.Raise(text); }
    void onFirestoreLinkError(const std::string& text) { OnFirestoreLinkError.Raise(text); }
    void onSignInSuccess(const std::string& text) { OnSignInSuccess.Raise(text); }
    void onSignInFailed(const std::string& text) { OnSignInFailed.Raise(text); }
    void onReceiveIdCardVerifiedResult(const std::string& text) { OnReceiveIdCardVerifiedResult.Raise(text); }
    // Differs from the event it raises only in the case of its first letter: the lower-case name
    // is the callback, the upper-case one the event.
    void signInAppleSuccess(const std::string& text) { SignInAppleSuccess.Raise(text); }
    void signInAppleFailure(const std::string& text) { SignInAppleFailure.Raise(text); }
    void onLoginAppleSuccess(const std::string& text) { OnLoginAppleSuccess.Raise(text); }
    void onLoginAppleFailed(const std::string& text) { OnLoginAppleFailed.Raise(text); }
    void onGameCenterLoginSuccess(const std::string& text) { OnGameCenterLoginSuccessEvent.Raise(text); }
    void onInvitedPlayerData(const std::string& text) { OnInvitedPlayerData.Raise(text); }
    void onGameCenterLoginFailure(const std::string& text);
    void onSilentLoginGoogle(const std::string& text);
    void onLoginGoogleSuccess(const std::string& text);
    void onLogoutGoogle(const std::string& text);
    void onUpdateLeaderBoard(const std::string& text);
    void onUpdateAchievement(const std::string& text);
    void onSubmitSuccess(const std::string& text);
    void onSubmitFailure(const std::string& text);
    void onLoadSuccess(const std::string& text);
    void onLoadFailure(const std::string& text);
    void onReceiveLoginResult(const std::string& text);
    void onReceiveInviteResult(const std::string& text);
    void onReceiveLikeResult(const std::string& text);
    void onReceiveChallengeResult(const std::string& text);
    void snsShareSuccess(const std::string& text);
    void snsShareFailure(const std::string& text);
    void snsShareCancel(const std::string& text);
    void snsLoginSuccess(const std::string& text);
    void snsLoginFailure(const std::string& text);
    // Takes no text, unlike onLoginGoogleSuccess, and therefore stands in the dispatch table for
    // callbacks without text.
    void onLoginGoogleFailure();

    void onFirestoreConnected(const std::string& text) { OnFirestoreConnected.Raise(text); }
    void onFirestoreConnectError(const std::string& text) { OnFirestoreConnectError.Raise(text); }
    void onFirestoreReadData(const std::string& text) { OnFirestoreReadData.Raise(text); }
    void onFirestoreReadFail(const std::string& text) { OnFirestoreReadFail.Raise(text); }
    void onFirestoreUpdateSuccess(const std::string& text) { OnFirestoreUpdateSuccess.Raise(text); }
    void onFirestoreUpdateFail(const std::string& text) { OnFirestoreUpdateFail.Raise(text); }
    void onFirestoreSetSuccess(const std::string& text) { OnFirestoreSetSuccess.Raise(text); }
    void onFirestoreSetFail(const std::string& text) { OnFirestoreSetFail.Raise(text); }
    void onFirestoreVorivSuccess(const std::string& text) { OnFirestoreVorivSuccess.Raise(text); }
    void onFirestoreVorivFail(const std::string& text) { OnFirestoreVorivFail.Raise(text); }
    void onFirestoreSnapshot(const std::string& text) { OnFirestoreSnapshot.Raise(text); }
    void onCloudFunctionResult(const std::string& text) { OnCloudFunctionResult.Raise(text); }
    void onCloudFunctionFailed(const std::string& text) { OnCloudFunctionFailed.Raise(text); }
    void onChatMessage(const std::string& text) { OnChatMessage.Raise(text); }
    void onChatMessageChanged(const std::string& text) { OnChatMessageChanged.Raise(text); }
    void onChatMessageRemoved(const std::string& text) { OnChatMessageRemoved.Raise(text); }
    void onSavedGameRead(const std::string& text) { OnSavedGameRead.Raise(text); }
    void onSaveGameSuccess(const std::string& text) { OnSaveGameSuccess.Raise(text); }
    // Reports the failure through OnSaveGameSuccess, as there is no separate event for it.
    void onSaveGameFailed(const std::string& text);

private:
    // Runs the callback at once without asking about the hold, so its callers have to check that
    // first.
    void Deliver(const std::string& callback, const std::string& text);
    // Empties m_held and delivers its content, oldest first. It is called only after the hold was
    // found to be over.
    void DeliverHeld();

    // Null until HoldWhile is called, which counts as not held. It is asked again for each
    // incoming callback and, while something is held, on each update.
    static inline bool (*s_holding)() = nullptr;
    // Pairs of callback name and text in order of arrival. They are copies, so they stay valid
    // after the native call has returned.
    std::vector<std::pair<std::string, std::string>> m_held;

    // The list lives inside a function so that it is built on first use. Receivers that register
    // from static initialisers in other source files can then not reach it before it exists.
    static std::vector<bool (*)(const std::string&)>& OtherReceivers() {
        static std::vector<bool (*)(const std::string&)> receivers;
        return receivers;
    }
    static inline Ref<ZentaSdkListener> _instance;
};
