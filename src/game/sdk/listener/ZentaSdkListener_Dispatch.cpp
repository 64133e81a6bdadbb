/*
 * Routes each native callback, given by name, to the listener method of that name. Receive is the
 * entry: while the game is held it stores the callback, otherwise it first delivers what is stored
 * and then the new one, so the order of arrival is kept. Update delivers the stored ones when no
 * further callback comes. Deliver looks the name up in two tables, one for methods that take the
 * text and one for those that do not, and logs an error for a name that neither the tables nor
 * another receiver knows.
 */
#include "game/sdk/listener/ZentaSdkListener.h"

// Makes the key from the method's own name, so the two cannot drift apart. A misspelt entry does
// not compile, but a method left out of the tables is noticed only when its callback arrives.
#define LISTENER_CALLBACK(name) {#name, &ZentaSdkListener::name}

void ZentaSdkListener::Receive(const std::string& callback, const std::string& text) {
    if (s_holding && s_holding()) {
        // Nothing is checked at this point; an unknown name or malformed text shows up only on
        // delivery.
        m_held.emplace_back(callback, text);
        return;
    }
    // The hold may have ended since the last Update. With A and B stored and C arriving now,
    // skipping this would deliver C before A and B.
    DeliverHeld();
    Deliver(callback, text);
}

void ZentaSdkListener::Update() {
    // The empty test comes first, so the hold test is not called on frames with nothing to
    // deliver.
    if (!m_held.empty() && !(s_holding && s_holding()))
        DeliverHeld();
}

void ZentaSdkListener::DeliverHeld() {
    // The list is swapped for an empty one before the loop. A subscriber may cause another Receive
    // during delivery, which would otherwise change the list being walked and deliver the same
    // entries twice. Each callback gets a guard of its own, because several of them throw on
    // malformed text and the ones behind should still be delivered.
    for (const auto& [callback, text] : std::exchange(m_held, {}))
        Log::Guard("a callback of the SDK held while the saves were read", [&] { Deliver(callback, text); });
}

