/*
 * Turns the text of payment callbacks into typed events. A purchase success that arrives while its
 * event has no subscriber is kept as raw text in one of three queues. CompletedLoadPayData and
 * OnHandlePaymentPurchaseData later feed that text back through the handler that stored it, so
 * subscribers have to be attached before the replay. Failures, cancellations and restore or
 * subscription results are not kept.
 */
#include "game/sdk/listener/ZentaSdkListener.h"

#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/CallbackFields.h"

namespace {

// Fills the id argument when a callback brings no usable id.
constexpr int kNoBillingId = -1;

// An item that is held again, because there is still no subscriber, waits for the next replay.
void ReplayHeld(std::deque<std::string>& held, const Action<const std::string&>& callback) {
    // The count is taken once, because the callback may push the item back onto this same queue.
    // With A and B held and no subscriber, A goes to the back, then B, and the loop ends after two
    // turns with the order unchanged.
    for (size_t left = held.size(); left > 0 && !held.empty(); --left) {
        // The text leaves the queue before the callback runs, since the callback may change the
        // queue and a reference to its front would not survive that.
        const std::string text = std::move(held.front());
        held.pop_front();
        callback(text);
    }
}

} // namespace

void ZentaSdkListener::CompletedLoadPayData() {
    ReplayHeld(LastPaySuccessData, Bind(this, &ZentaSdkListener::onPaymentSuccess));
    ReplayHeld(LastPayWithLoadSuccessData, Bind(this, &ZentaSdkListener::onPaymentSuccessWithPayload));
}

void ZentaSdkListener::AddPaymentPurchaseData(const std::string& text) {
    OnPaymentSuccessWithPurchaseDelayQueue.push_back(text);
}

void ZentaSdkListener::OnHandlePaymentPurchaseData() {
    ReplayHeld(OnPaymentSuccessWithPurchaseDelayQueue,
               Bind(Instance(), &ZentaSdkListener::onPaymentSuccessWithPurchase));
}

void ZentaSdkListener::onPaymentSuccess(const std::string& text) {
    if (!OnPaymentEvent.IsEmpty())
        OnPaymentEvent.Raise(PaymentResult::Success, Parse::IntOrThrow(text));
    else if (!text.empty())
        LastPaySuccessData.push_back(text);
}

void ZentaSdkListener::onPaymentSuccessWithPayload(const std::string& text) {
    const CallbackFields fields(text);
    // The text is held unchecked. The format test below runs only on replay, and text with fewer
    // than two fields or a first field that is no integer is then dropped without an event.
    if (OnPaymentWithPayloadEvent.IsEmpty() && !text.empty())
        LastPayWithLoadSuccessData.push_back(text);
    else if (fields.Count() >= 2 && Parse::Int(fields.At(0)))
        OnPaymentWithPayloadEvent.Raise(PaymentResult::Success, fields.StrictInt(0), fields.At(1));
}

void ZentaSdkListener::onPaymentSuccessWithPurchase(const std::string& text) {
    // Empty text is held here too, unlike in the other two success handlers.
    if (OnPaymentSuccessWithPurchase.IsEmpty())
        AddPaymentPurchaseData(text);
    else
        OnPaymentSuccessWithPurchase.Raise(text);
}

void ZentaSdkListener::onPaymentFail(const std::string& text) {
    if (!OnPaymentEvent.IsEmpty())
        OnPaymentEvent.Raise(PaymentResult::Failed, Parse::IntOrThrow(text));
}

void ZentaSdkListener::onPaymentCanceled(const std::string& text) {
    if (!OnPaymentEvent.IsEmpty())
        OnPaymentEvent.Raise(PaymentResult::Cancel, Parse::IntOrThrow(text));
}

void ZentaSdkListener::onPaymentFailure(const std::string& text) {
    // One failure reaches both payment events, the second with an empty payload.
    onPaymentFail(text);
    if (!OnPaymentWithPayloadEvent.IsEmpty())
        OnPaymentWithPayloadEvent.Raise(PaymentResult::Failed, Parse::IntOrThrow(text), "");
}

void ZentaSdkListener::onPaymentSystemError(const std::string&) {
    if (OnPaymentEvent.IsEmpty())
        return;
    // Set before the event, so that subscribers already see the new state. Without a subscriber
    // the flag stays as it was.
    ZentaSdk::Instance()->SetPaymentSystemValid(false);
    OnPaymentEvent.Raise(PaymentResult::PaymentSystemError, kNoBillingId);
}

void ZentaSdkListener::onPaymentSystemValid(const std::string&) {
    if (!OnPaymentEvent.IsEmpty()) {
        ZentaSdk::Instance()->SetPaymentSystemValid(true);
        OnPaymentEvent.Raise(PaymentResult::PaymentSystemValid, kNoBillingId);
    }
    // Raised even when OnPaymentEvent has no subscriber and the flag was left alone.
    OnPaymentSystemValid.Raise(true);
}

void ZentaSdkListener::onCheckSubscriptionResult(const std::string& text) {
    if (OnCheckSubscriptionResult.IsEmpty())
        return;
    const CallbackFields fields(text, ',');
    // "12,500" raises (12, 500), while "12" alone has too few fields and raises (-1, 0).
    if (fields.Count() < 2)
        OnCheckSubscriptionResult.Raise(kNoBillingId, 0);
    else
        OnCheckSubscriptionResult.Raise(fields.StrictInt(0), Parse::Int64OrThrow(fields.At(1)));
}

void ZentaSdkListener::onRestoreFailure(const std::string&) {
    OnRestoreFailureEvent.Raise();
}

void ZentaSdkListener::onRestoreSuccess(const std::string& text) {
    if (!OnRestoreSuccessEvent.IsEmpty())
        OnRestoreSuccessEvent.Raise(Parse::IntOrThrow(text));
}
