/*
 * Keeps the expiry times of two timed cards as UTC ticks and answers whether each still runs. The
 * first query loads the local key/value store and then asks the cloud document, whose values
 * replace the local ones. Granting a card extends its time and writes both times to both places.
 */
#include "game/world/tidying/LimitVorivCardManager.h"

#include "game/backend/documents/FirestoreKV.h"
#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/tidying/SaveData_LimitVorivCard.h"

namespace {

constexpr int kDefaultCardSeconds = 1800;

int64_t ServerTicks() {
    return TimerSystem::ServerUtcNow().UtcDateTime().Ticks();
}

// A key missing from the document leaves the local time alone. The number may arrive as a string
// or as a number, and a value taken is also stored locally so that the next Load finds it.
void TakeCloudTime(const Json& values, const std::string& key, int64_t& expireTime) {
    if (!values.Has(key))
        return;
    expireTime = Parse::Int64OrThrow(values[key].IsString() ? values[key].AsString() : values[key].ToString());
    CampKeys::SetLong(key, expireTime);
}

} // namespace

TimeSpan LimitVorivCardManager::DurationOf(const Shared<MatchObjectDefinition>& card) {
    // Fractions round up to whole seconds: a strength of 90.5 lasts 91 seconds, and 0 lasts 1800.
    return TimeSpan::FromSeconds(card->Strength == 0 ? kDefaultCardSeconds : std::ceil(card->Strength));
}

bool LimitVorivCardManager::activeOrganize() {
    LoadOnFirstUse();
    return organizeExpireTime >= ServerTicks();
}

bool LimitVorivCardManager::activeVoriv() {
    LoadOnFirstUse();
    return vorivExpireTime >= ServerTicks();
}

// Does not load anything itself, so ask activeOrganize first. The result is negative once the card
// has run out.
TimeSpan LimitVorivCardManager::LeftOrganizeTime() {
    return TimeSpan::FromTicks(organizeExpireTime - ServerTicks());
}

TimeSpan LimitVorivCardManager::LeftVorivTime() {
    return TimeSpan::FromTicks(vorivExpireTime - ServerTicks());
}

void LimitVorivCardManager::OnLimitOrganizeActive(const Shared<MatchObjectDefinition>& definition) {
    Grant(definition, CategoryID::LimitCard_Organize, organizeExpireTime);
}

void LimitVorivCardManager::OnLimitVorivActive(const Shared<MatchObjectDefinition>& definition) {
    Grant(definition, CategoryID::LimitCard_Voriv, vorivExpireTime);
}

void LimitVorivCardManager::Grant(const Shared<MatchObjectDefinition>& definition, CategoryID kind,
                                  int64_t& expireTime) {
    // Saving writes both times, so both must be known.
    if (!isInit)
        Load();
    for (const CategoryID category : definition->Categories) {
        if (category != kind)
            continue;
        // Time left is kept: with 600 seconds remaining, a card of 1800 runs for 2400 from now. An
        // expired or never granted card counts from the present instead, as its old time lies in
        // the past.
        expireTime = std::max(expireTime, ServerTicks()) + DurationOf(definition).Ticks();
        Save();
        SaveSet::Request(0);
    }
}

void LimitVorivCardManager::Save() {
    CampKeys::SetLong(SaveKey_OrganizeExpireTime, organizeExpireTime);
    CampKeys::SetLong(SaveKey_VorivExpireTime, vorivExpireTime);
    Json values = Json::Object();
    values.Set(SaveKey_OrganizeExpireTime, organizeExpireTime);
    values.Set(SaveKey_VorivExpireTime, vorivExpireTime);
    FirestoreKV_LimitCard::Instance()->SetKeyValue(values);
}

void LimitVorivCardManager::LoadOnFirstUse() {
    // The flag is raised before loading, so later queries skip both loads, even if the cloud gave
    // nothing.
    if (std::exchange(isInit, true))
        return;
    Load();
    LoadFromRemote();
}

void LimitVorivCardManager::Load() {
    // A time never stored reads as 0, which lies far in the past and so counts as inactive.
    organizeExpireTime = CampKeys::GetLong(SaveKey_OrganizeExpireTime, 0, CampKeys::From::KeyValueStore);
    vorivExpireTime = CampKeys::GetLong(SaveKey_VorivExpireTime, 0, CampKeys::From::KeyValueStore);
}

void LimitVorivCardManager::LoadFromRemote() {
    // A failure thrown here is logged and goes no further, leaving the query to answer from the
    // times already held.
    try {
        FirestoreKV_LimitCard::Instance()->GetAllKeyValue([](const Json& values) {
            TakeCloudTime(values, SaveKey_OrganizeExpireTime, organizeExpireTime);
            TakeCloudTime(values, SaveKey_VorivExpireTime, vorivExpireTime);
        });
    } catch (const std::exception& e) {
        Log::Error(Concat("limit card LoadFromRemote error!", e.what()));
    }
}

// Replaces the times in memory only; nothing is written to the store or the cloud until the next
// Save.
void LimitVorivCardManager::OnLoad(const Shared<SaveData_LimitVorivCard>& data) {
    organizeExpireTime = data->organizeExpireTime;
    vorivExpireTime = data->vorivExpireTime;
}
