// What one frame of the game costs, and how that grows with the number of
// bullets in flight. Runs on a private virtual X server, like the tests.
#include "game.h"
#include "sfml_compat.h"
#include "virtual_display.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every heap allocation of the process is counted, so that a frame's can be reported. GCC takes
// the free() in the replaced operator delete for a mismatch with operator new, which it is not:
// the replaced operator new allocates with malloc().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace
{
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

namespace
{
sf::RenderWindow& window()
{
    static sf::RenderWindow shared =
        sfmlCompat::openWindow(windowMode(), "Varnholt", windowStyle, windowContext());
    return shared;
}

// Resting bullets in the middle of the window: never culled, never landing.
void fill(Volley& volley, long count, float speed)
{
    for (long i = 0; i < count; ++i)
    {
        Bullet bullet(speed);
        bullet.shape.setPosition(
            {static_cast<float>(50 + i % 700), static_cast<float>(100 + i / 700 % 400)});
        volley.push_back(bullet);
    }
}

void reportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                        benchmark::Counter::kAvgIterations);
}

// One whole frame of the game, as its loop runs it: events polled (there are none), both
// updates, both volleys drawn into the window, hits resolved, presented, so that the driver
// really draws it. The frame time is the real one, about the time of a frame. The resting bullets
// never move; the enemy fires every half second, as in play, which adds a bullet or two.
void frameWork(benchmark::State& state)
{
    Game game(window());
    fill(game.player.volley, state.range(0) / 2, 0.f);
    fill(game.enemy.volley, state.range(0) - state.range(0) / 2, 0.f);

    const long before = allocations;
    for (auto _ : state)
        game.runFrame();
    reportAllocations(state, before);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(frameWork)->Name("frameWork/noBullets")->Arg(0);
// Fitted to a straight line: the coefficient is the cost of one more bullet in flight.
BENCHMARK(frameWork)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(
    benchmark::oN);

// SFML's and the driver's share of every frame: clearing and presenting an empty window.
void clearAndPresent(benchmark::State& state)
{
    const long before = allocations;
    for (auto _ : state)
    {
        window().clear(sf::Color::Black);
        window().display();
    }
    reportAllocations(state, before);
}
BENCHMARK(clearAndPresent);

// The logic alone, with the handful of bullets of real play and the given hit counts: both
// updates and hit resolution, nothing drawn. Without the player's update, no key is read.
void logic(benchmark::State& state)
{
    Game game(window());
    fill(game.player.volley, 3, 0.f);
    fill(game.enemy.volley, 5, 0.f);
    game.player.hitCount = static_cast<int>(state.range(0));
    game.enemy.hitCount = static_cast<int>(state.range(0));
    const bool withPlayer = state.range(1) != 0;
    sf::Clock fireClock;
    const sf::Time frameTime = sf::milliseconds(1);

    const long before = allocations;
    for (auto _ : state)
    {
        fireClock.restart();
        game.enemy.update(fireClock, frameTime);
        if (withPlayer)
            game.player.update(frameTime);
        game.resolveHits();
    }
    reportAllocations(state, before);
}
BENCHMARK(logic)->ArgNames({"hits", "player"})->ArgsProduct({{0, 12345}, {1, 0}});

// The part of the logic that is SFML's: the three keys the player reads each frame, each a
// round trip to the X server.
// cppcheck-suppress constParameterCallback ; the loop below iterates the state, which changes it
void keyboardReads(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Right));
        benchmark::DoNotOptimize(sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Left));
        benchmark::DoNotOptimize(sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Space));
    }
}
BENCHMARK(keyboardReads);
} // namespace

int main(int argc, char** argv)
{
    display::usePrivateDisplay();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
