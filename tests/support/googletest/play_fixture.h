#ifndef VARNHOLT_TESTS_PLAY_FIXTURE_H
#define VARNHOLT_TESTS_PLAY_FIXTURE_H

#include "driven_game.h"
#include "label_reader.h"
#include "scene.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The built game on the driven clock, running in a scratch directory that has the build's font,
// its window focused on the private screen, held after its first frame: a test presses keys,
// runs frames and looks at exactly the frame it ran to.
class PlayFixture : public ::testing::Test
{
protected:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // The game is started with these variables added to its environment: a fixture that needs
    // some names them here, before the game starts.
    explicit PlayFixture(Environment gameEnvironment = {});

    void SetUp() override;

    // Runs frames of the given frame time (10 ms unless said) and expects the game to hold after
    // the last.
    void runFrames(std::uint64_t frames = 1, sf::Time each = DrivenGame::frameTime);

    // What the window shows now.
    [[nodiscard]] Scene look() const;

    // Presses Escape, as a player leaving would, and expects the game to end in that frame, with
    // status 0.
    void quitWithEscape();

    ScratchDirectory scratch;
    std::unique_ptr<DrivenGame> game;
    unsigned long window = 0;
    LabelReader playerLabel{sf::Color::Green, playerLabelPosition};
    LabelReader enemyLabel{sf::Color::Blue, enemyLabelPosition};

private:
    Environment environment;
};

#endif
