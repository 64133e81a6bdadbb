/*
 * Offers a store pack after a Tumlin merge, rewarding Tumlins one tier higher, and keeps that
 * offer open for an hour. A push has to pass the checks on place, tutorial, power, running offer,
 * daily allowance and cool-down; then the panel opens and the offer is written to the save.
 * Reopening rebuilds the pack from the stored name and merge size, so the pack itself is not
 * stored. A purchase clears the stored offer, while the allowance is restored separately by
 * RefreshLimitTimes.
 */
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackOffer.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"

namespace {

constexpr const char* kBookPanelKey = "Kivo/GeneralPackPanel";
// In ticks, because IsCD subtracts raw tick counts.
constexpr int64_t kBookCoolDownTicks = TimeSpan::TicksPerHour;
constexpr auto kBookStore = CampKeys::From::KeyValueStore;

// By the merged Tumlin's tier: the listed price and the store product of a merge of three and of five.
struct BookOffer {
    int level;
    float price3, price5;
    int payId3, payId5;
};
// Tiers without a row get no offer, so adding a tier here is what makes it sellable, provided its
// chain has a next tier.
constexpr BookOffer kOffers[] = {
    {1, 1.99f, 2.99f, 50, 51},
    {2, 3.99f, 4.99f, 52, 53},
    {3, 8.99f, 9.99f, 57, 58},
};

// Searches by item level and not by position, so gaps in the chain do no harm. The top tier has no
// successor and gives null, which means no offer.
Shared<MatchObjectDefinition> NextTier(const MatchObjectDefinition& def) {
    if (!def.ChainObj)
        return nullptr;
    const DiscoveryChain& chain = *def.ChainObj;
    for (int i = 0; i < chain.ChainSize; ++i)
        if (chain.Chain[i] && chain.Chain[i]->ItemLevel == def.ItemLevel + 1)
            return chain.Chain[i];
    return nullptr;
}

} // namespace

// --- Stored state ---

std::string TumlinsBookGiftPackSystem::Save_prefabName() {
    return CampKeys::GetString(PrefabNameKey, "", kBookStore);
}

void TumlinsBookGiftPackSystem::Save_prefabName(const std::string& name) {
    CampKeys::SetString(PrefabNameKey, name);
}

bool TumlinsBookGiftPackSystem::Save_isMatch5() {
    return CampKeys::GetBool(IsMatch5Key, false, kBookStore);
}

void TumlinsBookGiftPackSystem::Save_isMatch5(bool isMatch5) {
    CampKeys::SetBool(IsMatch5Key, isMatch5);
}

DateTimeOffset TumlinsBookGiftPackSystem::Save_EndTime() {
    // The HUD asks in every second: the stored text is parsed again only when it changes.
    static std::string parsedText;
    // Matches the empty starting text, so a save without an end time answers with the minimum and
    // nothing is parsed.
    static DateTimeOffset parsed = DateTimeOffset::MinValue();
    if (std::string text = CampKeys::GetString(EndTimeKey, "", kBookStore); text != parsedText) {
        // Text that cannot be read becomes the minimum date, which HasGift takes as an offer that
        // has ended. Parsing must come before the text is moved into the cache.
        parsed = DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
        parsedText = std::move(text);
    }
    return parsed;
}

void TumlinsBookGiftPackSystem::Save_EndTime(DateTimeOffset end) {
    CampKeys::SetString(EndTimeKey, end.ToString());
}

bool TumlinsBookGiftPackSystem::HasGift() const {
    // Both parts are needed: an end time still ahead by the server's clock, and a name from which
    // the pack can be rebuilt.
    return Save_EndTime().UtcDateTime() > TimeSystem::ServerUtcNow() && !Save_prefabName().empty();
}

bool TumlinsBookGiftPackSystem::CanShowPack() const {
    const auto tutor = UI_TutorManager::Instance();
    return PlayState::InAHomeArea() && !(tutor && tutor->IsTutoring()) &&
           UIGlobal::GetHomeTumlinsPower() >= ShowPackPowerLimit;
}

// --- The offer ---

Shared<PremiumCurrencyPackDefinition>
TumlinsBookGiftPackSystem::GetPackDefinition(bool isMatch5, const Shared<MatchObjectDefinition>& def) {
    if (!def || def->Type != MatchObjectDefinitionTypeID::Monster || !def->HasChain)
        return nullptr;
    const auto offer = std::ranges::find(kOffers, def->ItemLevel, &BookOffer::level);
    if (offer == std::end(kOffers))
        return nullptr;
    const Shared<MatchObjectDefinition> reward = NextTier(*def);
    if (!reward)
        return nullptr;
    // A merge of five gives three of the next tier, a merge of three gives two. For tier 1 merged
    // by five, that is three of tier 2 for 2.99 under product 51.
    const int payId = isMatch5 ? offer->payId5 : offer->payId3;
    return PremiumCurrencyPackDefinition::Create(TumlinsBookGiftPack, ToText(payId),
                                                 std::vector<GiftReward>{{reward->PrefabName, isMatch5 ? 3 : 2}}, 0,
                                                 isMatch5 ? offer->price5 : offer->price3);
}

