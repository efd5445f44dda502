#ifndef VARNHOLT_SFML_COMPAT_H
#define VARNHOLT_SFML_COMPAT_H

// The few things SFML 2 and SFML 3 spell differently, each written once here for both, so that
// the game, its tests and its benchmarks build with either. Everything else the game calls is
// spelt alike in both: vectors for positions and moves, sf::Keyboard::Key::Space for keys.

#include <SFML/Config.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>

// The window's styles (sf::Style::Default and the others).
#if SFML_VERSION_MAJOR >= 3
#include <SFML/Window/WindowEnums.hpp>
#else
#include <SFML/Window/WindowStyle.hpp>
#endif

#include <cstdint>
#include <optional>
#include <string>

namespace sfmlCompat
{
inline sf::VideoMode videoMode(unsigned int width, unsigned int height, unsigned int bitsPerPixel)
{
#if SFML_VERSION_MAJOR >= 3
    return sf::VideoMode({width, height}, bitsPerPixel);
#else
    return {width, height, bitsPerPixel};
#endif
}

inline void setAntialiasingLevel(sf::ContextSettings& settings, unsigned int level)
{
#if SFML_VERSION_MAJOR >= 3
    settings.antiAliasingLevel = level;
#else
    settings.antialiasingLevel = level;
#endif
}

// A window in the windowed state (SFML 3 takes the state apart from the style). Returned as it
// is made: C++17 hands it over without a copy or a move, which SFML 2's windows cannot make.
inline sf::RenderWindow openWindow(sf::VideoMode mode, const sf::String& title, std::uint32_t style,
                                   const sf::ContextSettings& settings)
{
#if SFML_VERSION_MAJOR >= 3
    return sf::RenderWindow(mode, title, style, sf::State::Windowed, settings);
#else
    return {mode, title, style, settings};
#endif
}

// Takes the next pending event into the record and returns true, or leaves the record as it was
// and returns false when none is pending.
inline bool pollEvent(sf::Window& window, sf::Event& record)
{
#if SFML_VERSION_MAJOR >= 3
    std::optional<sf::Event> event = window.pollEvent();
    if (!event)
        return false;
    record = *event;
    return true;
#else
    return window.pollEvent(record);
#endif
}

inline bool isCloseRequest(const sf::Event& event)
{
#if SFML_VERSION_MAJOR >= 3
    return event.is<sf::Event::Closed>();
#else
    return event.type == sf::Event::Closed;
#endif
}

inline bool isKeyRelease(const sf::Event& event, sf::Keyboard::Key key)
{
#if SFML_VERSION_MAJOR >= 3
    const auto* released = event.getIf<sf::Event::KeyReleased>();
    return released != nullptr && released->code == key;
#else
    return event.type == sf::Event::KeyReleased && event.key.code == key;
#endif
}

// The event of a window that has gained the keyboard's focus.
inline sf::Event focusGained()
{
#if SFML_VERSION_MAJOR >= 3
    return sf::Event::FocusGained{};
#else
    sf::Event event{};
    event.type = sf::Event::GainedFocus;
    return event;
#endif
}

// Loads the font from the file; false, with SFML's word on standard error, when it cannot. Never
// throws, as SFML 3's constructor from a file would.
inline bool loadFont(sf::Font& font, const std::string& path)
{
#if SFML_VERSION_MAJOR >= 3
    return font.openFromFile(path);
#else
    return font.loadFromFile(path);
#endif
}

// A text that draws with the font (SFML 3 has no text without one).
inline sf::Text textWith(const sf::Font& font)
{
#if SFML_VERSION_MAJOR >= 3
    return sf::Text(font);
#else
    sf::Text text;
    text.setFont(font);
    return text;
#endif
}
} // namespace sfmlCompat

#endif
