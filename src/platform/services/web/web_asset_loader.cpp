/*
 * Turns URL requests made on the main thread into jobs for one worker thread, which answers them
 * from the disk cache or through libcurl and posts the results back to the main thread's queue.
 * Each request is one State shared by the handle, the job list and the posted closure, so it
 * outlives whichever lets go first. Cancelling only sets a flag there, and the worker looks at it
 * before, during and after the transfer. One mutex guards the job list and the busy flag, another
 * the cache files. On destruction, requests are cancelled first, then the worker is told to stop
 * and joined.
 */
#include "platform/services/web/web_asset_loader.h"

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "platform/services/file_util.h"
#include "platform/services/text.h"
#include "platform/services/web/curl_library.h"

namespace platform::services {

namespace {

constexpr std::string_view kTag = "webloader";
constexpr std::string_view kCacheMagic = "CWC1";
constexpr std::string_view kCacheSuffix = ".cache";

// The system clock, not a steady one, because the stamps are kept on disk and compared in later
// runs.
int64_t WallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

struct WebLoadHandle::State {
  // Fixed at creation; the worker reads them.
  std::string url;
  WebLoadOptions options;
  bool picture = false;
  // Set on the main thread, read by the worker to abort a transfer early.
  std::atomic<bool> cancelled{false};
  // Main thread only: the callback is taken out when it runs, or dropped on cancel, so its
  // captures are never destroyed on the worker.
  WebLoadCallback done;
};

void WebLoadHandle::Cancel() {
  // Empty after default construction, a move or an earlier Cancel(), which makes the destructor's
  // call harmless then.
  if (!state_) return;
  // The worker may still hold the State, so dropping the handle's share stops nothing; this flag
  // is what reaches a running transfer, through OnProgress.
  state_->cancelled = true;
  state_->done = nullptr;
  state_.reset();
}

// Also false while the callback itself runs, since it has been taken out of the State by then, and
// for a request started with an empty callback.
bool WebLoadHandle::pending() const {
  return state_ && !state_->cancelled && static_cast<bool>(state_->done);
}

struct WebAssetLoader::Worker {
  using State = WebLoadHandle::State;

  Worker(MainThreadQueue& q, Options o) : queue(q), options(std::move(o)) {
    // Filled in here so that the cache code can call the clock without a check.
    if (!options.now_seconds) options.now_seconds = WallSeconds;
  }

  MainThreadQueue& queue;
  Options options;

  // Guards jobs and busy. stopping is set under it too, so the worker cannot miss the change
  // between testing its wait condition and going to sleep.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::shared_ptr<State>> jobs;
  // A job being processed has already left the deque, so WaitIdle needs this flag as well as an
  // empty deque.
  bool busy = false;
  // Atomic because OnProgress and Run also read it without holding the mutex.
  std::atomic<bool> stopping{false};

  std::mutex cache_mutex;  // an entry is read or written whole; ClearCache waits for it

  // Main thread only: requests not yet delivered, cancelled when the loader goes.
  std::vector<std::weak_ptr<State>> started;

  std::thread thread;

  // Worker thread only: libcurl and the one transfer handle, made at the first download (a run
  // that never downloads, or is served from the cache, never opens the library).
  const CurlCalls* curl_calls = nullptr;
  CURL* curl = nullptr;
  std::string curl_error;
  // One attempt for the loader's life: after a failure curl stays null and later downloads report
  // the same curl_error.
  bool curl_tried = false;

  CURL* Curl() {
    if (!curl_tried) {
      curl_tried = true;
      curl_calls =
          OpenCurl(options.http_library.empty() ? kCurlLibrary : options.http_library, &curl_error);
      if (curl_calls != nullptr) {
        curl = curl_calls->easy_init();
        if (curl == nullptr) {
          curl_error = "the HTTP client could not start";
          LogError(kTag, curl_error);
        }
      }
    }
    return curl;
  }

