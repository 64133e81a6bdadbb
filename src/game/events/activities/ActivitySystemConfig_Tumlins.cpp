/*
 * Lists four activities as rows of type, configuration key, collection and document member; the
 * four share the default collection, which is read once into a local.
 */
#include "game/events/activities/ActivitySystemConfig_Tumlins.h"

std::vector<ActivityConfigKey> ActivitySystemConfig_Tumlins::Configs() const {
    const std::string collection = CloudDataCollection_Default;
    return {
        {ActivityType::CrossPromotion, "activity_cross_promotion", collection, "CrossPromotion"},
        {ActivityType::TaskPass, "activity_task_pass", collection, "TaskPass"},
        {ActivityType::Jigsaw, "activity_jigsaw", collection, "Jigsaw"},
        {ActivityType::CycleGift2, "activity_cyclegift2", collection, "cyclegift2"},
    };
}
