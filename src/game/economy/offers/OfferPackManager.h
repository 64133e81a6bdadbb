#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"
#include "game/persistence/records/SaveRecord.h"

class PremiumCurrencyPackDefinition;

// One slot of the progressive offer: sold up to `limit` times, then the offer moves on to the next slot.
struct OfferProgressivePackSlot {
    std::string titleText;
    std::string SaveID;
    int payID = 0;
    float cost = 0;
    int limit = 0;
    std::string discount;
    std::vector<GiftReward> giftItems;
};

// One entry of "offers_progressive_pack": its slots in the order of the configuration.
struct OfferProgressivePackDefinition {
    std::string theme;
    std::string startTime;
    std::string endTime;
    std::string packName;
    OrderedMap<std::string, Shared<OfferProgressivePackSlot>> offersDic;
    DateTime endDate;
};

// A row of an offer table. No table is loaded into it; the loaders read the progressive offer.
struct OfferPackDefinition {
    static constexpr const char* RemoteKey = "offers_progressive_pack";

    static void LoadOfferConfig();
    static void LoadProgressivePack();
    // Reads the configuration's text into the shared definitions; entries before a failure stay.
    static void LoadProgressivePack(const std::string& text);
    static void SetEventOfferPack();

    std::map<std::string, std::string> GetConditions() const;

    std::string Uid, VantelId, Field, GooglePlayID, SaleDef_Type, SaleDef_Value, Show_Value;
    int Limit = 0;
    int Duration = 0;
    float Cost = 0;
    bool isGems = false;
    std::vector<GiftReward> Rewards;
    std::string Conditions_Name_1, Conditions_Target_1, Conditions_Name_2, Conditions_Target_2, Conditions_Name_3,
        Conditions_Target_3;
    // Kept for the HUD's event offer, which nothing opens.
    std::string theme;
    DateTime endDate;
};

// The progressive offer's counts and its current slot, and the products whose save id starts with "offerpack_".
class OfferPackManager : public SingletonClass<OfferPackManager>, public IMMKVByteStream {
public:
    static constexpr const char* MMKV_STREAM_KEYNAME = "offer_pack";
    static constexpr const char* PackDefinitionPreview = "offerpack_";
    static constexpr const char* Offer_LimitDataStr = "offer_limit";
    static constexpr const char* offerPackSaveKey_date = "offer_pack_latedate";
    static constexpr const char* Offer_eventPopupStr = "offer_event_popup";
    // The themes an offer entry names.
    static constexpr const char* xmasStr = "xmas";
    static constexpr const char* newYearStr = "NewYears";
    static constexpr const char* defaultStr = "default";

    struct OfferPackCollection {
        std::string id;
        int times = 0;
        TimeStamp endTime;
        Shared<OfferProgressivePackSlot> ProgressiveDef;
    };

    void LoadStream(const std::string& key);
    void WriteStream(ZoBinaryWriter& writer) override;
    void ReadStream(ZoBinaryReader& reader) override;

    void LoadLimitData();
    void SaveLimitData() const;
    // The slot on sale now; none while there is none, and once right after a slot has sold out.
    Shared<OfferPackCollection> GetCurentOfferPack();
    void PaySuccessProgressive(const std::string& offerId);
    static bool IsOfferPack(const Shared<PremiumCurrencyPackDefinition>& premiumDef);
    bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>& premiumDef);
    void CheckOffer() {}
    // Each frame: the record is read at the first, and in a loaded level the offers are checked once a minute.
    void Tick(float deltaTime);
    // True at the first call of each UTC day.
    bool CheckPopup() const;

    static inline Shared<OfferProgressivePackDefinition> offerProgressivePackDefinition;
    static inline Shared<OfferProgressivePackDefinition> offerEventPackDefinition;
    static inline int Format = 1;
    static inline OrderedMap<std::string, int> offerLimitDic;
    static inline bool isOpenEventOffer = false;
    static inline Shared<OfferProgressivePackSlot> offerEventPack;
    static inline Shared<OfferProgressivePackSlot> offerProgressivePack;

    std::vector<Shared<OfferPackCollection>> collections;
    Shared<OfferPackCollection> curentOffer;
    Timer autoCheckTimer{60};
    bool started = false;

private:
    bool CountPurchase(const std::string& id);
};