  void Run() {
    for (;;) {
      std::shared_ptr<State> job;
      {
        std::unique_lock lock(mutex);
        // The skipped and cancelled jobs come back through here as well, so busy is cleared on
        // every way out of a job.
        busy = false;
        idle.notify_all();
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        // Stopping wins over queued jobs: whatever is left in the deque is not processed.
        if (stopping) break;
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      // Cancelled while it waited in line, so neither the cache nor the network is touched.
      if (job->cancelled) continue;
      auto result = std::make_shared<WebLoadResult>(Process(*job));
      // The cancel may have come during Process, for instance after the last progress call; the
      // finished result is then thrown away.
      if (job->cancelled || stopping) continue;
      queue.Post([job, result] {
        if (job->cancelled) return;
        // Moved to a local so the callback can cancel or destroy its own handle without destroying
        // the function that is running.
        WebLoadCallback done = std::move(job->done);
        job->done = nullptr;
        if (done) done(*result);
      });
    }
    if (curl != nullptr) curl_calls->easy_cleanup(curl);
  }

  // Hashing turns a URL with its slashes and query into a plain file name. The same URL gives the
  // same path, so a new download replaces the old entry.
  std::filesystem::path EntryPath(const std::string& url) const {
    return options.cache_folder / (ToHex(Sha256(AsBytes(url))) + std::string(kCacheSuffix));
  }

  // Cache entry: "CWC1\n<stored at>\n<url>\n<body>".
  std::optional<Bytes> ReadCache(const State& job) {
    if (options.cache_folder.empty()) return std::nullopt;
    std::lock_guard lock(cache_mutex);
    auto file = ReadWholeFile(EntryPath(job.url));
    if (!file) return std::nullopt;
    std::string_view rest(*file);
    // Cuts one line off the front of rest. After three calls rest is exactly the body, which may
    // hold newlines of its own; with no newline left, rest stays as it is and the entry is refused
    // below.
    auto line = [&rest]() -> std::optional<std::string_view> {
      size_t nl = rest.find('\n');
      if (nl == std::string_view::npos) return std::nullopt;
      std::string_view l = rest.substr(0, nl);
      rest.remove_prefix(nl + 1);
      return l;
    };
    auto magic = line();
    auto stamp = line();
    auto url = line();
    int64_t stored_at = 0;
    // The stored URL is compared in full, so an entry that belongs to another URL counts as a
    // miss, as does a stamp that does not start with a number.
    if (!magic || *magic != kCacheMagic || !stamp || !url || *url != job.url ||
        std::from_chars(stamp->data(), stamp->data() + stamp->size(), stored_at).ec !=
            std::errc()) {
      return std::nullopt;
    }
    const int64_t age = options.now_seconds() - stored_at;
    // A negative age means the clock was set back since the entry was stored, and counts as
    // expired. With a life of 3600, an age of 3599 is served and 3600 is not; a life of 0 serves
    // nothing.
    if (age < 0 || age >= job.options.cache_life_seconds) return std::nullopt;
    return Bytes(rest.begin(), rest.end());
  }

  void WriteCache(const State& job, const Bytes& body) {
    if (options.cache_folder.empty()) return;
    std::lock_guard lock(cache_mutex);
    if (!EnsureFolder(options.cache_folder)) return;
    std::string entry;
    // The 32 extra bytes cover the tag, three newlines and the longest 64-bit number: 4 + 3 + 20 =
    // 27.
    entry.reserve(body.size() + job.url.size() + 32);
    entry.append(kCacheMagic).append("\n");
    entry.append(std::to_string(options.now_seconds())).append("\n");
    entry.append(job.url).append("\n");
    entry.append(reinterpret_cast<const char*>(body.data()), body.size());
    WriteFileAtomically(EntryPath(job.url), entry);
  }

  // Needs no check for an empty folder: it is called only after ReadCache found an entry, which
  // takes a folder.
  void RemoveCache(const State& job) {
    std::lock_guard lock(cache_mutex);
    std::error_code ec;
    std::filesystem::remove(EntryPath(job.url), ec);
  }

  struct Transfer {
    Worker* worker;
    const State* job;
    Bytes body;
    bool too_large = false;
  };

  // The size is tested before the append, so the body never grows past the limit. A return value
  // below n makes libcurl fail the transfer, and too_large lets Fetch name the real reason.
  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->worker->options.max_body_bytes) {
      t->too_large = true;
      return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
  }

  // A non-zero return makes libcurl abort, so a cancel or a shutdown need not wait for the
  // transfer timeout.
  static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->job->cancelled || t->worker->stopping ? 1 : 0;
  }

