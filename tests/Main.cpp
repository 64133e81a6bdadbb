#include "engine/assets/Assets.h"
#include "engine/host/LeakCheck.h"

#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // TUMLINS_CONTENT runs the tests on another content folder, such as one with a planted mistake.
    if (const char* content = std::getenv("TUMLINS_CONTENT"); content && *content)
        Assets::SetFolder(content);
    const int status = RUN_ALL_TESTS();
    CheckForLeaks();
    return status;
}
