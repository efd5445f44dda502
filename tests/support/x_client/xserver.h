#ifndef VARNHOLT_TESTS_XSERVER_H
#define VARNHOLT_TESTS_XSERVER_H

#include <SFML/Graphics/Image.hpp>

#include <string>

// Drives the private X server as a person at the desk would. Keys go through XTest, so they
// reach the server's key map, which is what sf::Keyboard::isKeyPressed reads; events merely sent
// to a window would not. Keys are X keysyms (XK_Left and so on, from <X11/keysym.h>) and windows
// X window ids.
namespace xserver
{
void pressKey(unsigned long keysym);
void releaseKey(unsigned long keysym);

// Whether the server repeats the key while it is held, as a desktop's keyboard does after a
// moment (Xvfb: 660 ms): on, unless a test turns it off.
void setKeyRepeat(unsigned long keysym, bool repeats);

// Moves the pointer to a point of the window, which queues a motion event for it.
void movePointerInto(unsigned long window, int x, int y);

// The request a window manager sends when the close button is clicked.
void sendCloseRequest(unsigned long window);

// Waits until the server has handled everything sent so far.
void sync();

// The top-level window with this title, or 0.
unsigned long findWindow(const std::string& title);

struct WindowState
{
    int width;
    int height;
    bool viewable;
};
WindowState windowState(unsigned long window);

// Whether the pointer, moved over the middle of the window, shows nothing there.
bool cursorHiddenOver(unsigned long window);

// Whether the server is Xwayland, where a client cannot move the pointer: XWarpPointer broke the
// connection to Xwayland 22.1.9 here, and moving it through XTest crashed that Xwayland.
bool onXwayland();

// Gives the window the keyboard focus, as clicking into it would; under Xwayland, makes sure the
// pointer is over it, which is what sends it the keys there.
void focusWindow(unsigned long window);

// Resizes the window, moving it to the screen's top-left corner so that all of it stays on the
// screen, where its pixels can be read back.
void resizeWindow(unsigned long window, unsigned int width, unsigned int height);

// What the window shows on the screen, as the X server has it.
sf::Image grabWindow(unsigned long window);
} // namespace xserver

#endif
