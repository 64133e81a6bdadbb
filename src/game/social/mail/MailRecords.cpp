/*
 * Converts mails and their gifts to and from JSON, judges expiry and whether a broadcast suits
 * this player, grants claimed gifts, and offers both mail documents as one list. Reading, claiming
 * and deleting go to the system or the user document by the mail's type. The gifts are granted in
 * ReceiveRewards, which belongs after the cloud's confirmation and not in the tap that starts the
 * claim. Answers and announcements then pass through the notifier, where the panel reference
 * decides the route: an open panel gets events, and without one the unread state is raised or the
 * user mails are requested again.
 */
#include "game/backend/ServerManager.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/Snap_Message.h"
#include "game/core/data/UExt.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PlayerUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/minigame/engine/Activity1System.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivMapConfig.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/mail/MailDocuments.h"
#include "game/social/mail/MailUtils.h"
#include "game/social/mail/QuestionnaireManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// Keeps null apart from text. A value that is neither goes through ToString, so a time sent as a
// bare number is still held as text, the form that MailTime takes.
std::optional<std::string> OptionalText(const Json& value) {
    if (value.IsNull())
        return std::nullopt;
    return value.IsString() ? value.AsString() : value.ToString();
}

// The way back from OptionalText: an absent field is written as null and not as "", so the
// difference survives a round trip.
Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// For fields with no absent state, such as title and para1, where null and "" mean the same.
std::string TextOf(const Json& value) {
    return OptionalText(value).value_or("");
}

DateTime MailTime(const std::string& text) {
    return UExt::ConvertUtcToDateTime(text);
}

// Gems are the one currency passed with aboveCap false; gold, stone and energy go through
// GrantPastCap. Icons are asked for with gems and gold only.
void GrantCurrency(CurrencyID currency, int num, bool aboveCap, bool fly) {
    if (aboveCap)
        Currencies::GrantPastCap(currency, num, EnumName(EnumEconEarnType::MAIL));
    else
        Currencies::Grant(currency, num, EnumEconEarnType::MAIL);
    // Flying icons wait for the board to run again and hold their bar until they land, so over the open mail box the
    // bar would keep the old count; there it counts up by itself.
    if (fly && !PlayState::IsSimulationPaused())
        EffectManager::CreateMainFaceFlyingEffect(currency);
}

// A pass that a mail gives, in the place of the holder's pass of that kind.
void GrantDailyPass(Shared<DailyPass_V2> DailyPassV2Manager::* slot, const char* product) {
    // The slot is a pointer to member, so one function fills whichever pass field the caller
    // names. The product is looked up before the slot is touched: an unknown one throws out of the
    // gift loop in ReceiveRewards and leaves the current pass in place.
    const auto definition = PremiumCurrencyPackDefinition::Find(product);
    if (!definition)
        throw Error(Concat("there is no product ", product, " for a mailed pass"));
    (*DailyPassV2Manager::Instance()).*slot = MakeShared<DailyPass_V2>(definition);
}

