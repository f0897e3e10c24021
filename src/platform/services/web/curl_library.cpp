#include "platform/services/web/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/engine/log.h"

namespace platform::services {
namespace {

constexpr std::string_view kTag = "curl";

struct Opened {
  bool ok = false;
  CurlCalls calls;
  std::string error;
};

template <typename Fn>
bool Find(void* handle, const char* name, Fn*& out, std::string& error) {
  out = reinterpret_cast<Fn*>(dlsym(handle, name));
  if (out == nullptr && error.empty()) error = std::string("no ") + name;
  return out != nullptr;
}

Opened OpenNow(const std::string& library) {
  Opened out;
  // RTLD_LOCAL: curl's own dependencies stay out of the program's symbol lookup. Never closed:
  // curl keeps TLS and resolver state alive until the process ends.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    out.error = "cannot open " + library + ": " + (why != nullptr ? why : "?");
    return out;
  }
  CurlCalls& c = out.calls;
  CURLcode (*global_init)(long) = nullptr;
  std::string missing;
  bool found = Find(handle, "curl_global_init", global_init, missing);
  found &= Find(handle, "curl_easy_init", c.easy_init, missing);
  found &= Find(handle, "curl_easy_cleanup", c.easy_cleanup, missing);
  found &= Find(handle, "curl_easy_reset", c.easy_reset, missing);
  found &= Find(handle, "curl_easy_setopt", c.easy_setopt, missing);
  found &= Find(handle, "curl_easy_perform", c.easy_perform, missing);
  found &= Find(handle, "curl_easy_getinfo", c.easy_getinfo, missing);
  found &= Find(handle, "curl_easy_strerror", c.easy_strerror, missing);
  if (!found) {
    out.error = library + " is not a usable libcurl: " + missing;
    return out;
  }
  const CURLcode init = global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) {
    out.error = library + " did not start: " + c.easy_strerror(init);
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace

const CurlCalls* OpenCurl(const std::string& library, std::string* why) {
  static std::mutex mutex;
  static std::map<std::string, Opened> opened;  // entries never move nor go away
  std::lock_guard lock(mutex);
  auto it = opened.find(library);
  if (it == opened.end()) {
    it = opened.emplace(library, OpenNow(library)).first;
    if (it->second.ok) {
      LogInfo(kTag, "opened " + library);
    } else {
      LogError(kTag, it->second.error + "; downloads will fail");
    }
  }
  if (!it->second.ok) {
    if (why != nullptr) *why = it->second.error;
    return nullptr;
  }
  return &it->second.calls;
}

}  // namespace platform::services
