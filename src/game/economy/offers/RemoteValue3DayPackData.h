#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/SaveRecord.h"

class PremiumCurrencyPackDefinition;

// What remotely configured packs that are bought once share: a sale window, the store product, whether it was bought
// in this window, and a compact record.
class RemoteBasePackData : public IMMKVByteStream {
public:
    // Records the purchase when it comes before the window's end.
    virtual bool OnPaySuccess();
    void ReadStream(ZoBinaryReader& reader) override;
    void WriteStream(ZoBinaryWriter& writer) override;
    bool IsPayInDate() const { return IsPay; }

    uint8_t Format = 1;
    TimeStamp StartDate = TimeStamp::TimeZero();
    TimeStamp EndDate = TimeStamp::TimeZero();
    int PayID = 0;
    std::string Price;
    TimeStamp PayDate = TimeStamp::TimeZero();
    bool IsPay = false;

protected:
    // The timer service's UTC: the device's clock corrected by the server's.
    static TimeStamp CorrectedNow();
};

// The pack that pays on three days: day 1 at once, day 2 a day after the purchase, day 3 two days after it.
class RemoteValue3DayPackData : public RemoteBasePackData {
public:
    static constexpr const char* SuperThreeDayPackName = "Value3DayPack2";
    static constexpr const char* MMKV_STREAM_KEYNAME = "super_3day_pack";
    static constexpr const char* PanelKey = "Kivo/UIPanel_SuperThreeDayPack";
    // Raised as a day of the pack has been paid, when the pack's panel on top shows what is bought anew.
    static inline Event<> OnPaid;
    static constexpr int Pay_End_Interval = 259200;

    RemoteValue3DayPackData() { Format = 3; }

    void InitPack();
    bool IsShowTime() const;
    DateTime GetShowEndTime() const;
    bool IsUpdateTime() const;
    bool IsCanReceive() const;
    bool IsCanReceive1() const;
    bool IsCanReceive2() const;
    bool IsCanReceive3() const;
    bool TryReceive1();
    bool TryReceive2();
    bool TryReceive3();
    void UpdateRemoteConfig();
    // Reads the configuration's text, as "Value3DayPack2" holds it.
    void UpdateRemoteConfig(const std::string& text);
    bool Receive1() const { return receive1; }
    bool Receive2() const { return receive2; }
    bool Receive3() const { return receive3; }
    bool AllReceived() const { return Receive1() && Receive2() && Receive3(); }
    Shared<PremiumCurrencyPackDefinition> SuperPackDef() const { return superPackItem; }

    static bool IsSuperThreeDayPack(const Shared<PremiumCurrencyPackDefinition>& pack);
    // The purchase of the pack, whichever instance is live.
    static bool PaySuccess(const Shared<PremiumCurrencyPackDefinition>& pack);

    bool OnPaySuccess() override;
    void ReadStream(ZoBinaryReader& reader) override;
    void WriteStream(ZoBinaryWriter& writer) override;

    std::vector<GiftReward> items1, items2, items3;
    bool receive1 = false, receive2 = false, receive3 = false;

private:
    TimeStamp ShowEnd() const;
    int DaysSincePay() const;
    bool Receive(bool& flag, const std::vector<GiftReward>& items);
    void Save();

    Shared<PremiumCurrencyPackDefinition> superPackItem;
};
