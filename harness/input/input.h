#ifndef VARNHOLT_HARNESS_INPUT_H
#define VARNHOLT_HARNESS_INPUT_H

// What a person at the desk does to the game's window, done on the X server. Keys go through
// XTest, so they reach the server's key map, which is what sf::Keyboard::isKeyPressed reads;
// events merely sent to a window would not. Keys are X keysyms (XK_Left and so on, from
// <X11/keysym.h>) and windows X window ids.
namespace input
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

// Gives the window the keyboard focus, as clicking into it would; under Xwayland, makes sure the
// pointer is over it, which is what sends it the keys there.
void focusWindow(unsigned long window);

// Resizes the window, moving it to the screen's top-left corner so that all of it stays on the
// screen, where its pixels can be read back.
void resizeWindow(unsigned long window, unsigned int width, unsigned int height);
} // namespace input

#endif
