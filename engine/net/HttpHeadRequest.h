#pragma once
// One HTTP HEAD request, run on a worker thread so the frame never waits for
// the network. Start it, poll isDone() from the main thread (a routine can wait
// on it), then read the result. Destroying a running request waits for its end
// (at most its time-out).
#include <atomic>
#include <string>
#include <thread>

namespace zv {

class HttpHeadRequest {
 public:
  struct Result {
    bool networkError = false;  // no answer: refused, unresolved, timed out
    long responseCode = 0;      // the HTTP status, 0 without an answer
    std::string error;          // what went wrong, for log lines
  };

  // Starts the request to `url` (http or https only) with `timeoutSeconds` for the whole exchange.
  HttpHeadRequest(std::string url, double timeoutSeconds);
  ~HttpHeadRequest();
  HttpHeadRequest(const HttpHeadRequest&) = delete;
  HttpHeadRequest& operator=(const HttpHeadRequest&) = delete;

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Valid once isDone().
  const Result& result() const { return result_; }

  // The same request, made on the calling thread.
  static Result Run(const std::string& url, double timeoutSeconds);

 private:
  Result result_;  // written by the worker before done_ is set
  std::atomic<bool> done_{false};
  std::thread worker_;
};

}  // namespace zv
