#pragma once

#include "game/economy/currency/Currencies.h"

class MatchObjectDefinition;
class ShopMenu_ItemDefinition;
class TimedShopMenu_ItemDefinition;

// One spend or claim, whatever sells it: what it costs, what it grants and marks, what it records and counts. `Make`
// does all of it in one step and asks for the save that holds all of it at the end of the frame, so that a start
// finds the charge, the goods and the marks together or none of them. The features differ only in the data below,
// as their rules give (the table in docs/economy.md).
struct Spend {
    // What a spend counts beside its charge.
    enum Counts : unsigned {
        kNothing = 0,
        // The daily goals' shopping action, once.
        kShoppingGoal = 1 << 0,
        // `OnSettled`: the holiday party counts the shopping.
        kSettled = 1 << 1,
        // With `kSettled`, the seven-day tasks and the treasure hunt's category goals count the object too.
        kShoppingTasks = 1 << 2,
    };
    // Raised as a spend that counts as settled is made, with the object and whether the tasks count it. What its
    // listeners add to their counts they note (`Currencies::NoteCounted`), so that the spend's refund takes it back.
    static inline Event<const Shared<MatchObjectDefinition>&, bool> OnSettled;

    CurrencyID currency = CurrencyID::Premium;
    // Nothing is charged for a cost below 1: a claim, or a card that is free now.
    int cost = 0;
    // How the charge is told to analytics: a spend type, or else the reason.
    std::optional<EnumEconSpendType> spendType;
    std::string reason;
    // The object bought: the source of the charge, the name in the purchase history, what the events count.
    Shared<MatchObjectDefinition> object;
    // Told to analytics as a purchase of the shop or the build menu (`Track::PurchasedStoreOrBuildItem`).
    bool tracked = false;
    // One more purchase of the object's name in the purchase history.
    bool history = false;
    // The catalog row whose limit the purchase counts, by its object's name; empty for none.
    std::string limitCounted;
    // The lasting rise of price that the purchase leaves, by tag; none below 1.
    std::string costRiseTag;
    int costRise = 0;
    // The timed shop's offer whose sales the purchase counts.
    const TimedShopMenu_ItemDefinition* timedOffer = nullptr;
    unsigned counts = kNothing;
    // Grants what was paid for and writes the feature's own marks, before the charge; false when it could grant
    // nothing, and then nothing is charged, marked or counted. A save that it asks for waits for the spend's end.
    std::function<bool()> grant;

    // The marks of a row of the shop's catalog: its limit and its lasting rise of price.
    Spend& Marking(const ShopMenu_ItemDefinition& row);
    // What `Make` did: whether the spend was made, and the receipt of its charge, which a refund gives back.
    struct Made {
        bool made = false;
        Currencies::Receipt charge;
        operator bool() const { return made; }
    };
    // Not made, with nothing done, when the balance does not cover the cost or nothing could be granted.
    Made Make() const;
};
