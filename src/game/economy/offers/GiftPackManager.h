/*
 * Keeps the one chosen pack, the purchase counts by pack key and the flags that together decide
 * whether the offer shows. The chosen key and the open flag are static, while the rest belongs to
 * the singleton.
 */
#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// The seasonal gift pack: a remote window, a store product, a purchase limit and its rewards.
class GiftPackManager : public SingletonClass<GiftPackManager> {
public:
    static constexpr const char* GiftPack_LimitDataStr = "giftpack_limit";
    static constexpr const char* GiftPack_PopupStr = "giftpack_popup";
    static constexpr const char* ValentinePanel = "Kivo/UIPanel_NewGiftPack_valentine";

    struct GiftPackItem {
        DateTime startTime;
        DateTime endTime;
        std::string titleText;
        int payID = 0;
        float cost = 0;
        int limit = 0;
        std::string discount;
        std::vector<GiftReward> giftItems;
    };

    void Info();
    void ReInfo();
    // Four things must hold: Info has run, it met no exception, it found a pack within window and
    // limit, and the level gate is not closed.
    bool isOpeningPack() const { return isInfoed && isInfoSuccess && isOpenPack && !isCloseByLevelData_7; }
    void CheckPopup() {}
    static bool IsGiftPack(const Shared<PremiumCurrencyPackDefinition>& premiumDef);
    bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>& premiumDef);
    // The product that the pack's panel sells.
    Shared<PremiumCurrencyPackDefinition> PackDefinition() const;
    void OpenPanel() const;

    // Remote configuration keys, tried in this order. The same strings are compared with SaveID in
    // IsGiftPack, and the first one selects ValentinePanel.
    static inline const std::vector<std::string> needInfoPackArray{"ValentineDay_pack"};
    static inline std::string now_packStr;
    static inline bool isOpenPack = false;

    std::string now_panelStr;
    bool isInfoed = false;
    bool isInfoSuccess = true;
    GiftPackItem giftPack;
    OrderedMap<std::string, int> limitDic;
    bool isCloseByLevelData_7 = false;
};
