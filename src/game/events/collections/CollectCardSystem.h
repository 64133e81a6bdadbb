#pragma once

#include "game/core/data/RewardPack.h"
#include "game/sdk/social/ActivityBases.h"

namespace Activity::CollectCard {

NAMED_ENUM(ItemType, none = 0, common = 1, pond = 2, jokey = 3)

// One row of the card table: a card, a joker or a pack.
struct CollectCardDefinition {
    std::string cardName;
    ItemType itemType = ItemType::none;
    int rarity = 0;
    bool isGold = false;
    int createCount = 0;
    std::string cardTag;
    std::string pondName;
    std::string key_Name;
    std::string groupName;
    std::string key_GroupName;
    bool isJokeyCard = false;
    bool isGoldJokeyCard = false;
};

// The common cards of one group, in table order.
struct CardGroupData {
    std::string groupName;
    std::string key_GroupName;
    std::vector<Shared<CollectCardDefinition>> cardList;
};

// A draw bucket: a card tag, or the name of another pond, with its weight.
struct RandomCardWithWidget {
    RandomCardWithWidget(std::string tag, int w) : cardTag(std::move(tag)), weight(w) {}

    std::string cardTag;
    int weight = 0;
};

// What a pack draws from: tags that every round tries first, then weighted tags.
struct PondDefinition {
    std::string pondName;
    std::vector<std::string> defaultCardTagList;
    std::vector<RandomCardWithWidget> randomCardTagList;
};

// A held joker and when it was received.
struct JokeyCardSaveData {
    std::string jokeyCardName;
    DateTimeOffset getCardTime;
};

// The seasonal card album: which season runs, the cards and packs of the tables, what the player owns and has claimed,
// and the jokers held. It knows nothing of the game: the host hands it the tables, the player's level value and the
// callbacks at its start. Every write, credit and claim is refused unless the state is Success.
// Its stars are a balance of the wallet's kind (docs/economy.md, One wallet): a card traded in grants them
// (`GrantScore`), the card shop spends them (`PayScore`), each saved, and their raw count is private.
class CollectCardSystem {
public:
    static constexpr const char* SaveKey_CollectCard = "SaveKey_CollectCard";
    static constexpr const char* kFinalRewardKey = "final";
    static constexpr const char* kJokerName = "Joker_Card";
    static constexpr const char* kGoldJokerName = "Joker_GoldenCard";
    static constexpr int kDrawRounds = 10;
    static constexpr int kNestedPicks = 10;
    static constexpr int kCycleCandidates = 100;

    static CollectCardSystem& Instance();

    // --- Start-up ---
    void InitSystem(int curLevel, const std::string& cardJson, const std::string& pondJson,
                    std::function<std::string(const std::string&)> getNameByKey,
                    std::function<std::string(const std::string&)> getSpriteNameWithAtlas,
                    Action<const RewardPackContainer&, bool> giveRewardsAction, Action<> refreshCardGroupView,
                    Action<> onChangeSeason, Action<const std::string&, Vec3> showTipWithPos, Action<> reInitSystem,
                    Action<const std::string&, Ref<SceneObject>> tipsAction);
    void InitLeagueCard(std::function<bool()> isInLeague, Action<const std::string&> requestCardAction,
                        Action<const std::string&> sendCardAction, std::function<bool()> isRequestInCD);

    // The groups of the running season, or every group when no season is named.
    OrderedMap<std::string, Shared<CardGroupData>> cur_cardGroupDic() const;
    OrderedMap<std::string, Shared<CollectCardDefinition>> GetCurSeasonCommonCardDic() const;
    std::string seasonBookName() const { return curSeason + "_Book"; }
    DateTimeOffset SeasonEndTime() const { return startTime.AddDays(lastDay); }
    bool IsRunning() const { return collectActivityState == ActivityModuleState::Success; }

    // --- Completion and claims ---
    void ClaimGroupReward(const std::string& groupName, const RewardPackContainer& rewardPackContainer);
    void ClaimFinalReward();
    bool IsGroupComplete(const std::string& groupName) const;
    // How many different cards of the group the player owns.
    int OwnedInGroup(const std::string& groupName) const;

    // --- New-card marks ---
    bool IsNewCard(const std::string& cardName) const { return Lists::Contains(newGetCardList, cardName); }
    bool IsOwnNewThisGroup(const std::string& groupName) const;
    void TrySetCardNotNew(const std::string& groupName);

    // --- Sending and asking (the host performs them) ---
    int HasSendCountToday();
    bool CanSend(const std::string& cardName);
    void SendCard(const std::string& cardName);
    bool CanRequest(const std::string& cardName) const;
    void AskForCard(const std::string& cardName);
    void SetLastSendCardTime(DateTimeOffset time) { lastSendCardTime = time; }
    void SetSendCardCountToday(int count) { sendCardCountToday = count; }

