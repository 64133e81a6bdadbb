/*
 * Follows a cross promotion from its JSON configuration to its end: a package is started, its
 * install is noticed, the reward is claimed once and the next load closes it. The activity holds
 * the running promotion in Data() and also writes it under the camp's keys, so a second
 * InitActivity acts as a restart that reads those keys back. The configuration decides which app
 * ids are known, where the pictures lie and which state the activity takes.
 */
#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "support/GameFixture.h"

namespace {

using Data = ActivityData_CrossPromotion;

// The duration is in seconds, so 259200 is three days. The second app has neither icon nor banner,
// which the picture test relies on.
constexpr const char* kConfig = R"({"duration":259200,"rewards":[{"name":"gems","num":20}],
    "texture_url":"https://pictures.example.invalid/promotion",
    "app_info":[{"android":"invalid.example.one","ios":"1001","name":"One","promotion_url":"https://example.invalid/one",
                 "bg":"one_bg.svg","icon":"one_icon.svg","banner":"one_banner.svg"},
                {"android":"invalid.example.two","ios":"1002","name":"Two","bg":"two_bg.svg"}]})";

class CrossPromotion : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial");
        // Has to come before InitActivity, which reads these keys and would take up a promotion
        // left there by an earlier run.
        for (const char* key :
             {Data::SaveKey_DataVersion, Data::SaveKey_EndData, Data::SaveKey_PackageID, Data::SaveKey_Claimed})
            CampKeys::DeleteKey(key);
        promotion = Activity_CrossPromotion::Instance();
        promotion->InitActivity(kConfig);
    }

    // The package may be either of an app's two ids. The end date is set from the configured
    // duration at this moment.
    void Start(const std::string& package) { promotion->SaveNewPromotion(package); }

    Ref<Activity_CrossPromotion> promotion;
};

TEST_F(CrossPromotion, ThePromotedAppPaysOnceInstalledAndARestartEndsTheClaimedPromotion) {
    ASSERT_TRUE(promotion->IsOpen());
    // Both the android id and the ios id of an app are recognised, while an empty text matches no
    // app.
    EXPECT_TRUE(promotion->IsPromotionAppID("invalid.example.one"));
    EXPECT_TRUE(promotion->IsPromotionAppID("1002"));
    EXPECT_FALSE(promotion->IsPromotionAppID(""));
    EXPECT_FALSE(promotion->IsPromotionAppID("invalid.example.three"));
    EXPECT_FALSE(Activity_CrossPromotion::HasPromotion());

    Start("1002");
    EXPECT_TRUE(Activity_CrossPromotion::HasPromotion());
    EXPECT_EQ(promotion->GetPackageName(), "Two");
    // Refused while the app is not installed. The refusal does not use up the claim, which
    // succeeds after the install and is then refused as a repeat.
    EXPECT_FALSE(promotion->TryClaimRewards());
    Play("sdk install 1002");
    EXPECT_TRUE(promotion->CheckInstalled());
    EXPECT_TRUE(promotion->TryClaimRewards());
    EXPECT_FALSE(promotion->TryClaimRewards());
    EXPECT_TRUE(Activity_CrossPromotion::HasPromotion());

    // The next load ends a claimed promotion, and writes that down.
    promotion->InitActivity(kConfig);
    EXPECT_FALSE(Activity_CrossPromotion::HasPromotion());
    EXPECT_EQ(promotion->Data().EndDate, DateTimeOffset::MinValue());
    // MinValue marks a promotion as over. The saved text has to say so as well, or the following
    // load would bring the old end date back.
    EXPECT_EQ(DateTimeOffset::TryParse(CampKeys::GetString(Data::SaveKey_EndData)), DateTimeOffset::MinValue());
}

TEST_F(CrossPromotion, APromotionWithoutALengthEndsAsItStartsYetPaysAtThatInstant) {
    promotion->InitActivity(R"({"rewards":[{"name":"gems","num":20}],"app_info":[{"android":"invalid.example.one"}]})");
    // The install comes before the start because no time may pass between the start and the claim.
    // Without a duration the end equals the start, so HasPromotion already answers no while the
    // claim is still accepted at that very instant.
    Play("sdk install invalid.example.one");
    Start("invalid.example.one");
    EXPECT_FALSE(Activity_CrossPromotion::HasPromotion());
    EXPECT_TRUE(promotion->TryClaimRewards());
}

