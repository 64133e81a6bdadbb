#include "game/backend/documents/Player_Backup.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/GameFixture.h"

namespace {

// The document of other activity data as the upload makes it.
class ActivityDocument : public Player_OtherActivityData {
public:
    using Player_OtherActivityData::GetLocalData;
};

class OtherActivityData : public GameTest {};

// The timed merge event's record and the crawl tower's keys travel under their own names. A restore writes back each
// one the document holds and deletes those it lacks, so that no run of another device's past is left behind.
TEST_F(OtherActivityData, CarriesTheTimedMergeRecordAndTheCrawlTowerUnderTheirKeys) {
    const std::string record = R"({"startTime": "2026-12-28T00:00:00+00:00", "totalEventPoint": 2400})";
    // The entries as an older version kept them in the key/value store, which the document carries.
    const StoreGate::Unwatched olderVersion("the stores as an older version left them");
    MMUtils::SetString("crazymerge_data", record);
    MMUtils::SetInt("WonderLand_NowFloorNum", 4);
    MMUtils::SetBool("WonderLand_IsWaitPay", true);
    ActivityDocument document;
    const Json sent = document.GetLocalData();
    EXPECT_EQ(sent["crazymerge_data"].AsString(), record);
    EXPECT_EQ(sent["WonderLand_NowFloorNum"].AsInt(), 4);
    EXPECT_TRUE(sent["WonderLand_IsWaitPay"].IsBool());

    MMUtils::DeleteKey("crazymerge_data");
    MMUtils::SetInt("WonderLand_NowFloorNum", 9);
    document.ParseCloudData(Json::Object({{"crazymerge_data", record}, {"WonderLand_NowFloorNum", 4}}).ToString());
    document.SaveCloudDataToLocal();
    EXPECT_EQ(MMUtils::GetString("crazymerge_data"), record);
    EXPECT_EQ(MMUtils::GetInt("WonderLand_NowFloorNum"), 4);
    EXPECT_FALSE(MMUtils::HasKey("WonderLand_IsWaitPay"));

    // A document from before the entries had their own names still brings them back from among its keys.
    Json older = sent;
    older.Remove("crazymerge_data");
    older.Remove("WonderLand_NowFloorNum");
    MMUtils::DeleteKey("crazymerge_data");
    document.ParseCloudData(older.ToString());
    document.SaveCloudDataToLocal();
    EXPECT_EQ(MMUtils::GetString("crazymerge_data"), record);
    EXPECT_EQ(MMUtils::GetInt("WonderLand_NowFloorNum"), 4);

    // An entry of the wrong kind is refused, said in the log, and not read as something else.
    document.ParseCloudData(R"({"crazymerge_data": 12, "WonderLand_NowFloorNum": 5})");
    document.SaveCloudDataToLocal();
    EXPECT_EQ(MMUtils::GetString("crazymerge_data"), record);
    EXPECT_EQ(MMUtils::GetInt("WonderLand_NowFloorNum"), 5);
    EXPECT_TRUE(session.Forgive("crazymerge_data in a form it cannot take"));
}

} // namespace
