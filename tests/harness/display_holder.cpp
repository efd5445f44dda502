// A test program that only takes a private X server of its own, writes its display's name into
// PREFIX.display and links the server's socket as PREFIX.socket (or says "unlinked" after the
// name where it could not), and then ends as it is told: "exit", the moment it has the display;
// "crash", by abort(); or "hang", until something kills it.
#include "virtual_display.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// The process that listens on a local socket ADDRESS, which starts with a null character in the
// abstract namespace, as the kernel says; 0 when none does.
pid_t listener(const std::string& address)
{
    sockaddr_un socketAddress = {};
    socketAddress.sun_family = AF_UNIX;
    if (address.size() >= sizeof(socketAddress.sun_path))
        return 0;
    address.copy(socketAddress.sun_path, address.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ucred peer = {};
    socklen_t size = sizeof(peer);
    const bool found =
        fd >= 0 &&
        connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress),
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size())) == 0 &&
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
    if (fd >= 0)
        close(fd);
    return found ? peer.pid : 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string ending = argv[1];
    const std::string prefix = argv[2];
    const std::string name = display::startXvfb();

    // The link keeps the socket's file, so that it can be told from a later server's. Servers
    // that start at once can take each other's socket files (each removes a file in its way,
    // then finds the name taken in the abstract namespace, where no file can be taken, and moves
    // on): the file linked counts only if this server listens on it.
    const std::string socket = display::socketPath(name);
    const std::string kept = prefix + ".socket";
    const pid_t server = listener(std::string(1, '\0') + socket);
    const bool linked =
        link(socket.c_str(), kept.c_str()) == 0 && server > 0 && listener(kept) == server;
    if (!linked)
        unlink(kept.c_str());
    std::ofstream(prefix + ".display") << name << (linked ? "" : " unlinked") << '\n';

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