// The gifts that are no object and no mini-game item, by their exact names. False for any other name.
bool GrantNamedGift(const GiftItem& item, const std::string& para1) {
    // True means that the name is known, not that something was given. A "battlepass" without
    // para1 or outside its month, and "VorivTwoEnergy" while the event is not running, also return
    // true, so ReceiveRewards does not go on to try them as objects.
    const std::string& name = item.name;
    if (name == "Gems" || name == "gems") {
        GrantCurrency(CurrencyID::Premium, item.num, false, true);
    } else if (name == "Gold" || name == "gold") {
        GrantCurrency(CurrencyID::Emblems, item.num, true, true);
    } else if (name == "Stone" || name == "stone") {
        GrantCurrency(CurrencyID::Stone, item.num, true, false);
    } else if (name == "Energy" || name == "energy") {
        GrantCurrency(CurrencyID::Energy, item.num, true, false);
    } else if (name == "battlepass") {
        // The card of the month that the mail names, for the time that it carries.
        if (para1.empty())
            return true;
        // Here num is a month and not a count: with num 5 the card is given only if the time in
        // para1 falls in May.
        const DateTime time = ServerUtils::ToServerUTCTime(para1);
        if (time.Month() == item.num)
            BattlePassActivity::Instance()->AddToGiveBattlePassCard(time);
    } else if (name == "voriv2eventBP") {
        NewYearPassManager::Instance()->PaySuccess(nullptr);
    } else if (name == "VorivTwoEnergy") {
        if (VorivTwoActivity::Instance()->activityState == ActivityModuleState::Success)
            VorivTwoEnergy::Grant(item.num, "default");
    } else if (name == "monthly_card_4") {
        GrantDailyPass(&DailyPassV2Manager::dailyPass_v2_Normal, "dailypass4");
    } else if (name == "monthly_card_5") {
        GrantDailyPass(&DailyPassV2Manager::dailyPass_v2_Voriv, "dailypass5");
    } else if (name == "monthly_card_7") {
        GrantDailyPass(&DailyPassV2Manager::dailyPass_v2_NoAds_Monthly, "dailypass7");
    } else if (name == "lt_card_3") {
        GrantDailyPass(&DailyPassV2Manager::dailyPass_v2_NoAds, "dailypass5");
    } else if (name == "premium_land_4") {
        PremiumShopSystem::ClaimLand(4);
        ZoAnalyticsHelper::FirebaseTrackEvent("land4_unlocked", {{"type", "gm"}});
    } else if (name == "premium_land_5") {
        PremiumShopSystem::ClaimLand(5);
    } else {
        return false;
    }
    return true;
}

// A mini-game item goes into the garden's current level while its event runs.
bool GrantGardenItem(const GiftItem& item) {
    // False is kept for names that are no garden item, which the caller logs as unknown. A known
    // item returns true even while the event is not running, when nothing is added.
    if (!MiniGame::VorivTwo::VorivItemConfig::Find(item.name))
        return false;
    const auto garden = VorivTwoActivity::Instance();
    if (garden->activityState != ActivityModuleState::Success)
        return true;
    const std::string level =
        garden->activityPart1 && garden->activityPart1->MapCfg ? garden->activityPart1->MapCfg->levelName : "";
    garden->AddReward(level, {item.name, item.num, "mail"}, true, nullptr);
    return true;
}

} // namespace

// --- Gifts ---

RewardPackItem GiftItem::ToGiftPackItem() const {
    return RewardPackItem(name, num, target, "mail");
}

std::string GiftItem::GetPrefabName() const {
    return UIGlobal::GetGiftRewardShowPrefabName(name);
}

Json GiftItem::ToJson() const {
    return Json::Object({{"name", name}, {"num", num}, {"target", target}});
}

// A count that falls back to 0 still makes a gift here; ReceiveRewards passes over anything below
// 1.
GiftItem GiftItem::FromJson(const Json& json) {
    return GiftItem(TextOf(json["name"]), json["num"].AsInt(0), TextOf(json["target"]));
}

// --- Mails ---

DateTime Mail::CreateTime() const {
    // Without a record time this is a default DateTime, from which IsExpired counts its days and
    // by which GetEmails places the mail.
    return record_time && !record_time->empty() ? MailTime(*record_time) : DateTime();
}

bool Mail::IsExpired() const {
    // The text "0" is not empty, so it is parsed as the start of 1970 and the mail is expired at
    // once; that is how the deletion mark works. With no expiry, a mail recorded on 1 May at 12:00
    // UTC lasts until 4 May at 12:00, and counts as expired only after that instant.
    const DateTime end = expired_time && !expired_time->empty() ? MailTime(*expired_time)
                                                                : CreateTime() + TimeSpan::FromDays(kDefaultLifeDays);
    return DateTime::UtcNow() > end;
}

