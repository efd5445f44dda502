// A test program that only takes a private X server of its own, writes "DISPLAY SERVER-PID" into
// the file it is given, and then ends as it is told: "exit", the moment it has the display;
// "crash", by abort(); or "hang", until something kills it.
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
    const std::string name = display::startXvfb();
    std::ofstream(argv[2]) << name << ' ' << display::listeningServer(name) << '\n';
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
