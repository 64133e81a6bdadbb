/*
 * Sells the two last cards of the battle pass, runs the daily box and keeps the gift cards that
 * hand out a gold pass in their month. A card sale looks up the remote offer for its side and the
 * reward of monthlyIndex, then goes either to Billing or through a gem Spend, and LastCardBought
 * records the sale. The box gathers points from merges while BoxCollecting holds, and
 * GiveBoxReward pays it out and moves the next opening forward. Gift cards are queued with a mail
 * by AddToGiveBattlePassCard and used up by ToGiveBattlepassCard. All three parts store their
 * state in the activity and end in SaveData.
 */
#include "game/backend/config/RemoteConfig.h"
#include "game/core/logging/LogUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/mail/MailUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

using Offer = RemoteConfig::BattlePassLastPayOffer;

// The first offer for the side wins and later duplicates are ignored. An empty result makes
// BuyLastCard do nothing and LastCardPackDef return null.
std::optional<Offer> SideOffer(bool isGoldPass) {
    for (const Offer& offer : RemoteConfig::TryGetBattlePassLastPayOffer()) {
        if (offer.isGoldPass == isGoldPass)
            return offer;
    }
    return std::nullopt;
}

// Months count from 1 and the list from 0, so month 3 reads index 2. Month 0, a month past the end
// of the list and a null entry all give null.
Shared<RewardItem> MonthItem(const Offer& offer, int month) {
    if (month < 1 || month > int(offer.rewardItems.size()) || !offer.rewardItems[month - 1])
        return nullptr;
    const RewardLine& line = *offer.rewardItems[month - 1];
    return MakeShared<RewardItem>(line.prefabName, line.count, line.source);
}

// A null item is accepted and gives a product with no rewards. BuyLastCard rules that out
// beforehand, while LastCardPackDef passes on whatever MonthItem returned.
Shared<PremiumCurrencyPackDefinition> CardProduct(const Offer& offer, const Shared<RewardItem>& item) {
    std::vector<RewardPackItem> rewards;
    if (item)
        rewards.emplace_back(item->prefabName, item->num);
    return PremiumCurrencyPackDefinition::Create(offer.isGoldPass ? BattlePassActivity::BattlePassLastPay_Pay
                                                                  : BattlePassActivity::BattlePassLastPay_Normal,
                                                 offer.payID, std::move(rewards), 0, 0);
}

// The year counts too, so that a card for one January does not match the January after it.
bool SameMonth(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

} // namespace

// --- The last cards ---

void BattlePassActivity::BuyLastCard_Normal() {
    BuyLastCard(false);
}

void BattlePassActivity::BuyLastCard_Pay() {
    BuyLastCard(true);
}

void BattlePassActivity::BuyLastCard(bool isGoldPass) {
    const std::optional<Offer> offer = SideOffer(isGoldPass);
    if (!offer)
        return;
    // The reward is looked up before either way of paying, so a month without one ends here with
    // nothing charged.
    const Shared<RewardItem> item = MonthItem(*offer, monthlyIndex);
    if (!item)
        return;
    if (offer->payType == RemoteConfig::BattlePassLastPayType::Bill) {
        // Nothing is marked as bought on this path. The card's flag is set when
        // BuyLastCardNormalCB or BuyLastCardPayCB runs.
        if (!offer->payID.empty())
            Billing::TryMakePurchase(CardProduct(*offer, item));
        return;
    }
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, offer->gemsCost))
        return;
    // The grant holds item by reference, so it has to run before this method returns; a grant kept
    // for later would need its own copy.
    Spend{.cost = offer->gemsCost,
          .spendType = isGoldPass ? EnumEconSpendType::BATTLEPASS_CARD2 : EnumEconSpendType::BATTLEPASS_CARD1,
          .grant =
              [this, &item, isGoldPass] {
                  UIGlobal::GiveRewardInGarden_ByNameCount(item->prefabName, item->num, EnumEconEarnType::BATTLEPASS,
                                                           true);
                  // Recording the card inside the grant ties the flag to the reward: neither is
                  // applied unless the grant runs.
                  LastCardBought(isGoldPass);
                  return true;
              }}
        .Make();
}

