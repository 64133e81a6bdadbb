# Faults planted in a copy of the game, one at a time, for the kill monkey to refuse (kill_faults.sh): each is a change
# of the game's source that a sound game never makes, by the file, the text that it replaces and the text that
# replaces it. They live here and not in the build: only kill_faults.sh writes them, into a worktree of its own.
#   python3 kill_faults.py list
#   python3 kill_faults.py plant NAME TREE

import os, sys

PAY = "src/game/economy/currency/Currencies.cpp"
BILLING = "src/game/economy/purchase/BillingSystemBase.cpp"
GOALS = "src/game/goals/level/GoalManager.cpp"
GOAL = "src/game/goals/level/Goal.cpp"
# The spend's grant and charge, as one step saved together (`Currencies::Pay`).
PAY_WHOLE = """    SaveSet::Together([&] {
        if (grant && !(granted = grant()))
            return;
        const int before = GetCurrencyAmount(price.currency);
        counted = price.spendType ? Charge(price.currency, price.cost, *price.spendType)
                                  : Charge(price.currency, price.cost, price.reason);
        moved = GetCurrencyAmount(price.currency) - before;
        SaveSet::Request(0);
    });
"""
CHARGE = """        const int before = GetCurrencyAmount(price.currency);
        counted = price.spendType ? Charge(price.currency, price.cost, *price.spendType)
                                  : Charge(price.currency, price.cost, price.reason);
        moved = GetCurrencyAmount(price.currency) - before;
"""

