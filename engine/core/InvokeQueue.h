#pragma once
// InvokeQueue: the runtime's delayed calls (Component::Invoke and
// InvokeRepeating), each due at a time of the game clock or of the real one.
// A call whose owner is gone is dropped; calls added while the queue runs are
// first looked at in that same run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace zv {

class InvokeQueue {
 public:
  explicit InvokeQueue(const Clock& clock) : clock_(clock) {}

  // Calls `method` after `delay` seconds, then every `rate` seconds (0: once).
  void Add(Component& owner, const std::string& name, float delay, float rate, bool realtime,
           std::function<void()> method);
  // Makes the calls that are due (once a frame).
  void Run();
  // Any call of `owner` (named `*name`, or any name) still to come.
  bool IsInvoking(const Component& owner, const std::string* name) const;
  void Cancel(const Component& owner, const std::string* name);
  void Clear() { invokes_.clear(); }

 private:
  struct PendingInvoke {
    Ref<Component> owner;
    std::string name;
    double due;
    float rate;  // 0: once
    bool realtime;
    std::function<void()> method;
    bool cancelled = false;
  };

  const Clock& clock_;
  std::vector<PendingInvoke> invokes_;
};

}  // namespace zv