TEST_F(CrossPromotion, TheEndDateReadsBackFromItsText) {
    Start("invalid.example.one");
    const DateTimeOffset end = promotion->Data().EndDate;
    const std::string text = CampKeys::GetString(Data::SaveKey_EndData);
    EXPECT_EQ(text, end.ToString());
    promotion->InitActivity(kConfig);
    // Compared in whole seconds, so that a fraction of a second lost in the text does not matter.
    EXPECT_EQ(promotion->Data().EndDate.UtcDateTime().Ticks() / TimeSpan::TicksPerSecond,
              end.UtcDateTime().Ticks() / TimeSpan::TicksPerSecond);
    EXPECT_TRUE(Activity_CrossPromotion::HasPromotion());
}

TEST_F(CrossPromotion, PicturesAreTheBaseAndTheAppsFile) {
    // A known app without a banner gives the base address and its slash with nothing after it,
    // whereas an unknown or empty package gives an empty text. The icon case asks by the ios id
    // and still finds the app's file.
    const struct {
        std::string (*getter)(const std::string&);
        const char* package;
        const char* expected;
    } cases[] = {
        {&Activity_CrossPromotion::GetCrossPromoteBgUrl, "invalid.example.one",
         "https://pictures.example.invalid/promotion/one_bg.svg"},
        {&Activity_CrossPromotion::GetCrossPromoteIconUrl, "1001",
         "https://pictures.example.invalid/promotion/one_icon.svg"},
        {&Activity_CrossPromotion::GetCrossPromoteBannerUrl, "invalid.example.two",
         "https://pictures.example.invalid/promotion/"},
        {&Activity_CrossPromotion::GetCrossPromoteBannerUrl, "invalid.example.three", ""},
        {&Activity_CrossPromotion::GetCrossPromoteBannerUrl, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        EXPECT_EQ(c.getter(c.package), c.expected);
    }
}

TEST_F(CrossPromotion, TheConfigurationsStates) {
    // A configuration that is empty or lacks rewards and apps means Closed. One that is present
    // but unusable means Error, be it text that is not JSON or a reward without a name.
    const struct {
        const char* config;
        ActivityModuleState state;
    } cases[] = {
        {"", ActivityModuleState::Closed},
        {R"({"duration":10})", ActivityModuleState::Closed},
        {R"({"rewards":[{"num":1}],"app_info":[{"android":"a"}]})", ActivityModuleState::Error},
        {"not json", ActivityModuleState::Error},
        {kConfig, ActivityModuleState::Success},
    };
    // One activity goes through the cases in turn, so each load must also replace the state left
    // by the load before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        promotion->InitActivity(c.config);
        EXPECT_EQ(promotion->InitState(), c.state);
    }
}

// At its end a promotion waits for its configuration, which the activities then read again at once.
TEST_F(CrossPromotion, TheEndOfAPromotionHasTheConfigurationReadAgain) {
    // A length of 60 seconds lets the wait of 65 below run past the end.
    promotion->InitActivity(R"({"duration":60,"rewards":[{"name":"gems","num":20}],"app_info":[{"android":"a"}]})");
    Start("a");
    ASSERT_TRUE(Activity_CrossPromotion::HasPromotion());
    Play("wait 65");
    EXPECT_FALSE(Activity_CrossPromotion::HasPromotion());
    // The waiting state has been left by the time the script returns. Which state follows is not
    // fixed here.
    EXPECT_NE(promotion->InitState(), ActivityModuleState::NeedRefresh);
}

TEST_F(CrossPromotion, TheCloudCopyWritesOnlyTheKeysItHolds) {
    // With nothing saved the copy is an empty object, not one filled with default values.
    EXPECT_EQ(Data::GetLocalDataForCloudData(), Json::Object());
    // A key is written only when the JSON gives it a value: true is stored, while a null is
    // treated like a missing key and writes nothing.
    Data::SetCloudDataToLocalData(
        Json::Parse(R"({"IAMA_CrossPromotion_Claimed":true,"IAMA_CrossPromotion_PackageID":null})"));
    EXPECT_TRUE(CampKeys::GetBool(Data::SaveKey_Claimed));
    EXPECT_FALSE(CampKeys::HasKey(Data::SaveKey_PackageID));
    EXPECT_FALSE(CampKeys::HasKey(Data::SaveKey_DataVersion));
    // Starting a promotion saves its package and a data version of 1, and both then appear in the
    // copy.
    Start("invalid.example.one");
    const Json copy = Data::GetLocalDataForCloudData();
    EXPECT_EQ(copy[Data::SaveKey_PackageID].AsString(), "invalid.example.one");
    EXPECT_EQ(copy[Data::SaveKey_DataVersion].AsInt(), 1);
}

} // namespace