bool Mail_Reward::IsRetrybilling() const {
    return std::ranges::any_of(gift, [](const GiftItem& item) { return item.name == "retrybilling"; });
}

bool Mail_Reward::IsParaConform() const {
    if (!IsSystem())
        return false;
    // A condition needs both its kind in para1 and its value in para2. With either one empty the
    // broadcast is for everyone.
    if (para1.empty() || para2.empty())
        return true;
    if (para1 == "version") {
        const std::string version = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME);
        // Entries are compared whole: "1.2.0,1.3.0" admits version 1.3.0, while "1.3" would not
        // admit it.
        if (Text::Contains(para2, ","))
            return Lists::Contains(Text::Split(para2, ','), version);
        return para2 == version;
    }
    if (para1 == "event")
        return static_cast<bool>(ZoEventManager::GetEventNameSaveData(para2));
    // Any other para1 is no condition. Gifts use the field too, as the time of a battle pass card
    // or the payload of a purchase, and such mails must not be filtered out for it.
    return true;
}

void Mail_Reward::ReceiveRewards() {
    // Marked before anything is granted, so an exception caught below leaves the mail claimed and
    // its gifts cannot be granted a second time through IsReceive. A mail without gifts ends up
    // marked as well.
    is_read = received = true;
    if (gift.empty())
        return;
    try {
        // Objects are gathered here and given in one call after the loop, while the other kinds
        // are granted as they are met. Each name is tried as a named gift, then as an object, then
        // as a garden item, and the first match wins.
        std::vector<RewardPackItem> pack;
        for (const GiftItem& item : gift) {
            if (item.name.empty()) {
                Log::Error("gift name is null or empty");
                continue;
            }
            if (item.num < 1) {
                Log::Error("gift num is equal or less than zero");
                continue;
            }
            const std::string& name = item.name;
            // For this gift num is the pay ID of the product, as GetShowMailGift reads it too, and
            // not a count.
            if (name == "retrybilling") {
                // A re-delivered purchase with its payload ends the claim.
                if (para1.empty()) {
                    Billing::Instance()->GiveBilling_Mail(item.num);
                } else {
                    Billing::Instance()->GiveBillingWithPayload_Email(item.num, para1);
                    return;
                }
            } else if (GrantNamedGift(item, para1)) {
                continue;
            } else if (Shared<MatchObjectDefinition> definition; MatchObjectDefinition::TryGetValue(name, definition)) {
                pack.push_back(item.ToGiftPackItem());
                Toast::ShowTip(
                    Text::Replace(ScriptLocalization::Get("SceneUI/Receive_Reward"), "{0}", definition->Name()),
                    InfoTextColorID::Green, TextTypeID::Text);
            } else if (!GrantGardenItem(item)) {
                Log::Info("A mail gift of no known kind is left out: " + name);
            }
        }
        if (!pack.empty())
            RewardPackSystem::Instance()->GiveReward(pack, true, ShowUIType::AddFirst, "", false, {}, false);
        // Only system mails are reported, with their full gift list, including entries skipped
        // above for an empty name or a low count.
        if (IsSystem()) {
            Json gifts = Json::Array();
            for (const GiftItem& item : gift)
                gifts.Push(item.ToJson());
            ZoAnalyticsHelper::FirebaseTrackEvent("mailSystem_receive", {{"gift", gifts.Dump()}});
        }
    } catch (const std::exception& e) {
        Log::Error(Concat("Mail_Reward ReceiveRewards error!", e.what()));
    }
}

