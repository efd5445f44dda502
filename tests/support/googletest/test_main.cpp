#include "virtual_display.h"

#include <gtest/gtest.h>

namespace
{
// Every test runs against a private X server of its own process, never against the desktop.
// Started here rather than in main, so that merely listing the tests starts nothing.
class VirtualDisplayEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { startVirtualDisplay(); }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new VirtualDisplayEnvironment);
    return RUN_ALL_TESTS();
}
