#pragma once

#include "game/events/live_event/PackRemoteConfigPriceInfo.h"

class Json;
class PremiumCurrencyPackDefinition;
class RewardItem;

// What the two permanent passes that follow the player's own progress have in common: a remote configuration of
// rows, each reached at a threshold of that progress and holding a free and a gold reward, claim flags kept with the
// camp, and a gold pass bought once that opens the gold rewards. The passes differ in what progress they follow,
// where their configuration comes from and the names they keep their state under.
class ProgressPass {
public:
    static constexpr int kFallbackPayID = 19;

    // One row of the track: the progress that reaches it and its two rewards.
    struct Row {
        int threshold = 0;
        Shared<RewardItem> freeGift;
        Shared<RewardItem> goldGift;
    };

    virtual ~ProgressPass() = default;

    // Reads the rows and the pass's values from the configuration. A failure stops the pass for the rest of the run.
    void ReadConfig();
    virtual void LoadGameFromSave();
    void ReloadGameAction();
    void RefreshPip();
    void SaveData() const;
    bool IsAllClaimed() const;
    void OnPayGoldPass(const Shared<PremiumCurrencyPackDefinition>& definition);
    // The gold pass product, for the configured pay id.
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef();

    // The player's progress against the rows' thresholds.
    virtual int Progress() const = 0;
    // Whether the entry may show at all: the threshold of the pass is reached.
    virtual bool IsUnlocked() const = 0;
    int RowCount() const { return int(rewards.size()); }
    bool IsReached(int index) const;
    bool IsFreeReceived(int index) const;
    bool IsGoldReceived(int index) const;
    // Reached with a reward left to claim: the free one, or the gold one once the gold pass is bought.
    bool HasWork(int index) const;
    const char* PanelKey() const { return m_names.panelKey; }
    const char* SaveID() const { return m_names.saveId; }
    int UnlockThreshold() const { return m_unlock; }

    bool isHaveError = false;
    int PayID = kFallbackPayID;
    std::string Text_1;
    PackRemoteConfigPriceInfo packRemoteConfigPriceInfo;
    std::vector<Row> rewards;
    bool isPay = false;
    std::vector<bool> isFreeReceived;
    std::vector<bool> isGoldReceived;

protected:
    // The names a pass keeps and finds its parts under.
    struct Names {
        // Of its stored flags: the gold pass and the claims of the two rows. Some end with a blank, which belongs to
        // the key.
        const char* isPayKey;
        const char* isFreeReceivedKey;
        const char* isGoldReceivedKey;
        const char* thresholdKey; // Of a row's threshold in the configuration.
        const char* saveId;       // Of its product.
        const char* panelKey;
        const char* missingWarning; // Logged when the configuration is absent.
    };

    explicit ProgressPass(const Names& names) : m_names(names) {}

    virtual std::string ConfigText() const = 0;
    // The configuration object that applies now, out of the whole configuration; null when absent.
    virtual const Json* ChooseConfig(const Json& root) { return &root; }
    virtual void SetPip(bool on) const = 0;

    // Reads the claims from their keys, fitting the flags to the rows.
    void LoadClaims();
    // Marks a row's free or gold reward claimed; false for a row that does not exist.
    bool SetClaimed(bool isFree, int index);
    // The gold pass not bought and every flag clear.
    void ClearClaims();
    bool ConfigWasRead() const { return m_configRead; }

    int m_unlock = 0;

private:
    bool ReadRows(const Json& config);

    Names m_names;
    bool m_configRead = false;
    Shared<PremiumCurrencyPackDefinition> _premiumPackDef;
};
