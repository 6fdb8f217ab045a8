// Whether an X server answers at a display name: stand-in servers that only listen, on an
// abstract local socket and on a TCP port, and names of displays where nothing listens.
#include "platform/devices/x11_display.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace platform {
namespace {

// A socket that listens as an X server's does, closed when the test ends.
class Listener {
 public:
  ~Listener() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  // At "/tmp/.X11-unix/XN" in the abstract namespace; false when the name is taken.
  bool Local(int number) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, path.data(), path.size());
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    return bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0;
  }
  // At 127.0.0.1, port 6000 + N; false when the port is taken.
  bool Tcp(int number) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(6000 + number));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    return bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 4) == 0;
  }

 private:
  int fd_ = -1;
};

// The first display number from `from` on at which the stand-in could listen.
int Server(Listener& listener, bool (Listener::*listen)(int), int from) {
  for (int n = from; n < from + 200; ++n) {
    if ((listener.*listen)(n)) return n;
    listener.Close();
  }
  return -1;
}

TEST(XServerAnswersTest, AtEveryWayOfNamingADisplay) {
  Listener local, tcp;
  const int n = Server(local, &Listener::Local, 600 + getpid() % 300);
  const int t = Server(tcp, &Listener::Tcp, 900 + getpid() % 50);
  ASSERT_GE(n, 0);
  ASSERT_GE(t, 0);
  const std::string ln = std::to_string(n), tn = std::to_string(t);
  const struct {
    std::string name;
    bool answers;
  } cases[] = {
      {":" + ln, true},
      {":" + ln + ".0", true},
      {"unix:" + ln, true},
      {"unix/:" + ln, true},
      {"127.0.0.1:" + tn, true},
      {"127.0.0.1:" + tn + ".1", true},
      {"tcp/127.0.0.1:" + tn, true},
      {":" + std::to_string(n + 1000), false},  // nothing listens there
      {"127.0.0.1:" + ln, false},               // a local server only
      {"", false},
      {"nonsense", false},
      {":", false},
      {":1x", false},
      {":123456", false},
  };
  for (const auto& c : cases) EXPECT_EQ(XServerAnswers(c.name), c.answers) << "\"" << c.name << "\"";
}

}  // namespace
}  // namespace platform
