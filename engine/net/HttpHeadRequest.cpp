#include "engine/net/HttpHeadRequest.h"

#if !defined(__ANDROID__)
#include <curl/curl.h>
#endif

#include <mutex>

namespace zv {
namespace {
// curl's global set-up is not thread-safe; do it once, before any worker starts.
// (A phone asks Java instead: HttpHeadRequestAndroid.cpp.)
void GlobalInitOnce() {
#if !defined(__ANDROID__)
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
#endif
}
}  // namespace

HttpHeadRequest::HttpHeadRequest(std::string url, double timeoutSeconds) {
  GlobalInitOnce();
  worker_ = std::thread([this, url = std::move(url), timeoutSeconds] {
    result_ = Run(url, timeoutSeconds);
    done_.store(true, std::memory_order_release);
  });
}

HttpHeadRequest::~HttpHeadRequest() {
  if (worker_.joinable()) worker_.join();
}

#if !defined(__ANDROID__)
HttpHeadRequest::Result HttpHeadRequest::Run(const std::string& url, double timeoutSeconds) {
  GlobalInitOnce();
  Result r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.networkError = true;
    r.error = "cannot start an HTTP request";
    return r;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);  // HEAD
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // loopback never goes through a proxy
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) {
    r.networkError = true;
    r.error = errorText[0] ? errorText : curl_easy_strerror(rc);
  } else {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.responseCode);
  }
  curl_easy_cleanup(curl);
  return r;
}
#endif

}  // namespace zv
