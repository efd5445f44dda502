#ifndef VARNHOLT_HARNESS_SFML_HARNESS_COMPAT_H
#define VARNHOLT_HARNESS_SFML_HARNESS_COMPAT_H

// What the tests and benchmarks need besides the game's own sfml_compat.h: pictures and the
// events a test puts in the game's record, written once for SFML 2 and SFML 3.

#include "sfml_compat.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

#include <cstdint>

namespace sfmlCompat
{
// A rectangle's top-left corner and size (SFML 3 keeps them as two vectors).
inline sf::Vector2i topLeft(const sf::IntRect& area)
{
#if SFML_VERSION_MAJOR >= 3
    return area.position;
#else
    return {area.left, area.top};
#endif
}

inline sf::Vector2i sizeOf(const sf::IntRect& area)
{
#if SFML_VERSION_MAJOR >= 3
    return area.size;
#else
    return {area.width, area.height};
#endif
}

inline sf::Color pixel(const sf::Image& image, unsigned int x, unsigned int y)
{
#if SFML_VERSION_MAJOR >= 3
    return image.getPixel({x, y});
#else
    return image.getPixel(x, y);
#endif
}

inline void setPixel(sf::Image& image, unsigned int x, unsigned int y, sf::Color color)
{
#if SFML_VERSION_MAJOR >= 3
    image.setPixel({x, y}, color);
#else
    image.setPixel(x, y, color);
#endif
}

// An image of this size from pixels in RGBA order, four bytes each, row by row.
inline sf::Image imageOf(sf::Vector2u size, const std::uint8_t* pixels)
{
#if SFML_VERSION_MAJOR >= 3
    return sf::Image(size, pixels);
#else
    sf::Image image;
    image.create(size.x, size.y, pixels);
    return image;
#endif
}

// The part of the image inside the area, which must lie wholly inside the image.
inline sf::Image cropped(const sf::Image& image, const sf::IntRect& area)
{
    const sf::Vector2i size = sizeOf(area);
    sf::Image part;
#if SFML_VERSION_MAJOR >= 3
    part.resize({static_cast<unsigned int>(size.x), static_cast<unsigned int>(size.y)});
    [[maybe_unused]] const bool copied = part.copy(image, {0, 0}, area);
#else
    part.create(static_cast<unsigned int>(size.x), static_cast<unsigned int>(size.y));
    part.copy(image, 0, 0, area);
#endif
    return part;
}

// Makes the texture, or the render texture, this size; false when it cannot.
template <typename AnyTexture> bool resize(AnyTexture& texture, sf::Vector2u size)
{
#if SFML_VERSION_MAJOR >= 3
    return texture.resize(size);
#else
    return texture.create(size.x, size.y);
#endif
}

// A press (down) or a release of the key, as the window reports them.
inline sf::Event keyEvent(sf::Keyboard::Key key, bool down)
{
#if SFML_VERSION_MAJOR >= 3
    const sf::Event::KeyPressed pressed{key, {}, false, false, false, false};
    if (down)
        return pressed;
    return sf::Event::KeyReleased{pressed.code, {}, false, false, false, false};
#else
    sf::Event event{};
    event.type = down ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = key;
    return event;
#endif
}

inline sf::Event keyPressed(sf::Keyboard::Key key)
{
    return keyEvent(key, true);
}

inline sf::Event keyReleased(sf::Keyboard::Key key)
{
    return keyEvent(key, false);
}

inline sf::Event mouseMoved()
{
#if SFML_VERSION_MAJOR >= 3
    return sf::Event::MouseMoved{};
#else
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    return event;
#endif
}

// The kinds of event the tests put in the game's record or look for there.
enum class EventKind
{
    Closed,
    KeyPressed,
    KeyReleased,
    MouseMoved,
    FocusGained,
    Other
};

inline EventKind kindOf(const sf::Event& event)
{
#if SFML_VERSION_MAJOR >= 3
    if (event.is<sf::Event::Closed>())
        return EventKind::Closed;
    if (event.is<sf::Event::KeyPressed>())
        return EventKind::KeyPressed;
    if (event.is<sf::Event::KeyReleased>())
        return EventKind::KeyReleased;
    if (event.is<sf::Event::MouseMoved>())
        return EventKind::MouseMoved;
    if (event.is<sf::Event::FocusGained>())
        return EventKind::FocusGained;
#else
    switch (event.type)
    {
        case sf::Event::Closed:
            return EventKind::Closed;
        case sf::Event::KeyPressed:
            return EventKind::KeyPressed;
        case sf::Event::KeyReleased:
            return EventKind::KeyReleased;
        case sf::Event::MouseMoved:
            return EventKind::MouseMoved;
        case sf::Event::GainedFocus:
            return EventKind::FocusGained;
        default:
            break;
    }
#endif
    return EventKind::Other;
}

// The window's id on the X server.
inline unsigned long nativeHandle(const sf::Window& window)
{
#if SFML_VERSION_MAJOR >= 3
    return window.getNativeHandle();
#else
    return window.getSystemHandle();
#endif
}
} // namespace sfmlCompat

#endif
