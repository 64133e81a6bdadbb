/*
 * Runs a track of rows with a free and a gold reward each. ReadConfig fills the rows, and
 * LoadClaims fits the stored flags to them, so the configuration has to be read before the claims.
 * A failed read sets isHaveError, after which loading, the pip and the purchase do nothing.
 * SetClaimed and ClearClaims change memory only; SaveData is what writes the flags.
 */
#include "game/events/passes/ProgressPass.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"

namespace {

constexpr CampKeys::From kClaimsOldStore = CampKeys::From::KeyValueStore;

// A whole number, given as a number or as its text.
std::optional<int> IntOf(const Json& value) {
    if (value.IsInteger())
        return value.AsInt();
    if (value.IsString())
        return Parse::Int(value.AsString());
    return std::nullopt;
}

// "name,count".
std::optional<Shared<RewardItem>> RewardOf(const Json& value) {
    if (!value.IsString())
        return std::nullopt;
    const std::vector<std::string> parts = Text::Split(value.AsString(), ',');
    // "wood, 5" gives wood and 5, and parts after the second are ignored. A count that is no
    // number refuses the row, and with it the whole configuration.
    if (parts.size() < 2)
        return std::nullopt;
    const std::optional<int> count = Parse::Int(Text::Trim(parts[1]));
    if (!count)
        return std::nullopt;
    return MakeShared<RewardItem>(Text::Trim(parts[0]), *count);
}

std::string FlagsText(const std::vector<bool>& flags) {
    Json array = Json::Array();
    for (const bool flag : flags)
        array.Push(Json(flag));
    return array.Dump();
}

// A stored text that is not an array of booleans throws.
std::vector<bool> FlagsOf(const std::string& text) {
    // LoadClaims does not catch the error, so damaged claims reach its caller instead of passing
    // for unclaimed rewards.
    const Json array = Json::Parse(text);
    if (!array.IsArray())
        throw Error("A pass's claim flags are no array: " + text);
    std::vector<bool> flags;
    for (const Json& item : array.Items()) {
        if (!item.IsBool())
            throw Error("A pass's claim flag is no boolean: " + text);
        flags.push_back(item.AsBool());
    }
    return flags;
}

bool Flag(const std::vector<bool>& flags, int index) {
    // An index outside the flags reads as not claimed.
    return Lists::HasIndex(flags, index) && flags[size_t(index)];
}

} // namespace

void ProgressPass::ReadConfig() {
    const std::string text = ConfigText();
    if (text.empty()) {
        isHaveError = true;
        Log::Warning(m_names.missingWarning);
        return;
    }
    const std::optional<Json> root = Json::TryParse(text);
    // The chosen object may lie inside root, so root has to stay alive until ReadRows is done with
    // it.
    const Json* config = root && root->IsObject() ? ChooseConfig(*root) : nullptr;
    if (!config || !config->IsObject() || !ReadRows(*config)) {
        isHaveError = true;
        return;
    }
    // Set only after a complete read; ReloadGameAction relies on it to leave the claims alone
    // before there are rows to fit them to.
    m_configRead = true;
}

// The pass's values are taken with each row, so that a configuration without rows leaves them as they were.
bool ProgressPass::ReadRows(const Json& config) {
    for (const char* member : {"unlock", "payid", "text_1", "rewards"}) {
        if (!config.Has(member))
            return false;
    }
    const Json& rows = config["rewards"];
    if (!rows.IsArray())
        return false;
    // Rows collect here and replace the present ones only when every row was good, so a bad row
    // never leaves half a track.
    std::vector<Row> read;
    for (const Json& item : rows.Items()) {
        if (!item.IsObject())
            return false;
        const std::optional<int> threshold = IntOf(item[m_names.thresholdKey]);
        const auto freeGift = RewardOf(item["free"]);
        const auto goldGift = RewardOf(item["gold"]);
        if (!threshold || !freeGift || !goldGift)
            return false;
        read.push_back({*threshold, *freeGift, *goldGift});
        m_unlock = IntOf(config["unlock"]).value_or(m_unlock);
        Text_1 = config["text_1"].IsString() ? config["text_1"].AsString() : config["text_1"].Dump();
        const std::optional<int> payId = IntOf(config["payid"]);
        // An unreadable pay id gives 19 here but 0 in the price info below; PremiumPackDef turns a
        // value under 1 into 19 when it builds the product.
        PayID = payId.value_or(kFallbackPayID);
        packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo();
        packRemoteConfigPriceInfo.isPay = true;
        packRemoteConfigPriceInfo.payID = payId.value_or(0);
    }
    rewards = std::move(read);
    return true;
}