void BattlePassActivity::BuyLastCardNormalCB() {
    LastCardBought(false);
}

void BattlePassActivity::BuyLastCardPayCB() {
    LastCardBought(true);
}

// The flag is set and saved before the news goes out, so listeners that redraw the track read the
// card as paid.
void BattlePassActivity::LastCardBought(bool isGoldPass) {
    (isGoldPass ? LastPayCardHasPaid_Pay : LastPayCardHasPaid_Normal) = true;
    SaveData();
    BattlePassSystem::OnTrackNews.Raise(BattlePassSystem::TrackNews::Data);
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::LastCardPackDef(bool isGoldPass) const {
    const std::optional<Offer> offer = SideOffer(isGoldPass);
    // Offers paid in gems have no store product, so they answer null here, as does a Bill offer
    // without a pay ID.
    if (!offer || offer->payType != RemoteConfig::BattlePassLastPayType::Bill || offer->payID.empty())
        return nullptr;
    return CardProduct(*offer, MonthItem(*offer, monthlyIndex));
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::GetLastCardPackDef_Normal() const {
    return LastCardPackDef(false);
}

Shared<PremiumCurrencyPackDefinition> BattlePassActivity::GetLastCardPackDef_Pay() const {
    return LastCardPackDef(true);
}

// --- The daily box ---

bool BattlePassActivity::BoxCollecting() const {
    // Despite its name, lastReceiveBoxPassTime holds the moment from which the next box may
    // collect: GiveBoxReward sets it ahead. At exactly that moment the box is still closed, since
    // the comparison is strict.
    return m_curentLevel >= BattlePassData::LEVEL_MAX && DateTimeOffset::UtcNow() > lastReceiveBoxPassTime &&
           HoldsPass();
}

// A five-merge raises Match5Plus just before the Match of the same merge, so it gives two points. The points ride
// with the save that the merge itself asks for.
void BattlePassActivity::CategoryBoxGoalAction(GameActionTypeID actionType, Ref<DrawnObject>) {
    // Merges made while the box is closed are dropped and not credited later.
    if (!BoxCollecting())
        return;
    if (actionType != GameActionTypeID::Match && actionType != GameActionTypeID::Match5Plus)
        return;
    ++NowBoxPoint;
}

// One save holds the box's reward and its opening.
void BattlePassActivity::GiveBoxReward() {
    SaveSet::Together([this] {
        // Just the first entry is paid, and with a count of 1 whatever its own number says. With
        // an empty list or a null entry nothing is given, yet the box still closes and its points
        // return to 0.
        const std::vector<Shared<RewardItem>> pays = GetRewardPays();
        if (!pays.empty() && pays.front())
            RewardPackSystem::Instance()->GiveReward(RewardPackItem(pays.front()->prefabName, 1), true, "", false);
        // The next box opens at the local midnight that begins the day after today's UTC date.
        const DateTime tomorrow = (DateTime::UtcNow() + TimeSpan::FromDays(1)).Date();
        lastReceiveBoxPassTime = DateTimeOffset(tomorrow, WallClock::ZoneOffset());
        NowBoxPoint = 0;
        SaveBoxData();
    });
}

// The box travels in the pass's record, which is part of the save set.
void BattlePassActivity::SaveBoxData() const {
    SaveData();
}

// Each key is read on its own and an absent one leaves its member as it was; so does a time that
// does not parse. SaveBoxData does not write these keys, because it goes through the pass's
// record.
void BattlePassActivity::LoadBoxData() {
    if (MMUtils::HasKey(BoxPointSaveID))
        NowBoxPoint = MMUtils::GetInt(BoxPointSaveID);
    if (MMUtils::HasKey(BoxTimeSaveID)) {
        if (const auto time = DateTimeOffset::TryParse(MMUtils::GetString(BoxTimeSaveID)))
            lastReceiveBoxPassTime = *time;
    }
}

// --- The gift card ---

namespace {

// The mail that tells the player a gold pass waits for its month. Its gift names the month, so that opening it leads
// back to the card already kept.
void SendGiftCardMail(DateTime now, DateTime utcTime) {
    auto mail = MakeShared<Mail_Reward>();
    mail->type = "battlepassgive";
    // The creation time in milliseconds serves as the mail's id, and record_time repeats it as
    // text.
    mail->id = now.ToUnixTimeMilliseconds();
    mail->record_time = std::to_string(mail->id);
    // The three days run from the card's own date and not from now, so a card dated the 1st of a
    // later month keeps its mail until the 4th of that month.
    mail->expired_time = std::to_string((utcTime + TimeSpan::FromDays(3)).ToUnixTimeMilliseconds());
    mail->is_read = false;
    mail->subtype = "Voriv Tumlins!";
    // The mail panel shows the title and the body as they are stored, so they travel in the player's language.
    mail->title = ScriptLocalization::Get("Script/Email_System_BPTitle");
    mail->content = ScriptLocalization::Get("Script/Email_System_BPContent");
    // The gift's number is the month and not an amount: a card for June carries 6.
    mail->gift = {GiftItem("battlepass", utcTime.Month())};
    mail->received = false;
    // SpecifyKind labels the value as UTC without shifting its clock time.
    mail->para1 = DateTime::SpecifyKind(utcTime, DateTimeKind::Utc).ToString("u");
    MailUtils::AutoAddUserEmails(mail);
}

} // namespace

void BattlePassActivity::AddToGiveBattlePassCard(DateTime utcTime) {
    const DateTime now = DateTime::UtcNow();
    // A moment already past is refused even when it lies in the current month.
    if (utcTime < now)
        return;
    // One card is kept per month. A second for the same month changes nothing and sends no second
    // mail.
    for (const DateTime& card : toGiveBattlepassCards) {
        if (SameMonth(card, utcTime))
            return;
    }
    SendGiftCardMail(now, utcTime);
    toGiveBattlepassCards.push_back(utcTime);
    SaveData();
}

void BattlePassActivity::ToGiveBattlepassCard() {
    try {
        const DateTime now = DateTime::UtcNow();
        // Without a card for this month the method leaves before the save, so calling it
        // repeatedly costs no writes.
        if (std::none_of(toGiveBattlepassCards.begin(), toGiveBattlepassCards.end(),
                         [&](const DateTime& card) { return SameMonth(card, now); }))
            return;
        // A player who already holds the gold pass gets no second one and no panel, but the
        // month's card is still used up below.
        if (!m_isPayGoldPass) {
            OnPayGoldPass();
            UIManager::Instance()->OpenUIPanel(BattlePassSystem::kPanelKey, UIShowLayer::Normal,
                                               ShowUIType::RefreshSame);
            OnGoldPassGivenByCard.Raise();
            ZoAnalyticsHelper::common_analysis("togive_bpcard");
        }
        // Walking backwards keeps the indices valid: erasing index 2 moves index 3 into its place,
        // and index 3 has already been checked.
        for (size_t i = toGiveBattlepassCards.size(); i-- > 0;) {
            if (SameMonth(toGiveBattlepassCards[i], now))
                toGiveBattlepassCards.erase(toGiveBattlepassCards.begin() + i);
        }
        SaveData();
    } catch (const std::exception& e) {
        // The failure goes no further than the log. If it came before the loop above, the cards
        // are still in the list and a later call tries them again.
        LogUtils::LogErrorToSDK("ToGiveBattlepassCard error!", e);
    }
}
