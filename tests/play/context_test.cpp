// The OpenGL context the game draws with, as the driven clock saw the game ask GLX for it: the
// context current when the first frame was presented. SFML makes others of its own (a hidden one
// first, which the window's shares with), which are not the game's request.
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The attribute names and values of GLX_ARB_create_context and GLX_ARB_create_context_profile.
constexpr int majorVersion = 0x2091;
constexpr int minorVersion = 0x2092;
constexpr int flags = 0x2094;
constexpr int profileMask = 0x9126;
constexpr int compatibilityProfile = 0x2;

// Every request, and which the first frame was drawn with, for a failure message.
std::string described(const std::vector<runner::ContextRequest>& requests,
                      std::optional<std::size_t> drawnWith)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < requests.size(); ++i)
    {
        out << (drawnWith == i ? "\n> " : "\n  ") << i << ": " << requests[i].call
            << (requests[i].made ? ", made," : ", refused,") << std::hex;
        for (const int number : requests[i].attributes)
            out << " 0x" << number;
        out << std::dec;
    }
    return out.str();
}

using ContextTest = PlayFixture;

TEST_F(ContextTest, TheGameDrawsWithTheOpenGL20CompatibilityContextItAskedForWithNoFlags)
{
    const std::vector<runner::ContextRequest>& requests = game->contextRequests();
    const std::optional<std::size_t> drawnWith = game->contextOfFirstFrame();
    ASSERT_TRUE(drawnWith.has_value())
        << "no context asked for was current at the first frame:" << described(requests, drawnWith);
    const runner::ContextRequest& request = requests.at(*drawnWith);
    EXPECT_EQ(request.call, "glXCreateContextAttribsARB") << described(requests, drawnWith);
    ASSERT_EQ(request.attributes.size() % 2, 0u) << described(requests, drawnWith);
    std::multimap<int, int> attributes;
    for (std::size_t i = 0; i < request.attributes.size(); i += 2)
        attributes.emplace(request.attributes[i], request.attributes[i + 1]);
    const std::multimap<int, int> asked{
        {majorVersion, 2}, {minorVersion, 0}, {profileMask, compatibilityProfile}, {flags, 0}};
    EXPECT_EQ(attributes, asked) << described(requests, drawnWith);
}

// VARNHOLT_TEST_RENDERER names the OpenGL driver that a run asked for (scripts/test --softpipe
// sets it): the game's own context must be that driver's, or the run tested another.
TEST_F(ContextTest, TheGameDrawsWithTheDriverTheRunAskedFor)
{
    const std::string& renderer = game->renderer();
    RecordProperty("renderer", renderer);
    ASSERT_FALSE(renderer.empty()) << "the game's first frame named no GL_RENDERER";
    const char* const asked = std::getenv("VARNHOLT_TEST_RENDERER");
    if (asked != nullptr && *asked != 0)
    {
        EXPECT_NE(renderer.find(asked), std::string::npos)
            << "drawn by \"" << renderer << "\", where the run asked for " << asked;
    }
}
} // namespace
