#pragma once
// SdkEvent: a notification of an outside SDK with any number of subscribers,
// called in subscription order. Subscribe on the main thread before the SDK
// starts raising it; an SDK may then raise it from any thread (the handler list
// is only read while raising).
#include <functional>
#include <utility>
#include <vector>

namespace zv {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a subscriber; it stays for the rest of the SDK's life.
  SdkEvent& operator+=(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  // Calls every subscriber with `args`.
  void Invoke(const Args&... args) const {
    for (const Handler& h : handlers_) h(args...);
  }
  size_t subscriberCount() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace zv
