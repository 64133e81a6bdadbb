/*
 * Checks that a camp counts as dirty only when its stored mark is set and the upload setting is
 * on, and that the cloud service and its storage API return false for the uploads and the download
 * asked of them.
 */
#include "game/core/module/ServiceLocator.h"
#include "game/core/services/MDConsts.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/PersistencyService.h"
#include "game/social/friends/ZoNakamaCloudSave.h"
#include "support/SdkFixture.h"

#include <gtest/gtest.h>

TEST(CampUpload, TheDirtyMarkCountsOnlyWhileUploadsAreSwitchedOnAndNothingIsSent) {
    StartSdk();
    ServiceLocator::Instance()->LoadServices(
        {{ServiceKey<IPersistencyService>(),
          MakeShared<PersistencyService>(std::vector<Shared<IDataStoreAdapter>>())}});
    const struct {
        bool enabled;
        std::optional<bool> dirty; // none: never marked
        bool isDirty;
    } cases[] = {
        {false, std::nullopt, false}, {false, true, false}, {true, std::nullopt, false},
        {true, true, true},           {true, false, false},
    };
    for (const auto& c : cases) {
        ZoServices::GetDB()->SetBool(MDConsts::UPLOAD_CAMP_TO_NAKAMA, c.enabled);
        // Otherwise the mark of the case before would stay, and the never-marked case that follows
        // {false, true} would read as dirty.
        Preferences::DeleteKey(ZoNakamaCloudSave::kDirtyKey);
        if (c.dirty)
            ZoNakamaCloudSave::SetDirty(*c.dirty);
        EXPECT_EQ(ZoNakamaCloudSave::IsDirty(), c.isDirty) << c.enabled << ' ' << c.dirty.value_or(false);
    }
    // The last case left uploads switched on, so it is the value 2 itself that does not count as a
    // mark.
    Preferences::SetInt(ZoNakamaCloudSave::kDirtyKey, 2);
    EXPECT_FALSE(ZoNakamaCloudSave::IsDirty());

    ZoNakamaCloudService service;
    EXPECT_FALSE(service.Upload({{"camp", "{}"}}));
    EXPECT_FALSE(service.Download({"camp"}));
    EXPECT_FALSE(ZoNakamaStorageApi().Upload({}));
}
