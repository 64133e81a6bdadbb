/*
 * Draws the cards of a season pack, credits them to the album and handles the jokers the player
 * holds. OpenCardPackage finds the pack's pond, draws from it and passes the result to
 * AddCardByList, which separates jokers from counted cards and saves once. Counts live in
 * saveCardDic, while jokers sit in JokeyCardList with the time each was received. An exchange
 * spends one joker and comes back through AddCardByNameAndCount, the path for a single card.
 */
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// The inner parentheses keep the assignment and its commas one macro argument, and the comma
// operator gives that argument the value true.
AT_START_UP((
    Component_OnTapBehavior::ShowSeasonPacks =
        [](const OrderedMap<std::string, int>& packs) {
            UIManager::Instance()->AddToWaitShowList(MakeShared<OpenCollectPackage>(packs));
        },
    true));

namespace Activity::CollectCard {

namespace {

constexpr const char* kSeasonPondPrefix = "Lootable_Season";

// One of the tag's cards that the pack has not drawn yet, with equal chance; empty when none is left.
std::string PickUndrawn(const std::vector<std::string>& tagCards, const std::vector<std::string>& drawn) {
    const std::vector<std::string> candidates =
        Lists::Where(tagCards, [&drawn](const std::string& name) { return !Lists::Contains(drawn, name); });
    // A used-up tag answers with an empty name, which Draw treats as a miss; there would be no
    // valid index to roll.
    if (candidates.empty())
        return "";
    return candidates[Random::Range(0, int(candidates.size()))];
}

} // namespace

std::string CollectCardSystem::GetRandomCardTagFromPond(const std::vector<RandomCardWithWidget>& widgetList) {
    if (widgetList.empty())
        return "";
    // A sole entry is returned whatever its weight, even zero.
    if (widgetList.size() == 1)
        return widgetList.front().cardTag;
    const int total = Lists::Sum(widgetList, [](const RandomCardWithWidget& entry) { return entry.weight; });
    if (total <= 0)
        return "";
    // The roll runs from 1 to the total, and the first entry whose running sum reaches it wins.
    // With weights 2, 3 and 5 a roll of 4 passes the first sum, 2, and stops at the second, 5.
    // Starting at 1 keeps an entry of weight 0 from winning.
    const int r = Random::Range(1, total + 1);
    int sum = 0;
    for (const RandomCardWithWidget& entry : widgetList) {
        sum += entry.weight;
        if (sum >= r)
            return entry.cardTag;
    }
    return "";
}

Shared<PondDefinition> CollectCardSystem::PondOfPackage(const std::string& packageName) const {
    const Shared<CollectCardDefinition>* package = cardPackageDic.Find(packageName);
    if (!package)
        return {};
    // The table names ponds without a season number, so the running one is inserted. With
    // curSeason "Season3", "Lootable_Season_Pack1" becomes "Lootable_Season3_Pack1".
    const std::string season = Text::Replace(curSeason, "Season", "");
    const std::string pondName =
        Text::Replace((*package)->pondName, kSeasonPondPrefix, std::string(kSeasonPondPrefix) + season);
    return pondDic.Get(pondName);
}

// Fills the pack round by round without repeating a card. Each default tag offers one card per
// round, in list order, and weighted picks then try to fill the rest. The round limit ends the
// draw when the tags run out of undrawn cards, so the result can be shorter than createCount.
std::vector<std::string> CollectCardSystem::Draw(const Shared<CollectCardDefinition>& package,
                                                 const PondDefinition& pond) const {
    const int createCount = package->createCount;
    std::vector<std::string> drawn;
    const auto full = [&] { return int(drawn.size()) >= createCount; };
    for (int round = 0; round < kDrawRounds && !full(); ++round) {
        for (const std::string& tag : pond.defaultCardTagList) {
            const std::vector<std::string>* cards = cardListByTag.Find(tag);
            if (!cards)
                continue;
            if (std::string card = PickUndrawn(*cards, drawn); !card.empty())
                drawn.push_back(std::move(card));
            if (full())
                break;
        }
        if (full())
            break;
        // A miss uses up an attempt and is made good only in a later round. For a pack of 5 with
        // two default tags that both deliver, need is 3; if one of the three attempts misses, the
        // next round starts with 4 cards.
        const int need = createCount - int(drawn.size());
        for (int attempt = 0; attempt < need && !full(); ++attempt) {
            std::string tag = GetRandomCardTagFromPond(pond.randomCardTagList);
            if (tag.empty())
                continue;
            // A tag that is no card tag may name another pond, whose weighted list is then rolled.
            // The limit stops ponds that refer to each other from looping forever.
            for (int nested = 0; nested < kNestedPicks && !cardListByTag.Contains(tag); ++nested) {
                const Shared<PondDefinition>* inner = pondDic.Find(tag);
                if (!inner)
                    break;
                tag = GetRandomCardTagFromPond((*inner)->randomCardTagList);
            }
            const std::vector<std::string>* cards = cardListByTag.Find(tag);
            if (!cards)
                continue;
            if (std::string card = PickUndrawn(*cards, drawn); !card.empty())
                drawn.push_back(std::move(card));
        }
    }
    // Matters for a negative createCount: at -1 the rounds are skipped, yet size 0 is above -1,
    // and the clamp keeps resize from receiving a huge unsigned number.
    if (int(drawn.size()) > createCount)
        drawn.resize(std::max(createCount, 0));
    return drawn;
}

std::vector<std::string> CollectCardSystem::OpenCardPackage(const std::string& packageName) {
    // Cards drawn while the collection is not running could not be credited; the caller pays the pack otherwise.
    if (!IsRunning())
        return {};
    const Shared<CollectCardDefinition>* package = cardPackageDic.Find(packageName);
    const Shared<PondDefinition> pond = PondOfPackage(packageName);
    if (!package || !pond)
        return {};
    std::vector<std::string> drawn = Draw(*package, *pond);
    AddCardByList(drawn);
    return drawn;
}

void CollectCardSystem::CreditCard(const std::string& cardName, int count) {
    // The key's absence marks a first copy. ReduceCard leaves the key in place at zero, so a card
    // won again after that is not marked as new.
    if (!saveCardDic.Contains(cardName)) {
        Lists::AddUnique(newGetCardList, cardName);
        saveCardDic.Set(cardName, 0);
    }
    saveCardDic[cardName] += count;
    // One event per copy: a count of 3 sends three.
    for (int i = 0; i < count; ++i)
        AnalyticsUtils::TrackEvent("collect_card", AnalyticsParams{{"label", cardName}});
}

void CollectCardSystem::AddCardByList(const std::vector<std::string>& cardNameList) {
    if (!IsRunning())
        return;
    needCheckCardList = cardNameList;
    // Completion checks wait in this callback instead of running here, unlike in
    // AddCardByNameAndCount. It reads needCheckCardList when invoked, so it covers the latest
    // list.
    CheckCompleteGroupByOpenPackage = [this] {
        for (const std::string& name : needCheckCardList)
            CheckCard(name);
    };
    for (const std::string& name : cardNameList) {
        if (!totalCardDic.Contains(name))
            continue;
        // Jokers are stored singly, not counted, because each expires by its own time.
        if (IsJokeyCard(name) || IsGoldJokeyCard(name))
            JokeyCardList.push_back({name, Oxa::TimerSystem::ServerUtcNow()});
        else
            CreditCard(name, 1);
    }
    SaveData();
}

void CollectCardSystem::AddCardByNameAndCount(const std::string& cardName, int count) {
    if (!IsRunning() || !totalCardDic.Contains(cardName))
        return;
    if (IsJokeyCard(cardName) || IsGoldJokeyCard(cardName)) {
        JokeyCardList.push_back({cardName, Oxa::TimerSystem::ServerUtcNow()});
    } else {
        CreditCard(cardName, std::max(count, 0));
        CheckCard(cardName);
    }
    SaveData();
}

bool CollectCardSystem::ReduceCard(const std::string& cardName, int count) {
    if (!IsRunning() || !saveCardDic.Contains(cardName) || saveCardDic.Get(cardName) < count)
        return false;
    saveCardDic[cardName] -= count;
    SaveData();
    if (refreshCollectCardPanel)
        refreshCollectCardPanel();
    return true;
}

bool CollectCardSystem::IsJokeyCard(const std::string& cardName) const {
    const Shared<CollectCardDefinition>* card = totalCardDic.Find(cardName);
    return card && (*card)->isJokeyCard;
}

bool CollectCardSystem::IsGoldJokeyCard(const std::string& cardName) const {
    const Shared<CollectCardDefinition>* card = totalCardDic.Find(cardName);
    return card && (*card)->isGoldJokeyCard;
}

bool CollectCardSystem::IsJokerUsable(const JokeyCardSaveData& joker) const {
    // The comparison is strict, so a joker stops being usable at the exact second its lifetime
    // ends. The default of 86400 seconds gives it 24 hours on the server's clock.
    return joker.getCardTime.AddSeconds(jokeyCardLastTime) > Oxa::TimerSystem::ServerUtcNow();
}

bool CollectCardSystem::HasJokeyCard() const {
    return Lists::Any(JokeyCardList, [this](const JokeyCardSaveData& joker) { return IsJokerUsable(joker); });
}

// True while at least one joker of this name can still be used; false for other cards and when all
// jokers of the name have expired.
bool CollectCardSystem::CheckJokeyCardOutOfTime(const std::string& cardName) const {
    if (!IsJokeyCard(cardName) && !IsGoldJokeyCard(cardName))
        return false;
    return Lists::Any(JokeyCardList, [&](const JokeyCardSaveData& joker) {
        return joker.jokeyCardName == cardName && IsJokerUsable(joker);
    });
}

DateTimeOffset CollectCardSystem::GetRecentJokeyCardLeftTime() const {
    std::optional<DateTimeOffset> earliest;
    for (const JokeyCardSaveData& joker : JokeyCardList) {
        // All jokers share one lifetime, so the earliest received is also the first to expire.
        // Expired ones are skipped, or they would hide the next real expiry.
        if (IsJokerUsable(joker) && (!earliest || joker.getCardTime < *earliest))
            earliest = joker.getCardTime;
    }
    return earliest ? earliest->AddSeconds(jokeyCardLastTime) : DateTimeOffset::MinValue();
}

void CollectCardSystem::ExchangeJokeyToCard(bool isGoldJokey, const std::string& cardName) {
    // The joker spent is the earliest one that is itself still usable, not merely one of a usable kind.
    int chosen = -1;
    for (int i = 0; i < int(JokeyCardList.size()); ++i) {
        const JokeyCardSaveData& joker = JokeyCardList[i];
        // A golden request takes golden jokers only, and an ordinary request never uses up a
        // golden one.
        if (IsGoldJokeyCard(joker.jokeyCardName) != isGoldJokey || !IsJokerUsable(joker))
            continue;
        if (chosen < 0 || joker.getCardTime < JokeyCardList[chosen].getCardTime)
            chosen = i;
    }
    if (chosen < 0)
        return;
    // Removed before the card is added, so the save made by AddCardByNameAndCount already lacks
    // the spent joker.
    JokeyCardList.erase(JokeyCardList.begin() + chosen);
    AddCardByNameAndCount(cardName, 1);
}

} // namespace Activity::CollectCard