std::vector<GiftItem> Mail_Reward::GetShowMailGift() const {
    std::vector<GiftItem> shown;
    for (const GiftItem& item : gift) {
        if (item.name != "retrybilling") {
            shown.push_back(item);
            continue;
        }
        // A re-delivered purchase shows what the product holds.
        const int payId = Parse::Int(ToText(item.num)).value_or(0);
        auto product = PremiumCurrencyPackDefinition::GetPackByPayID(payId);
        if (!product) {
            // A product made at run time is known from its stored copy, and is registered again from it.
            product = PlayerUtils::GetPremiumCurrencyPackDefinitionPrefs(payId);
            if (product) {
                // One map leads from SaveID to the product and the other from VantelID to SaveID,
                // so both are filled together.
                PremiumCurrencyPackDefinition::DefinitionMap.Set(product->SaveID, product);
                PremiumCurrencyPackDefinition::DefinitionPayVantelIDs.Set(product->VantelID, product->SaveID);
            }
        }
        // A product that is still unknown is shown as the raw gift, so the mail does not seem to
        // hold less than it does.
        if (!product) {
            shown.push_back(item);
            continue;
        }
        // The contents take the place of the gift: a product of 100 gems and 5 energy adds two
        // entries, and "retrybilling" itself is not listed.
        for (const BundleItem& bundle : product->BundleItems)
            shown.emplace_back(bundle.BundleItemID, bundle.Amount, "");
    }
    return shown;
}

// The keys must stay in step with FromJson, or a mail written back to the cloud loses the field on
// its next read.
Json Mail_Reward::ToJson() const {
    Json gifts = Json::Array();
    for (const GiftItem& item : gift)
        gifts.Push(item.ToJson());
    return Json::Object({{"type", type},
                         {"id", id},
                         {"record_time", TextOrNull(record_time)},
                         {"expired_time", TextOrNull(expired_time)},
                         {"is_read", is_read},
                         {"subtype", TextOrNull(subtype)},
                         {"title", title},
                         {"content", content},
                         {"received", received},
                         {"gift", gifts},
                         {"link", TextOrNull(link)},
                         {"para1", para1},
                         {"para2", para2}});
}

Shared<Mail_Reward> Mail_Reward::FromJson(const Json& json) {
    if (!json.IsObject())
        throw Error("a mail is a JSON object");
    auto mail = MakeShared<Mail_Reward>();
    // Without a type the default stays, so IsSystem is false and the mail's actions go to the user
    // document.
    if (json.Has("type"))
        mail->type = TextOf(json["type"]);
    // The id may come as a number or as decimal text; text that does not parse gives 0.
    mail->id = json["id"].IsString() ? Parse::Int64(json["id"].AsString()).value_or(0) : json["id"].AsInt64(0);
    mail->record_time = OptionalText(json["record_time"]);
    mail->expired_time = OptionalText(json["expired_time"]);
    mail->is_read = json["is_read"].AsBool(false);
    mail->subtype = OptionalText(json["subtype"]);
    mail->title = TextOf(json["title"]);
    mail->content = TextOf(json["content"]);
    mail->received = json["received"].AsBool(false);
    // The gifts may come as an array or as text that holds one, and the text is parsed first.
    // ToJson writes the array form.
    const Json gifts = json["gift"].IsString() ? Json::Parse(json["gift"].AsString()) : json["gift"];
    for (const Json& item : gifts.Items())
        mail->gift.push_back(GiftItem::FromJson(item));
    mail->link = OptionalText(json["link"]);
    mail->para1 = TextOf(json["para1"]);
    mail->para2 = TextOf(json["para2"]);
    return mail;
}

// --- The list ---

std::vector<Shared<Mail_Reward>> MailUtils::GetEmails() {
    std::vector<Shared<Mail_Reward>> list = Mail_User::Instance()->GetMails();
    for (const auto& mail : Mail_System::Instance()->GetMails())
        list.push_back(mail);
    // The sort is stable, so mails of the same time keep the order built above, user mails before
    // system mails.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->CreateTime() > b->CreateTime(); });
    return list;
}

void MailUtils::SetRead(const Shared<Mail_Reward>& mail) {
    // While nothing can be sent the mail is left unmarked, so it does not look read here without
    // an update on its way to the cloud.
    if (!mail || mail->is_read || !ServerManager::IsCanSend())
        return;
    if (mail->IsSystem())
        Mail_System::Instance()->MailRead(mail);
    else
        Mail_User::Instance()->MailRead(mail);
}