    // The time text of a number of seconds, in the two largest units that apply.
    std::string GetFormatTime(int64_t totalSecond) const;
    // The host's text of a key, or the key itself when the host has none for it.
    std::string NameOrKey(const std::string& key) const;
    void SetOnlyShowDontHaveCard(bool flag);
    int Score() const { return curScore; }
    // A grant of stars, saved; nothing for a count below 1.
    void GrantScore(int stars);
    // A spend of stars, saved: false, with nothing taken, for a cost below 1 or one that the stars do not cover.
    [[nodiscard]] bool PayScore(int cost);

    // --- Stored state and its cloud copy ---
    void SaveData();
    std::string GetSaveDataToFirestore() const;
    // Only a stored progress object (one that names its season) replaces the local text; it stops the model until the
    // next run, when the restored progress takes effect.
    void SetSaveDataFromFirestore(const std::string& dataStr);

    // --- Packs, cards and jokers ---
    // The drawn cards, added to the collection. Nothing is drawn while the collection is not running.
    std::vector<std::string> OpenCardPackage(const std::string& packageName);
    // The pond that a pack draws from in the running season; null when unknown.
    Shared<PondDefinition> PondOfPackage(const std::string& packageName) const;
    void AddCardByList(const std::vector<std::string>& cardNameList);
    void AddCardByNameAndCount(const std::string& cardName, int count);
    bool ReduceCard(const std::string& cardName, int count);
    bool IsJokeyCard(const std::string& cardName) const;
    bool IsGoldJokeyCard(const std::string& cardName) const;
    bool HasJokeyCard() const;
    bool CheckJokeyCardOutOfTime(const std::string& cardName) const;
    // When the oldest usable joker expires; the minimum date-time when none is usable.
    DateTimeOffset GetRecentJokeyCardLeftTime() const;
    void ExchangeJokeyToCard(bool isGoldJokey, const std::string& cardName);
    bool IsJokerUsable(const JokeyCardSaveData& joker) const;

    // The weighted pick of a tag; public for the draw's tests.
    static std::string GetRandomCardTagFromPond(const std::vector<RandomCardWithWidget>& widgetList);

    // --- Data ---
    Action<> refreshCollectCardPanel;
    ActivityModuleState collectActivityState = ActivityModuleState::None;
    OrderedMap<std::string, Shared<CollectCardDefinition>> totalCardDic;
    OrderedMap<std::string, Shared<CollectCardDefinition>> cardPackageDic;
    OrderedMap<std::string, Shared<CardGroupData>> cardGroupDic;
    OrderedMap<std::string, std::vector<std::string>> cardListByTag;
    OrderedMap<std::string, Shared<PondDefinition>> pondDic;
    DateTimeOffset curSeasonStartTime = DateTimeOffset::MinValue();
    OrderedMap<std::string, int> saveCardDic;
    DateTimeOffset lastSendCardTime = DateTimeOffset::MinValue();
    int sendCardCountToday = 0;
    std::vector<JokeyCardSaveData> JokeyCardList;
    bool IsOnlyShowDontHaveCard = true;
    OrderedMap<std::string, bool> hasClaimGroupRewards;
    bool hasClaimFinalReward = false;
    std::vector<std::string> newGetCardList;
    std::string curSeason;
    int startLevel = 15;
    DateTimeOffset startTime = DateTimeOffset::MinValue();
    int lastDay = 60;
    int jokeyCardLastTime = 86400;
    OrderedMap<std::string, RewardPackContainer> totalRewardDic;

    std::function<std::string(const std::string&)> GetNameByKey;
    std::function<std::string(const std::string&)> GetSpriteNameWithAtlas;
    Action<const RewardPackContainer&, bool> GiveRewardsAction;
    Action<> RefreshCardGroupView;
    Action<> OnChangeSeason;
    Action<const std::string&, Vec3> ShowTipWithPos;
    Action<const std::string&, Ref<SceneObject>> SetTipAction;
    Action<> ReInitSystem;
    bool hasInitSystem = false;

    std::function<bool()> IsInLeague;
    Action<const std::string&> RequestCardaction;
    Action<const std::string&> SendCardAction;
    std::function<bool()> IsRequestInCD;

    Action<> CheckCompleteGroupByOpenPackage;
    std::vector<std::string> needCheckCardList;
    std::vector<std::string> preShowList;
    Event<> newCardPointAction;

private:
    int curScore = 0;

    void SelectSeason();
    void ReadRewards();
    void ParseCardTable(const std::string& cardJson);
    void ParsePondTable(const std::string& pondJson);
    // False when the stored state belonged to another season and the start was handed to the host's restart.
    void LoadData();
    void CheckGroup(const std::string& groupName);
    void CheckCard(const std::string& cardName);
    void CheckTotal();
    void CreditCard(const std::string& cardName, int count);
    bool Refuse() const;
    std::vector<std::string> Draw(const Shared<CollectCardDefinition>& package, const PondDefinition& pond) const;
};

} // namespace Activity::CollectCard
