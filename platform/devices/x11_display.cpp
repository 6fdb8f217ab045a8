// An X server looked for at its socket: a connection accepted and closed again at once, before
// any of the X protocol (the server takes it for a client that left).
#include "platform/devices/x11_display.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

constexpr int kX11TcpPort = 6000;
constexpr int kNetworkWaitMs = 1000;

// "/tmp/.X11-unix/XN" as a socket address, in the abstract namespace (the name after a null
// byte, where Linux servers listen too) or in the file system.
bool ConnectsLocally(const std::string& number, bool abstract) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(fd);
  return connected;
}

// A connection to HOST's port, waited for a second at most.
bool ConnectsOverNetwork(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
  bool connected = false;
  const int fd = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
  if (fd >= 0) {
    if (connect(fd, found->ai_addr, found->ai_addrlen) == 0) {
      connected = true;
    } else if (errno == EINPROGRESS) {
      pollfd wait{fd, POLLOUT, 0};
      int error = 0;
      socklen_t size = sizeof error;
      connected = poll(&wait, 1, kNetworkWaitMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                  error == 0;
    }
    close(fd);
  }
  freeaddrinfo(found);
  return connected;
}

}  // namespace

bool XServerAnswers(const std::string& display) {
  std::string name = display;
  std::string protocol;
  const size_t slash = name.find('/');
  if (slash != std::string::npos && slash < name.rfind(':')) {
    protocol = name.substr(0, slash);
    name.erase(0, slash + 1);
  }
  const size_t colon = name.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = name.substr(0, colon);
  const std::string number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
  if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const bool local = (host.empty() || host == "unix") && protocol != "tcp";
  if (local) return ConnectsLocally(number, true) || ConnectsLocally(number, false);
  return ConnectsOverNetwork(host.empty() ? "localhost" : host, kX11TcpPort + std::stoi(number));
}

}  // namespace platform