bool MailUtils::SetReceived(const Shared<Mail_Reward>& mail) {
    // The received check keeps a mail already marked as claimed from sending a second claim.
    if (!mail || mail->received || !ServerManager::IsCanSend())
        return false;
    if (mail->IsSystem())
        Mail_System::Instance()->MailReceived(mail);
    else
        Mail_User::Instance()->MailReceived(mail);
    return false;
}

void MailUtils::Delete(const Shared<Mail_Reward>& mail) {
    if (!mail)
        return;
    if (mail->IsReceive()) {
        UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
                            ScriptLocalization::Get("Dialogs/Friend_Gift_Left_Popup_Desc"),
                            ScriptLocalization::Get("Dialogs/Friend_Gift_Left_Popup_Title"),
                            ScriptLocalization::Get("UI/Btn/OK"), true, [] {}),
                        ShowUIType::AddFirst);
        return;
    }
    if (mail->IsSystem())
        Mail_System::Instance()->MailDelete(mail);
    else
        Mail_User::Instance()->MailDelete(mail);
}

void MailUtils::RequestMailInfo() {
    // Creates the notifier if there is none yet, because its constructor registers the route for
    // mail announcements.
    E_mailSystem::Instance();
    Mail_User::Instance()->Request();
    Mail_System::Instance()->Request();
}

void MailUtils::AutoAddUserEmails(const Shared<Mail_Reward>& mail, Action<bool> stored) {
    Mail_User::Instance()->SendSelf(mail, std::move(stored));
}

// --- The notifier ---

E_mailSystem::E_mailSystem() {
    // The handler looks up the singleton when a message arrives and does not capture this. The
    // message text is the time of the new mail.
    Snap_Message::Route("mail_message", [](const std::string& text) {
        E_mailSystem::Instance()->ProgressSnapMessage(UExt::ConvertUtcToDateTime(text));
    });
}

// An open panel is told that the list is loaded, and the unread state is not raised. Otherwise it
// is raised even when false, so that the pip can be cleared.
void E_mailSystem::FinishLoadingEmailCB() {
    if (uIPanel_E_MailPanel)
        return OnMailsLoaded.Raise();
    const auto mails = MailUtils::GetEmails();
    const bool unread = std::ranges::any_of(mails, [](const auto& mail) { return !mail->is_read; });
    E_mailSystem::OnUnreadCounted.Raise(unread);
}

// With no panel open the event is dropped, as in DeleteMailCB, since both serve only the list on
// screen.
void E_mailSystem::ReceiveMainCB(const Shared<Mail_Reward>& mail) {
    if (uIPanel_E_MailPanel)
        OnMailReceived.Raise(mail);
}

void E_mailSystem::DeleteMailCB(const std::string& idText) {
    if (uIPanel_E_MailPanel)
        OnMailDeleted.Raise(idText);
}

// The mark moves only for a newer time, but the panel is told, or the user mails are requested,
// for a repeated announcement as well.
void E_mailSystem::ProgressSnapMessage(DateTime time) {
    if (IsFreshMail(time))
        SetShowMailTip(time);
    if (uIPanel_E_MailPanel)
        OnFreshMail.Raise();
    else
        Mail_User::Instance()->Request();
}

bool E_mailSystem::IsFreshMail(DateTime time) const {
    // A mark of 0 stands for none stored, so the first announcement is fresh. After that the time
    // must be strictly later: with a mark of 500 ticks, 500 is not fresh and 501 is.
    const int64_t mark = MMUtils::GetLong(kMailMarkKey, 0);
    return mark == 0 || mark < time.Ticks();
}

void E_mailSystem::SetShowMailTip(DateTime time) {
    // Stored in ticks, the unit that IsFreshMail compares; both must change together.
    MMUtils::SetLong(kMailMarkKey, time.Ticks());
}
