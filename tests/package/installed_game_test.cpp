// The game as a Debian package installs it, started the way the desktop's menu starts it. Run by
// scripts/package after installing the package, not by ctest: it checks this machine's install.
#include "game_process.h"
#include "label_reader.h"
#include "pixels.h"
#include "scene.h"
#include "xserver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace
{
// The keys of the [Desktop Entry] group of a desktop entry file.
std::map<std::string, std::string> readDesktopEntry(const std::string& path)
{
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    std::string line;
    bool inEntry = false;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.front() == '[')
            inEntry = line == "[Desktop Entry]";
        else if (const auto equals = line.find('='); inEntry && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

TEST(InstalledGame, StartsFromItsMenuEntryWithBothLabelsAndEndsWithStatusZero)
{
    const char* named = std::getenv("VARNHOLT_DESKTOP_ENTRY");
    const std::string path =
        named != nullptr ? named : "/usr/share/applications/invalid.varnholt.Varnholt.desktop";
    const auto entry = readDesktopEntry(path);
    ASSERT_EQ(entry.count("Exec"), 1u) << "no Exec in " << path;
    ASSERT_EQ(entry.count("Path"), 1u) << "no Path in " << path;

    GameProcess game(entry.at("Path"), entry.at("Exec"));
    const unsigned long window = game.waitForWindow();
    ASSERT_NE(window, 0u) << game.report();

    // Both labels drawn means the font was found in the working folder the entry gives.
    Scene seen;
    EXPECT_TRUE(waitToSee(window, seen,
                          [](const Scene& scene)
                          {
                              return countPixels(scene.image, sf::IntRect({275, 550}, {50, 50}),
                                                 sf::Color::Green) == 2500 &&
                                     countPixels(scene.image, playerLabelArea, sf::Color::Green) >
                                         20 &&
                                     countPixels(scene.image, enemyLabelArea, sf::Color::Blue) > 20;
                          }))
        << game.report() << "\nlast picture: " << seen;

    xserver::sendCloseRequest(window);
    int status = -1;
    ASSERT_TRUE(game.waitForExit(status)) << game.report();
    EXPECT_EQ(status, 0) << game.report();
}
} // namespace
