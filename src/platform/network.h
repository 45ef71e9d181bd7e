#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

namespace lumbo {

struct ConnectionState {
  enum Flag : unsigned {
    Modem = 0x01,
    Lan = 0x02,
    Proxy = 0x04,
    RemoteAccess = 0x10,
    Offline = 0x20,
    Configured = 0x40
  };

  bool Connected = true;
  unsigned Flags = 0;
};

// The machine's own connection. Tests override what they need.
class Network {
 public:
  explicit Network(std::chrono::milliseconds timeLimit = std::chrono::seconds(4)) : timeLimit_(timeLimit) {}
  virtual ~Network() = default;

  // An unknown state counts as connected.
  virtual ConnectionState State();
  // The body of an HTTP GET; nothing on any failure or when the time limit runs out.
  virtual std::optional<QByteArray> Fetch(const QUrl& address);
  // What the system's ping command prints for one echo request. Throws RunError if it cannot be run.
  virtual QString PingOutput(const QString& host);
  // Whether the default browser took the address.
  virtual bool OpenInBrowser(const QUrl& address);

  bool IsOnline() { return State().Connected; }

 private:
  std::chrono::milliseconds timeLimit_;
};

}  // namespace lumbo
