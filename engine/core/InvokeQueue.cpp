/*
 * Keeps delayed calls in one flat list, each stamped by Add with an absolute due time on its own
 * clock. Cancelling only marks an entry; the erase at the end of Run removes it, so indices hold
 * while a running call adds or cancels others.
 */
#include "engine/core/InvokeQueue.h"

#include <algorithm>

namespace zv {

void InvokeQueue::Add(Component& owner, const std::string& name, float delay, float rate, bool realtime,
                      std::function<void()> method) {
  const double now = realtime ? clock_.unscaledTime : clock_.time;
  invokes_.push_back(
      {Ref<Component>(&owner), name, now + std::max(0.f, delay), std::max(0.f, rate), realtime, std::move(method)});
}

void InvokeQueue::Run() {
  for (size_t i = 0; i < invokes_.size(); ++i) {
    PendingInvoke& inv = invokes_[i];
    if (inv.cancelled) continue;
    if (!inv.owner) {
      inv.cancelled = true;
      continue;
    }
    const double now = inv.realtime ? clock_.unscaledTime : clock_.time;
    if (now + 1e-9 < inv.due) continue;
    std::function<void()> call = inv.method;  // the list may grow during the call
    // Settled before the call, because growth of the list would leave `inv` dangling. The next
    // time counts from the due time, not from now: due at 1.0 with rate 0.5 and run at 1.2, it is
    // next due at 1.5.
    if (inv.rate > 0.f)
      inv.due += inv.rate;
    else
      inv.cancelled = true;
    if (call) call();
  }
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.cancelled; });
}

bool InvokeQueue::IsInvoking(const Component& owner, const std::string* name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
    return !inv.cancelled && inv.owner.get() == &owner && (!name || inv.name == *name);
  });
}

void InvokeQueue::Cancel(const Component& owner, const std::string* name) {
  for (PendingInvoke& inv : invokes_)
    if (inv.owner.get() == &owner && (!name || inv.name == *name)) inv.cancelled = true;
}

}  // namespace zv