void ZentaSdkListener::Deliver(const std::string& callback, const std::string& text) {
    // Built once, on the first delivery. A new callback that takes text needs its declaration in
    // the class and an entry here; the map's type rejects a method with a different signature.
    static const OrderedMap<std::string, void (ZentaSdkListener::*)(const std::string&)> withText = {
        LISTENER_CALLBACK(onShareSuccess),
        LISTENER_CALLBACK(onInAppMessageEvent),
        LISTENER_CALLBACK(onGameMessage),
        LISTENER_CALLBACK(onReceiveServerExtra),
        LISTENER_CALLBACK(onReceiveNotificationData),
        LISTENER_CALLBACK(onGetMoreGames),
        LISTENER_CALLBACK(onLoadingPromotion),
        LISTENER_CALLBACK(onInitialized),
        LISTENER_CALLBACK(onInAppMessageDisplayed),
        LISTENER_CALLBACK(onDeepLinkReceived),
        LISTENER_CALLBACK(onNetworkChanged),
        LISTENER_CALLBACK(onServerResult),
        LISTENER_CALLBACK(onCacheUrlResult),
        LISTENER_CALLBACK(onConsumeSuccess),
        LISTENER_CALLBACK(onConsumeError),
        LISTENER_CALLBACK(onPaymentData),
        LISTENER_CALLBACK(onStoreLoaded),
        LISTENER_CALLBACK(onReceiveBillPrices),
        LISTENER_CALLBACK(onPaymentSuccess),
        LISTENER_CALLBACK(onPaymentSuccessWithPayload),
        LISTENER_CALLBACK(onPaymentFail),
        LISTENER_CALLBACK(onPaymentCanceled),
        LISTENER_CALLBACK(onPaymentFailure),
        LISTENER_CALLBACK(onPaymentSystemError),
        LISTENER_CALLBACK(onPaymentSystemValid),
        LISTENER_CALLBACK(onPaymentSuccessWithPurchase),
        LISTENER_CALLBACK(onCheckSubscriptionResult),
        LISTENER_CALLBACK(onRestoreFailure),
        LISTENER_CALLBACK(onRestoreSuccess),
        LISTENER_CALLBACK(onAdLoaded),
        LISTENER_CALLBACK(onOfferwallAdCredited),
        LISTENER_CALLBACK(onReceiveReward),
        LISTENER_CALLBACK(onFullAdClosed),
        LISTENER_CALLBACK(onFullAdClicked),
        LISTENER_CALLBACK(onVideoAdClosed),
        LISTENER_CALLBACK(onBannerAdClicked),
        LISTENER_CALLBACK(onCrossAdClicked),
        LISTENER_CALLBACK(onAdShow),
        LISTENER_CALLBACK(onAdClicked),
        LISTENER_CALLBACK(adLoaded),
        LISTENER_CALLBACK(adShowFailed),
        LISTENER_CALLBACK(adDidShown),
        LISTENER_CALLBACK(adDidClose),
        LISTENER_CALLBACK(adReward),
        LISTENER_CALLBACK(adDidClick),
        LISTENER_CALLBACK(onFirestoreUnlinked),
        LISTENER_CALLBACK(onFirestoreUnlinkedError),
        LISTENER_CALLBACK(onFirestoreLinkError),
        LISTENER_CALLBACK(onSignInSuccess),
        LISTENER_CALLBACK(onSignInFailed),
        LISTENER_CALLBACK(onReceiveIdCardVerifiedResult),
        LISTENER_CALLBACK(signInAppleSuccess),
        LISTENER_CALLBACK(signInAppleFailure),
        LISTENER_CALLBACK(onLoginAppleSuccess),
        LISTENER_CALLBACK(onLoginAppleFailed),
        LISTENER_CALLBACK(onGameCenterLoginSuccess),
        LISTENER_CALLBACK(onInvitedPlayerData),
        LISTENER_CALLBACK(onGameCenterLoginFailure),
        LISTENER_CALLBACK(onSilentLoginGoogle),
        LISTENER_CALLBACK(onLoginGoogleSuccess),
        LISTENER_CALLBACK(onLogoutGoogle),
        LISTENER_CALLBACK(onUpdateLeaderBoard),
        LISTENER_CALLBACK(onUpdateAchievement),
        LISTENER_CALLBACK(onSubmitSuccess),
        LISTENER_CALLBACK(onSubmitFailure),
        LISTENER_CALLBACK(onLoadSuccess),
        LISTENER_CALLBACK(onLoadFailure),
        LISTENER_CALLBACK(onReceiveLoginResult),
        LISTENER_CALLBACK(onReceiveInviteResult),
        LISTENER_CALLBACK(onReceiveLikeResult),
        LISTENER_CALLBACK(onReceiveChallengeResult),
        LISTENER_CALLBACK(snsShareSuccess),
        LISTENER_CALLBACK(snsShareFailure),
        LISTENER_CALLBACK(snsShareCancel),
        LISTENER_CALLBACK(snsLoginSuccess),
        LISTENER_CALLBACK(snsLoginFailure),
        LISTENER_CALLBACK(onFirestoreConnected),
        LISTENER_CALLBACK(onFirestoreConnectError),
        LISTENER_CALLBACK(onFirestoreReadData),
        LISTENER_CALLBACK(onFirestoreReadFail),
        LISTENER_CALLBACK(onFirestoreUpdateSuccess),
        LISTENER_CALLBACK(onFirestoreUpdateFail),
        LISTENER_CALLBACK(onFirestoreSetSuccess),
        LISTENER_CALLBACK(onFirestoreSetFail),
        LISTENER_CALLBACK(onFirestoreVorivSuccess),
        LISTENER_CALLBACK(onFirestoreVorivFail),
        LISTENER_CALLBACK(onFirestoreSnapshot),
        LISTENER_CALLBACK(onCloudFunctionResult),
        LISTENER_CALLBACK(onCloudFunctionFailed),
        LISTENER_CALLBACK(onChatMessage),
        LISTENER_CALLBACK(onChatMessageChanged),
        LISTENER_CALLBACK(onChatMessageRemoved),
        LISTENER_CALLBACK(onSavedGameRead),
        LISTENER_CALLBACK(onSaveGameSuccess),
        LISTENER_CALLBACK(onSaveGameFailed),
    };
    // The same for methods without a parameter. They need a table of their own because a pointer
    // to such a method has another type.
    static const OrderedMap<std::string, void (ZentaSdkListener::*)()> withoutText = {
        LISTENER_CALLBACK(onRemoteConfigPrepared),
        LISTENER_CALLBACK(onCrossPromotionDisplayed),
        LISTENER_CALLBACK(onPauseGameMusic),
        LISTENER_CALLBACK(onResumeGameMusic),
        LISTENER_CALLBACK(OnResumeAd),
        LISTENER_CALLBACK(onLoginGoogleFailure),
    };

    // The text table is asked first, then the other one. Other receivers are only asked whether
    // they know the name, and the text is not handed to them from here; their answer just keeps a
    // name that they handle from being logged as unknown.
    if (const auto method = withText.Get(callback))
        (this->*method)(text);
    else if (const auto plainMethod = withoutText.Get(callback))
        (this->*plainMethod)();
    else if (!Lists::Any(OtherReceivers(), [&](const auto answers) { return answers(callback); }))
        Log::Error("The SDK listener has no callback named " + callback);
}

#undef LISTENER_CALLBACK
