#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/world/definitions/CategoryID.h"

class MatchObjectDefinition;
class SaveData_PlayerData;
class SaveData_LimitVorivCard;

// The two time-limited cards that give access to auto sort ("organize") and auto merge. Their expiry times are kept in
// the key/value store and in a cloud document.
class LimitVorivCardManager : public SingletonClass<LimitVorivCardManager> {
public:
    static constexpr const char* SaveKey_OrganizeExpireTime = "LimitCard_OrganizeExpireTime";
    static constexpr const char* SaveKey_VorivExpireTime = "LimitCard_VorivExpireTime";

    // How long a card of this definition lasts: its strength in seconds, or half an hour without one.
    static TimeSpan DurationOf(const Shared<MatchObjectDefinition>& card);

    static bool activeOrganize();
    static bool activeVoriv();
    static TimeSpan LeftOrganizeTime();
    static TimeSpan LeftVorivTime();
    static void OnLimitOrganizeActive(const Shared<MatchObjectDefinition>& definition);
    static void OnLimitVorivActive(const Shared<MatchObjectDefinition>& definition);
    static void Save();
    static void Load();
    static void LoadFromRemote();
    // The cards are no part of the player data.
    static void OnSave(const Shared<SaveData_PlayerData>&) {}
    static void OnLoad(const Shared<SaveData_LimitVorivCard>& data);

    // In UTC ticks; 0 when never granted.
    static inline int64_t organizeExpireTime = 0;
    static inline int64_t vorivExpireTime = 0;

private:
    static void LoadOnFirstUse();
    static void Grant(const Shared<MatchObjectDefinition>& definition, CategoryID kind, int64_t& expireTime);

    static inline bool isInit = false;
};