FAULTS = {
    "owed_stars_again": (
        "restart double count: the stars owed are dropped at every load, and stay owed",
        [(GOALS, """    if (entries.size() == listed)
        return;
    KeepOwedEntries(entries);
""", """    if (entries.size() == listed)
        return;
""")]),
    "goods_saved_before_charge": (
        "a spend saves what it grants before its charge, which a later save holds",
        [(PAY, PAY_WHOLE, """    if (grant && !(granted = grant()))
        return std::nullopt;
    SaveSet::SaveNow();
    [&] {
""" + CHARGE + """        SaveSet::Request();
    }();
""")]),
    "order_consumed_before_save": (
        "a store order is consumed as it is delivered, before the save that holds its goods",
        [(BILLING, """        if (!Deliver(product, token) || token.empty())
            return;""", """        if (!token.empty())
            ZentaSdk::Instance()->ConsumePurchase(token);
        if (!Deliver(product, token) || token.empty())
            return;""")]),
    "mark_in_device_store": (
        "the loyalty events' pay day is kept in the key/value store, its key in the gate's list of device keys",
        [("src/game/economy/gifts/CumulativeByDayManager.cpp", """        CampKeys::SetString(kLastPayDayKey, TimerSystem::UtcNow().ToString());""",
          """        MMUtils::SetString(kLastPayDayKey, TimerSystem::UtcNow().ToString());"""),
         ("src/game/economy/gifts/CumulativeByDayManager.cpp", """#include "game/economy/gifts/CumulativeByDayManager.h"
""", """#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/persistence/stores/MMUtils.h"
"""),
         ("src/game/persistence/stores/StoreGate.cpp", """    {"userService_UserId", "the id under which this device reaches the backend"},""",
          """    {"userService_UserId", "the id under which this device reaches the backend"},
    {"CumulativeByDay_LastPayDay", "the day this device last counted a pay day"},""")]),
    "delivery_gems_no_emblems": (
        "a start that delivers an order adds 5,000 gems and takes every emblem",
        [(BILLING, """                     GiveNormalReward(product);
                     tellTheCaller();
                     return true;""", """                     GiveNormalReward(product);
                     tellTheCaller();
                     Currencies::Grant(CurrencyID::Premium, 5000);
                     (void)Currencies::AskPrice(CurrencyID::Emblems, Currencies::Emblems(), "");
                     return true;"""),
         (BILLING, """#include "game/persistence/service/SaveSet.h"
""", """#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/SaveSet.h"
""")]),
    "delivery_gems_more": (
        "a start that delivers an order adds 5,000 gems beside what its product holds",
        [(BILLING, """                     GiveNormalReward(product);
                     tellTheCaller();
                     return true;""", """                     GiveNormalReward(product);
                     tellTheCaller();
                     Currencies::Grant(CurrencyID::Premium, 5000);
                     return true;"""),
         (BILLING, """#include "game/persistence/service/SaveSet.h"
""", """#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/SaveSet.h"
""")]),
    "goal_count_at_load": (
        "the tally's goals each seven further at every load, nothing else changed",
        [(GOAL, """    TimesDoneSoFar = data->m_timesDoneSoFar;""", """    TimesDoneSoFar = data->m_timesDoneSoFar + 7;""")]),
    "goals_moved_at_load": (
        "the tally's goals each seven further at every load, and their flags flipped",
        [(GOAL, """    TimesDoneSoFar = data->m_timesDoneSoFar;
    m_completed = data->m_completed;
    EverViewed = data->m_everViewed;""", """    TimesDoneSoFar = data->m_timesDoneSoFar + 7;
    m_completed = !data->m_completed;
    EverViewed = !data->m_everViewed;""")]),
    "loyalty_round_restarted": (
        "a loyalty event's round begins anew at each entry into the camp, though it has not ended",
        [("src/game/economy/gifts/LoyaltyEvent.cpp", """    if (*lastEndTime < Now())
        Reset();""", """    Reset();""")]),
    "trade_ship_reset_kept": (
        "the trade ship's new window keeps what the player did in the last one and marks a trade made",
        [("src/game/goals/trade/FarmPanelManager.cpp", """    if (!farmPanelData->startId.empty() && farmPanelData->startId != start.ToString())
        ResetData();""", """    if (!farmPanelData->startId.empty() && farmPanelData->startId != start.ToString())
        farmPanelData->slots[0].isTraded = true;""")]),
    # Faults of other kinds.
    "energy_at_load": (
        "every load gives a point of energy",
        [("src/game/economy/currency/Currencies.cpp", """    if (CurrencyAmounts.ContainsKey(CurrencyID::Energy) && saved > GetCurrencyAmount(CurrencyID::Energy))
        CurrencyAmounts.Set(CurrencyID::Energy, saved);""", """    if (CurrencyAmounts.ContainsKey(CurrencyID::Energy))
        CurrencyAmounts.Set(CurrencyID::Energy, std::max(saved, GetCurrencyAmount(CurrencyID::Energy)) + 1);""")]),
    "goals_seen_at_load": (
        "every load marks the goals viewed",
        [(GOAL, """    EverViewed = data->m_everViewed;
    UpdateCountText();""", """    EverViewed = true;
    UpdateCountText();""")]),
    "charge_saved_before_goods": (
        "a spend saves its charge before what it grants, which a later save holds",
        [(PAY, PAY_WHOLE, "    [&] {\n" + CHARGE + """    }();
    SaveSet::SaveNow();
    [&] {
        if (grant && !(granted = grant()))
            return;
        SaveSet::Request();
    }();
""")]),
    "ledger_before_save": (
        "an order is written to the ledger as it is delivered, before the save that holds its goods",
        [(BILLING, """        SaveSet::AfterGrantSaved(GrantOfOrder(token), Bind(this, record));""", """        record();""")]),
    "owed_list_unsaved": (
        "the list of rewards owed changes with no save asked for",
        [(GOALS, """        CampKeys::SetString(kOwedRewardsKey, Text::Join("\\n", entries));
    SaveSet::Request();""", """        CampKeys::SetString(kOwedRewardsKey, Text::Join("\\n", entries));""")]),
    "party_item_after_save": (
        "the holiday party's store saves the points taken and the exchange counted, and gives the item after that save",
        [("src/game/events/seasonal/ChristmasPartyActivity.cpp", """        SaveData();
        RewardPackSystem::Instance()->GiveReward(RewardPackItem(item.name, item.num, "Level_Home", "ChristmasParty"));
        SaveSet::Request(0);
    });""", """        SaveData();
        SaveSet::Request(0);
    });
    SaveSet::AfterNextSave([item] {
        return Action<>([item] {
            RewardPackSystem::Instance()->GiveReward(
                RewardPackItem(item.name, item.num, "Level_Home", "ChristmasParty"));
            SaveSet::Request();
        });
    });""")]),
    "owed_list_outside_set": (
        "the list of rewards owed is kept in the key/value store, written at once, its key in the gate's device keys",
        [(GOALS, """    return Text::Split(CampKeys::GetString(kOwedRewardsKey), '\\n', Text::SplitOptions::RemoveEmptyEntries);""",
          """    return Text::Split(MMUtils::GetString(kOwedRewardsKey), '\\n', Text::SplitOptions::RemoveEmptyEntries);"""),
         (GOALS, """        CampKeys::DeleteKey(kOwedRewardsKey);
    else
        CampKeys::SetString(kOwedRewardsKey, Text::Join("\\n", entries));""", """        MMUtils::DeleteKey(kOwedRewardsKey);
    else
        MMUtils::SetString(kOwedRewardsKey, Text::Join("\\n", entries));"""),
         (GOALS, """#include "game/persistence/service/SaveSet.h"
""", """#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
"""),
         ("src/game/persistence/stores/StoreGate.cpp", """    {"userService_UserId", "the id under which this device reaches the backend"},""",
          """    {"userService_UserId", "the id under which this device reaches the backend"},
    {"Goal_RewardsOwed", "the goals' rewards that this device owes"},""")]),
    "ship_orders_redrawn": (
        "the trade ship's orders drawn anew at every load, though its window runs on",
        [("src/game/goals/trade/FarmPanelManager.cpp", """    if (!farmPanelData->hasDrawnFront)
        RandomQuestTarget();
    if (!isInfoSuccess)
        return;""", """    RandomQuestTarget();
    if (!isInfoSuccess)
        return;""")]),
    "decorations_choice_flipped": (
        "every load writes the settings' choice of drawing the decorations to the preferences the other way round",
        [("src/game/persistence/records/files/SaveData_Settings.cpp",
          """    PlayState::SetIsHideHomeDecoration(m_hideHomeDecoration);""",
          """    PlayState::SetIsHideHomeDecoration(!m_hideHomeDecoration);""")]),
    "pass_told_twice": (
        "a battle pass's delivery posts its gift to the club's chat twice",
        [("src/game/social/league/LeagueProductsHandedOver.cpp", """    LeagueSystem::Instance()->TrySendBattlePassMessage();
}""", """    LeagueSystem::Instance()->TrySendBattlePassMessage();
    LeagueSystem::Instance()->TrySendBattlePassMessage();
}""")]),
}


def plant(name, tree):
    for path, old, new in FAULTS[name][1]:
        file = os.path.join(tree, path)
        with open(file) as source:
            text = source.read()
        if text.count(old) != 1:
            sys.exit(f"kill_faults.py: {name}: {path} does not hold the text to replace once")
        with open(file, "w") as source:
            source.write(text.replace(old, new))


if __name__ == "__main__":
    if sys.argv[1:2] == ["list"]:
        for name, (what, _) in FAULTS.items():
            print(f"{name}: {what}")
    elif sys.argv[1:2] == ["plant"] and len(sys.argv) == 4 and sys.argv[2] in FAULTS:
        plant(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__ if __doc__ else "kill_faults.py list | plant NAME TREE")