void ProgressPass::LoadGameFromSave() {
    if (!isHaveError)
        LoadClaims();
}

// Flags of another length than the rows, after the configuration changed, are padded with clear flags or cut.
void ProgressPass::LoadClaims() {
    isPay = CampKeys::GetBool(m_names.isPayKey, false, kClaimsOldStore);
    // An absent key leaves the flags in memory as they are, which is why ReloadGameAction clears
    // them first.
    if (CampKeys::HasKey(m_names.isFreeReceivedKey, kClaimsOldStore))
        isFreeReceived = FlagsOf(CampKeys::GetString(m_names.isFreeReceivedKey, "", kClaimsOldStore));
    if (CampKeys::HasKey(m_names.isGoldReceivedKey, kClaimsOldStore))
        isGoldReceived = FlagsOf(CampKeys::GetString(m_names.isGoldReceivedKey, "", kClaimsOldStore));
    isFreeReceived.resize(rewards.size(), false);
    isGoldReceived.resize(rewards.size(), false);
}

bool ProgressPass::SetClaimed(bool isFree, int index) {
    // A reference, so the mark lands in the member and not in a copy. The caller still has to call
    // SaveData.
    std::vector<bool>& flags = isFree ? isFreeReceived : isGoldReceived;
    if (!Lists::HasIndex(flags, index))
        return false;
    flags[size_t(index)] = true;
    return true;
}

void ProgressPass::ClearClaims() {
    isPay = false;
    isFreeReceived.assign(rewards.size(), false);
    isGoldReceived.assign(rewards.size(), false);
}

void ProgressPass::ReloadGameAction() {
    if (isHaveError || !m_configRead)
        return;
    // Without this, claims from before the reload would survive wherever the newly loaded state
    // has no key.
    ClearClaims();
    LoadGameFromSave();
}

// Saved with the whole set at the end of the frame, written behind play, so that a claim's frame waits for no disk.
void ProgressPass::SaveData() const {
    CampKeys::SetBool(m_names.isPayKey, isPay);
    CampKeys::SetString(m_names.isFreeReceivedKey, FlagsText(isFreeReceived));
    CampKeys::SetString(m_names.isGoldReceivedKey, FlagsText(isGoldReceived));
    SaveSet::Request(0);
}

bool ProgressPass::IsReached(int index) const {
    // The threshold itself counts as reached: progress 30 reaches a row at 30. The index is tested
    // first, so a row that does not exist is never reached.
    return Lists::HasIndex(rewards, index) && Progress() >= rewards[size_t(index)].threshold;
}

bool ProgressPass::IsFreeReceived(int index) const {
    return Flag(isFreeReceived, index);
}

bool ProgressPass::IsGoldReceived(int index) const {
    return Flag(isGoldReceived, index);
}

bool ProgressPass::HasWork(int index) const {
    // With the free reward claimed and the gold one not, a reached row has no work until the gold
    // pass is bought, and has work from then on.
    return IsReached(index) && (!IsFreeReceived(index) || (isPay && !IsGoldReceived(index)));
}

void ProgressPass::RefreshPip() {
    // Returning early leaves the pip as it was; it is not switched off.
    if (isHaveError || !IsUnlocked())
        return;
    bool work = false;
    for (int i = 0; i < RowCount() && !work; ++i)
        work = HasWork(i);
    SetPip(work);
}

bool ProgressPass::IsAllClaimed() const {
    // The gold flags count even without the gold pass, so a player who claimed only the free
    // rewards gets false. A track without rows gives true.
    return std::ranges::all_of(isFreeReceived, std::identity()) && std::ranges::all_of(isGoldReceived, std::identity());
}

void ProgressPass::OnPayGoldPass(const Shared<PremiumCurrencyPackDefinition>&) {
    if (isHaveError)
        return;
    // This has to come before RefreshPip, because HasWork looks at the gold rewards only when
    // isPay is set.
    isPay = true;
    RefreshPip();
    SaveData();
    Ref<PopupUIBase> panel;
    if (UIManager::Instance() && UIManager::Instance()->TryGetUI(m_names.panelKey, panel))
        panel->OnRefresh();
}

Shared<PremiumCurrencyPackDefinition> ProgressPass::PremiumPackDef() {
    const int payId = packRemoteConfigPriceInfo.payID;
    if (_premiumPackDef && _premiumPackDef->VantelID == ToText(payId))
        return _premiumPackDef;
    _premiumPackDef =
        MakeShared<PremiumCurrencyPackDefinition>(m_names.saveId, ToText(payId < 1 ? kFallbackPayID : payId), 0.0f);
    return _premiumPackDef;
}