void TumlinsBookGiftPackSystem::OpenPanel(const Shared<PremiumCurrencyPackDefinition>& pack) {
    const auto record = MakeShared<UIPanelDataBase>(kBookPanelKey, UIShowLayer::Popup);
    // The pack is captured by value, so the shared pointer keeps it alive until the panel starts
    // to show.
    record->ShowStartCallBack = [pack](Ref<Oxa::UI::UIBase> shown) {
        // Cleared first, so that showing the same pack again does not list its rewards twice.
        pack->RewardPackList.clear();
        for (const GiftReward& gift : pack->GiftRewards)
            pack->RewardPackList.emplace_back(gift.name, gift.num);
        // The save id stays the book's, so that the store's answer is delivered as a catalogue pack.
        GeneralPackOffer::Fill(shown, {.type = GeneralPackPanelType::GeneralPack_tumlinsBook,
                                       .title = ScriptLocalization::Get("Script/TumlinPack_Title"),
                                       .tip = ScriptLocalization::Get("Script/TumlinPack_Content"),
                                       .pack = pack});
    };
    UIManager::Instance()->ShowUI(record);
}

bool TumlinsBookGiftPackSystem::CheckCanPushTumlinsBookGiftPack(bool isMatch5, const std::string& prefabName) {
    if (prefabName.empty() || !CanShowPack() || HasGift())
        return false;
    Shared<MatchObjectDefinition> def;
    if (!MatchObjectDefinition::TryGetValue(prefabName, def) || def->IsEgg)
        return false;
    const auto pack = GetPackDefinition(isMatch5, def);
    if (!pack)
        return false;
    // Loaded before IsCD is called, as IsCD compares this value with the full allowance.
    LimitTimesValue = CampKeys::GetInt(LimitTimesKey, 0, kBookStore);
    if (LimitTimesValue < 1 || IsCD())
        return false;

    OpenPanel(pack);
    const DateTime now = TimeSystem::ServerUtcNow();
    // Midnight after the push, by the server's clock: a push at 23:50 has its allowance restored
    // from ten minutes later.
    endDateTime = now.AddDays(1).Date();
    --LimitTimesValue;
    Save_prefabName(prefabName);
    Save_isMatch5(isMatch5);
    // The offer runs on server time, while the cool-down start below is taken from
    // DateTime::UtcNow, the same clock IsCD reads.
    Save_EndTime(DateTimeOffset(now + TimeSpan::FromHours(1)));
    CampKeys::SetInt(LimitTimesKey, LimitTimesValue);
    CampKeys::SetLong(pushGiftPackCD, DateTime::UtcNow().Ticks());
    CampKeys::SetString(endDateTimeKey, endDateTime.ToString());
    return true;
}

// The first push of a push day is never held back: the cool-down counts only once the allowance has been used.
bool TumlinsBookGiftPackSystem::IsCD() {
    CDStartTime = CampKeys::GetLong(pushGiftPackCD, 0, kBookStore);
    // The hour is inclusive, so a push exactly one hour after the last is still held back.
    return DateTime::UtcNow().Ticks() - CDStartTime <= kBookCoolDownTicks && LimitTimesValue != kPushesADay;
}

void TumlinsBookGiftPackSystem::OpenCurPackPanel() {
    Shared<MatchObjectDefinition> def;
    if (!HasGift() || !MatchObjectDefinition::TryGetValue(Save_prefabName(), def))
        return;
    // Goes straight to the panel, so reopening uses up no push and does not extend the hour.
    if (const auto pack = GetPackDefinition(Save_isMatch5(), def))
        OpenPanel(pack);
}

void TumlinsBookGiftPackSystem::RefreshLimitTimes() {
    endDateTime =
        DateTime::TryParse(CampKeys::GetString(endDateTimeKey, "", kBookStore)).value_or(DateTime::MinValue());
    Ts = endDateTime - TimeSystem::ServerUtcNow();
    // The stored date is left as it is, so until the next push sets a new one, further calls
    // restore the same full allowance.
    if (Ts < TimeSpan()) {
        LimitTimesValue = kPushesADay;
        CampKeys::SetInt(LimitTimesKey, kPushesADay);
    }
}

void TumlinsBookGiftPackSystem::Debug() {
    LimitTimesValue = CampKeys::GetInt(LimitTimesKey, 0, kBookStore);
}

void TumlinsBookGiftPackSystem::BuyGiftPackLog(const Shared<PremiumCurrencyPackDefinition>& def) {
    ZoAnalyticsHelper::CustomSendEvent("book_voriv_pack",
                                       {{"label", def ? def->VantelID : ""}, {"value", def ? ToText(def->Cost) : ""}});
    // Either value alone would end the offer for HasGift. With both cleared, the next push depends
    // on the allowance and the cool-down, which a purchase does not reset.
    Save_prefabName("");
    Save_EndTime(DateTimeOffset::MinValue());
}
