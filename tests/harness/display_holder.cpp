// A test program that only takes a private X server of its own, writes its display's name into
// PREFIX.display and links the server's socket as PREFIX.socket, and then ends as it is told:
// "exit", the moment it has the display; "crash", by abort(); or "hang", until something kills it.
#include "virtual_display.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string ending = argv[1];
    const std::string prefix = argv[2];
    const std::string name = display::startXvfb();
    // The link keeps the socket's file, so that it can be told from a later server's.
    if (link(display::socketPath(name).c_str(), (prefix + ".socket").c_str()) != 0)
        return 3;
    std::ofstream(prefix + ".display") << name << '\n';
    if (ending == "crash")
    {
        prctl(PR_SET_DUMPABLE, 0); // no core file
        std::abort();
    }
    if (ending == "hang")
        for (;;)
            pause();
    return ending == "exit" ? 0 : 2;
}
