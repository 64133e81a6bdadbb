/*
 * Registers, during static initialisation, the test that a camera source is set.
 */
#include "game/core/scene/SceneCameras.h"

#include "game/core/wiring/NeededAnswers.h"

const bool SceneCameras::s_sourceNeeded =
    NeededAnswers::Need("cameras of the scene", [] { return s_source != nullptr; });
