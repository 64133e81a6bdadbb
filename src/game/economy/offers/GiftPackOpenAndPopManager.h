#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/SalesPackData.h"

// The open rules of the sales that the HUD offers with buttons of their own, and the day's merge count they use.
class GiftPackOpenAndPopManager : public SingletonClass<GiftPackOpenAndPopManager> {
public:
    static constexpr const char* GiftKey_sales_weekly = "weeklygift";
    static constexpr const char* GiftKey_sales_daily = "dailygift";
    static constexpr const char* GiftKey_sales_gems = "gemspack";
    static constexpr const char* GiftKey_sales_tumlindiscount = "tumlindiscountpack";

    static int TumlinPower();
    // Merges finished today, by the server's UTC day.
    static int VorivCount_today();
    static void SetVorivCount_today(int count);
    // Counts a finished merge.
    static void AddVorivCount();
    static bool IsSalesGiftOpen(const Shared<SalesPackData_Base>& data);
};
