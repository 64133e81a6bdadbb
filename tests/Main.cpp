#include "engine/host/LeakCheck.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    CheckForLeaks();
    return status;
}