  WebLoadResult Fetch(const State& job) {
    WebLoadResult result;
    CURL* curl = Curl();
    if (curl == nullptr) {
      result.error = curl_error;
      return result;
    }
    const CurlCalls& c = *curl_calls;
    Transfer t{this, &job, {}, false};
    char errbuf[CURL_ERROR_SIZE] = {};
    // Clears the options of the previous download but keeps open connections, so a run of files
    // from one host can share one.
    c.easy_reset(curl);
    c.easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a transfer off the main
    // thread.
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                  static_cast<long>(options.connect_timeout.count()));
    c.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.transfer_timeout.count()));
    c.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    c.easy_setopt(curl, CURLOPT_USERAGENT, "casino-client");
    c.easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Worker::OnData);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    c.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
    c.easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Progress calls are off by default; without this line OnProgress would not run and a cancel
    // could not stop the transfer.
    c.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = c.easy_perform(curl);
    // Read before the error check, so a transfer that broke off after the headers still reports
    // its status.
    c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.http_status);
    if (code != CURLE_OK) {
      if (t.too_large) {
        result.error =
            "the body is larger than " + std::to_string(options.max_body_bytes) + " bytes";
      } else {
        // The buffer holds the detailed message when libcurl wrote one; otherwise the general text
        // for the code is used.
        result.error = errbuf[0] != '\0' ? errbuf : c.easy_strerror(code);
      }
      return result;
    }
    if (result.http_status < 200 || result.http_status >= 300) {
      result.error = "HTTP status " + std::to_string(result.http_status);
      return result;
    }
    result.ok = true;
    result.bytes = std::move(t.body);
    return result;
  }

  WebLoadResult Process(const State& job) {
    WebLoadResult result;
    if (!IsAllowedUrl(job.url)) {
      result.error = "only http and https URLs are loaded";
      return result;
    }
    if (job.options.use_cache) {
      if (auto cached = ReadCache(job)) {
        WebLoadResult hit;
        hit.ok = true;
        hit.from_cache = true;
        hit.bytes = std::move(*cached);
        if (!job.picture) return hit;
        // Entries hold the undecoded body, so each hit is decoded again and held to the current
        // limits.
        hit.picture = DecodePicture(hit.bytes, nullptr, options.picture_limits);
        if (hit.picture) return hit;
        RemoveCache(job);  // a bad entry is fetched again
      }
    }
    result = Fetch(job);
    if (!result.ok) return result;
    if (job.picture) {
      std::string error;
      result.picture = DecodePicture(result.bytes, &error, options.picture_limits);
      if (!result.picture) {
        result.ok = false;
        result.error = error;
        return result;
      }
    }
    // Reached only after a picture has decoded. LoadBytes stores its body unexamined under the
    // same key, so a later LoadPicture of that URL can still meet an entry that is no picture.
    if (job.options.use_cache) WriteCache(job, result.bytes);
    return result;
  }
};

WebAssetLoader::WebAssetLoader(MainThreadQueue& queue, Options options)
    : worker_(std::make_unique<Worker>(queue, std::move(options))) {
  // Started only when the Worker is fully built. The raw pointer stays valid because the
  // destructor joins the thread before worker_ is freed.
  worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

WebAssetLoader::~WebAssetLoader() {
  // Callbacks are dropped here, on the main thread, including those of results still waiting in
  // the queue. The flag also aborts the running transfer, which keeps the join below short.
  for (auto& weak : worker_->started) {
    if (auto state = weak.lock()) {
      state->cancelled = true;
      state->done = nullptr;
    }
  }
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
    worker_->jobs.clear();
  }
  worker_->wake.notify_all();
  worker_->thread.join();
}

WebLoadHandle WebAssetLoader::LoadPicture(std::string url, WebLoadOptions options,
                                          WebLoadCallback done) {
  return Start(std::move(url), options, true, std::move(done));
}

WebLoadHandle WebAssetLoader::LoadBytes(std::string url, WebLoadOptions options,
                                        WebLoadCallback done) {
  return Start(std::move(url), options, false, std::move(done));
}

WebLoadHandle WebAssetLoader::Start(std::string url, WebLoadOptions options, bool picture,
                                    WebLoadCallback done) {
  auto state = std::make_shared<WebLoadHandle::State>();
  state->url = std::move(url);
  state->options = options;
  state->picture = picture;
  state->done = std::move(done);
  auto& started = worker_->started;
  // Forgets requests that nobody holds any more, so the list does not grow with every load.
  std::erase_if(started, [](const std::weak_ptr<WebLoadHandle::State>& w) { return w.expired(); });
  started.push_back(state);
  {
    std::lock_guard lock(worker_->mutex);
    worker_->jobs.push_back(state);
  }
  worker_->wake.notify_one();
  return WebLoadHandle(std::move(state));
}

void WebAssetLoader::ClearCache() {
  const auto& folder = worker_->options.cache_folder;
  if (folder.empty()) return;
  std::lock_guard lock(worker_->cache_mutex);
  std::error_code ec;
  size_t removed = 0;
  // The error_code forms make a missing or unreadable folder end the loop instead of throwing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Matched anywhere in the name, not just at its end, so a file such as a.cache.tmp would go
    // too.
    if (name.find(kCacheSuffix) != std::string::npos) {
      std::error_code rm;
      removed += std::filesystem::remove(it->path(), rm) ? 1 : 0;
    }
  }
  LogInfo(kTag, "cache cleared: " + std::to_string(removed) + " entries");
}

// Idle means the results have been posted, not delivered: callbacks still wait for the queue to be
// drained.
bool WebAssetLoader::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(worker_->mutex);
  return worker_->idle.wait_for(lock, timeout,
                                [&] { return worker_->jobs.empty() && !worker_->busy; });
}

bool WebAssetLoader::IsAllowedUrl(std::string_view url) { return IsWebUrl(url); }

}  // namespace platform::services
