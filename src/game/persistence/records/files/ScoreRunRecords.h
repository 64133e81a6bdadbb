#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

SYNC_KEYS(Activity_FindTreasure, IsActivityStart, playerOpenActivityDateTime, CurrentPoints, BuyGoldPass,
          FreeCollectedArray, GoldPassCollectedArray);
SYNC_KEYS(Activity_FindTreasureNew, IsActivityStart, playerOpenActivityDateTime, CurrentPoints, BuyGoldPass,
          FreeCollectedArray, GoldPassCollectedArray);

// A score event's run as a save file holds it: whether the player took part, the open date, the points, the gold
// pass and the claims of both rows. The binary form writes the format as 1; the open date travels as the decimal
// text of its ticks, and text that is no number reads as the minimum date. Its points are read as the record is read
// and never written otherwise (`Points` reads them); a record is never assigned whole.
class ScoreRunRecord : public SyncForm, public BinaryForm {
    friend class SaveData_Activity_FindTreasure;

public:
    static constexpr int Format = 3;
    static constexpr int kWrittenFormat = 1;

    ScoreRunRecord() = default;
    ScoreRunRecord(const ScoreRunRecord&) = default;
    ScoreRunRecord& operator=(const ScoreRunRecord&) = delete;

    int Points() const { return CurrentPoints; }

    bool IsActivityStart = false;
    DateTime playerOpenActivityDateTime;
    bool BuyGoldPass = false;
    std::vector<bool> FreeCollectedArray;
    std::vector<bool> GoldPassCollectedArray;

protected:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;

private:
    int CurrentPoints = 0;
};

// The live score event's run.
class SaveData_Activity_FindTreasure : public ScoreRunRecord {
public:
    // From the cloud document "otherdata": only when it holds both "points" and "is_buy_goldpass".
    static Shared<SaveData_Activity_FindTreasure> FromOtherData(const Json& document);
};

// The weekly score event's run.
class SaveData_Activity_FindTreasureNew : public ScoreRunRecord {};
