/*
 * Plays scripted answers to peers on two listeners, "master" and "game". Start gets a certificate,
 * binds both hosts, fills their ports into the scenario texts and gives each side its application.
 * After that Poll drives everything: it services the hosts, OnRequest picks a rule for a request,
 * StartRound puts the rule's timeline into the shared scheduled_ list, and Poll sends what has
 * come due. Poll uses both hosts unchecked, so Start must have returned true first. Nothing here
 * takes a lock, so listener callbacks have to run on Poll's thread.
 */
#include "server.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/messaging/certificate.h"

namespace testserver {

namespace msg = platform::messaging;

namespace {
constexpr const char* kTag = "TestServer";

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// One listener's state: its host, its application and the counters of its peers. Peer ids are
// looked up per side, so the same id on the other side is a different peer.
class TestServer::Side : public msg::HostListener {
 public:
  Side(TestServer& server, std::string name) : server_(server), name_(std::move(name)) {}
  void OnOperationRequest(msg::PeerId peer, const msg::OperationRequest& request) override {
    server_.OnRequest(*this, peer, request);
  }
  void OnPeerConnected(msg::PeerId peer, const std::string& app) override {
    platform::LogInfo(kTag, name_ + ": peer " + std::to_string(peer) + " connected to " + app);
  }
  void OnPeerDisconnected(msg::PeerId peer, const std::string& reason) override {
    platform::LogInfo(kTag, name_ + ": peer " + std::to_string(peer) + " left: " + reason);
    server_.OnPeerLeft(*this, peer);
  }

  // The peer's counters, from the scenario's starting values at its first use.
  Counters& CountersOf(msg::PeerId peer) {
    auto it = counters.find(peer);
    // Copies the starting values, so one peer's changes never reach another peer or the
    // application.
    if (it == counters.end()) it = counters.emplace(peer, app.counters).first;
    return it->second;
  }

  TestServer& server_;
  std::string name_;
  // Empty until the end of Start. Afterwards the rules must not be moved, added or removed,
  // because scheduled sends point into their timelines.
  Application app;
  std::map<msg::PeerId, Counters> counters;
  std::unique_ptr<msg::Host> host;
};

// Reuses the pair in `dir` when both files can be read. If either is missing, a new pair replaces
// both, since a certificate is of no use without its own key; the fingerprint then changes too.
bool LoadOrMakeCertificate(const std::string& dir, std::string& cert_pem, std::string& key_pem,
                           std::string& error) {
  namespace fs = std::filesystem;
  const std::string cert_path = (fs::path(dir) / "server.crt").string();
  const std::string key_path = (fs::path(dir) / "server.key").string();
  auto cert = ReadFile(cert_path);
  auto key = ReadFile(key_path);
  if (cert && key) {
    cert_pem = *cert;
    key_pem = *key;
    return true;
  }
  std::error_code ec;
  // A failure here is not reported through `ec`; it shows up when the files below cannot be
  // written.
  fs::create_directories(dir, ec);
  auto made = msg::GenerateSelfSignedCertificate("casino test server", error);
  if (!made) return false;
  {
    std::ofstream out(cert_path, std::ios::binary | std::ios::trunc);
    out << made->certificate_pem;
    if (!out) {
      error = "cannot write " + cert_path;
      return false;
    }
  }
  // Created with owner-only rights before the key is written into it.
  const mode_t old_mask = umask(077);
  std::ofstream out(key_path, std::ios::binary | std::ios::trunc);
  umask(old_mask);
  out << made->private_key_pem;
  // Closing flushes the buffer, so the test below also sees a write that fails at the last moment,
  // such as on a full disk.
  out.close();
  if (!out) {
    error = "cannot write " + key_path;
    return false;
  }
  // The umask acts only on a file being created; this sets the rights of a key file that was
  // already there.
  fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace, ec);
  cert_pem = made->certificate_pem;
  key_pem = made->private_key_pem;
  return true;
}

TestServer::TestServer(ServerOptions options) : options_(std::move(options)) {}

// Start may have failed at any step, so each pointer is tested. The hosts stop before the record
// closes, while both sides still exist.
TestServer::~TestServer() {
  if (master_ && master_->host) master_->host->Stop();
  if (game_ && game_->host) game_->host->Stop();
  if (record_ != nullptr) std::fclose(record_);
}

// On false, `error` says why, and whatever was already built stays for the destructor to stop and
// close.
bool TestServer::Start(std::string& error) {
  started_ = std::chrono::steady_clock::now();
  std::string cert, key;
  if (!LoadOrMakeCertificate(options_.cert_dir, cert, key, error)) return false;
  auto fp = msg::CertificateFingerprint(cert);
  if (!fp) {
    error = "the certificate in " + options_.cert_dir + " cannot be read";
    return false;
  }
  fingerprint_ = *fp;

  if (options_.scenario_paths.empty()) {
    error = "no scenario";
    return false;
  }
  std::vector<std::string> texts;
  for (const std::string& path : options_.scenario_paths) {
    auto text = ReadFile(path);
    if (!text) {
      error = "cannot read the scenario " + path;
      return false;
    }
    texts.push_back(std::move(*text));
  }

  // Held by pointer so their addresses stay fixed: the hosts and the scheduled sends keep plain
  // pointers to them.
  master_ = std::make_unique<Side>(*this, "master");
  game_ = std::make_unique<Side>(*this, "game");
  // Bind first (the ports may be chosen by the system), then read the scenario with them.
  for (auto [side, port] : {std::pair{master_.get(), options_.master_port},
                            std::pair{game_.get(), options_.game_port}}) {
    msg::HostSettings hs;
    hs.bind_address = options_.bind_address;
    hs.port = port;
    hs.certificate_pem = cert;
    hs.private_key_pem = key;
    side->host = std::make_unique<msg::Host>(hs, side);
    if (!side->host->Start(error)) {
      error = side->name_ + ": " + error;
      return false;
    }
    listeners_.push_back({side->name_, options_.bind_address, side->host->port()});
  }
  // Taken from the running hosts and not from the options, where the port may have been left for
  // the system to choose.
  const std::map<std::string, std::string> vars = {
      {"game_port", std::to_string(game_->host->port())},
      {"master_port", std::to_string(master_->host->port())},
      {"fingerprint", fingerprint_},
  };
  std::optional<Scenario> scenario;
  {
    Scenario all;
    for (size_t i = 0; i < texts.size(); ++i) {
      auto one = ParseScenarioFile(Substitute(texts[i], vars), error);
      if (!one || !AppendScenario(all, std::move(*one), error)) {
        error = options_.scenario_paths[i] + ": " + error;
        return false;
      }
    }
    // An `after` may name a rule from another file, so this waits until all are appended, and its
    // error carries no file name.
    if (!ResolveScenario(all, error)) return false;
    scenario = std::move(all);
  }
  master_->app = std::move(scenario->master);
  game_->app = std::move(scenario->game);
  // Nobody knows the ports before they are printed, so no peer has asked for an application yet.
  master_->host->SetApplications({master_->app.name});
  game_->host->SetApplications({game_->app.name});
  // Opened last, because "w" empties the file: a start that fails on the scenario leaves an
  // earlier record as it was.
  if (!options_.record_path.empty()) {
    record_ = std::fopen(options_.record_path.c_str(), "w");
    if (record_ == nullptr) {
      error = "cannot write " + options_.record_path;
      return false;
    }
  }
  return true;
}

void TestServer::WriteRecord(const nlohmann::json& line) {
  if (record_ == nullptr) return;
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), record_);
  // Flushed line by line, so a reader can follow the record while the server runs.
  std::fflush(record_);
}

namespace {
nlohmann::json CommandOf(const msg::ParameterTable& params) {
  if (auto command = params.Get<int32_t>(0)) return *command;
  return nullptr;
}
}  // namespace

// Times count from Start on the steady clock, so setting the system's clock does not disturb them.
nlohmann::json TestServer::RecordHead(const Side& side, msg::PeerId peer) const {
  return {
      {"time_ms", std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started_)
                      .count()},
      {"listener", side.name_},
      {"application", side.app.name},
      {"peer", peer},
  };
}

// Called for unmatched requests too; their index is -1, written as a null rule.
void TestServer::Record(const Side& side, msg::PeerId peer, const msg::OperationRequest& request,
                        int rule) {
  if (record_ == nullptr) return;
  nlohmann::json line = RecordHead(side, peer);
  line["operation"] = request.operation_code;
  line["encrypted"] = request.encrypted;
  line["params"] = TableToJson(request.parameters);
  line["command"] = CommandOf(request.parameters);
  line["rule"] = rule >= 0 ? nlohmann::json(rule) : nlohmann::json(nullptr);
  WriteRecord(line);
}

// `fields` are merged into the head, and a field with the same name would replace it. A null
// `params` leaves out both "command" and "params", as for a disconnect.
void TestServer::RecordSent(const Side& side, msg::PeerId peer, const char* what,
                            nlohmann::json fields, const ParameterTable* params, int rule) {
  if (record_ == nullptr) return;
  nlohmann::json line = RecordHead(side, peer);
  line["sent"] = what;
  for (auto& [key, value] : fields.items()) line[key] = value;
  if (params) {
    line["command"] = CommandOf(*params);
    line["params"] = TableToJson(*params);
  }
  line["rule"] = rule;
  WriteRecord(line);
}

void TestServer::OnRequest(Side& side, msg::PeerId peer, const msg::OperationRequest& request) {
  int index = -1;
  Rule* rule = FindRule(side.app, request, &index);
  Record(side, peer, request, index);
  if (rule == nullptr) {
    platform::LogInfo(kTag, side.name_ + ": no rule for " + request.parameters.DebugString());
    return;
  }
  // The request is copied into shared ownership because the sends outlive this callback. The last
  // argument counts the rounds still to come after this one: 2 for `rounds` 3, and -1 for no end.
  StartRound(side, peer, index, std::make_shared<const msg::OperationRequest>(request),
             std::chrono::steady_clock::now(), rule->repeat_forever ? -1 : rule->rounds - 1);
}

// Schedules one round's sends and, if more rounds follow, an item with a null entry that starts
// the next. With rounds 3 and round_ms 1000, rounds start at 0, 1000 and 2000 ms with 2, 1 and 0
// left. A delay longer than round_ms is allowed; that send then falls among those of a later
// round.
void TestServer::StartRound(Side& side, msg::PeerId peer, int rule,
                            std::shared_ptr<const msg::OperationRequest> request,
                            std::chrono::steady_clock::time_point start, int rounds_left) {
  const Rule& r = side.app.rules[static_cast<size_t>(rule)];
  for (const TimelineEntry& e : r.timeline) {
    scheduled_.push_back(
        {start + std::chrono::milliseconds(e.delay_ms), &side, peer, rule, &e, request, 0});
  }
  if (rounds_left != 0) {
    // Added after the round's own sends, so at an equal due time those go first. A count of -1
    // stays -1 and never reaches 0.
    scheduled_.push_back({start + std::chrono::milliseconds(r.round_ms), &side, peer, rule, nullptr,
                          request, rounds_left > 0 ? rounds_left - 1 : -1});
  }
  // Equal due times keep the order they were written in.
  std::stable_sort(scheduled_.begin(), scheduled_.end(),
                   [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
}

void TestServer::OnPeerLeft(Side& side, msg::PeerId peer) {
  // Nothing more goes to a peer that left; its repeating timelines end here.
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.side == &side && s.peer == peer; });
  // A later use of the same id begins again from the starting values. The rules' use counts belong
  // to the application and are not reset.
  side.counters.erase(peer);
}

namespace {
// The answer's parameters: the entry's, the keys copied from the request (typed as they came),
// and the request's key 0 when the answer has none.
// The computed keys come last, from the peer's counters as they stand when the answer goes.
msg::ParameterTable AnswerParams(const TimelineEntry& entry, const msg::OperationRequest& request,
                                 Counters& counters) {
  msg::ParameterTable params = entry.params;
  for (const auto& [to, from] : entry.copies) {
    if (const msg::Value* v = request.parameters.Find(from)) {
      params.Set(to, *v);
    } else {
      platform::LogInfo(kTag, "the request has no key " + std::to_string(from) +
                                  " to copy into key " + std::to_string(to));
    }
  }
  // Tested after the copies, so a key 0 from the entry or from a copy wins over the request's.
  if (!params.Has(0)) {
    if (const msg::Value* command = request.parameters.Find(0)) params.Set(0, *command);
  }
  ApplyCounters(entry, request, counters, params);
  return params;
}
}  // namespace

// Needs a non-null entry; Poll handles the round items itself. Building an answer may change the
// peer's counters, so AnswerParams must run exactly once per send.
void TestServer::Send(const Scheduled& s) {
  const TimelineEntry& e = *s.entry;
  msg::Host& host = *s.side->host;
  Counters& counters = s.side->CountersOf(s.peer);
  switch (e.kind) {
    case TimelineEntry::Kind::kResponse: {
      msg::OperationResponse r{e.operation.value_or(s.request->operation_code), e.return_code,
                               e.debug, AnswerParams(e, *s.request, counters)};
      // Recorded before the send, because the response is moved into the host.
      RecordSent(*s.side, s.peer, "response",
                 {{"operation", r.operation_code},
                  {"return_code", r.return_code},
                  {"debug", r.debug_message}},
                 &r.parameters, s.rule);
      host.SendResponse(s.peer, std::move(r));
      break;
    }
    case TimelineEntry::Kind::kEvent: {
      msg::EventData ev{e.code, AnswerParams(e, *s.request, counters)};
      RecordSent(*s.side, s.peer, "event", {{"code", ev.code}}, &ev.parameters, s.rule);
      host.SendEvent(s.peer, std::move(ev));
      break;
    }
    case TimelineEntry::Kind::kDisconnect:
      RecordSent(*s.side, s.peer, "disconnect", nlohmann::json::object(), nullptr, s.rule);
      host.DisconnectPeer(s.peer, "the scenario closes the connection");
      break;
    case TimelineEntry::Kind::kCounters: {
      // A counters entry sends and records nothing, so the table is just there for the call.
      msg::ParameterTable unused;
      ApplyCounters(e, *s.request, counters, unused);
      break;
    }
  }
}

void TestServer::Poll() {
  master_->host->Service();
  game_->host->Service();
  // Read after both Service calls, so an entry with delay 0 for a request that arrived during them
  // goes out in this same Poll.
  const auto now = std::chrono::steady_clock::now();
  // What is due leaves the list first: sending may start rounds or drop a peer's sends.
  auto first_later = std::find_if(scheduled_.begin(), scheduled_.end(),
                                  [&](const Scheduled& s) { return s.due > now; });
  // The list is sorted by due time, so what is due is its front part.
  std::vector<Scheduled> due(std::make_move_iterator(scheduled_.begin()),
                             std::make_move_iterator(first_later));
  scheduled_.erase(scheduled_.begin(), first_later);
  // Items in `due` are out of OnPeerLeft's reach, so peers closed during this pass are remembered
  // here and their remaining items skipped.
  std::vector<std::pair<const Side*, msg::PeerId>> closed;
  for (const Scheduled& s : due) {
    const std::pair<const Side*, msg::PeerId> who{s.side, s.peer};
    if (std::find(closed.begin(), closed.end(), who) != closed.end()) continue;
    if (s.entry == nullptr) {
      // Starts from the due time and not from `now`, so late polls do not add up to drift. The new
      // sends go into scheduled_ and wait for the next Poll even if already due, so an endless
      // timeline with round_ms 0 plays one round per Poll instead of looping here.
      StartRound(*s.side, s.peer, s.rule, s.request, s.due, s.rounds_left);
      continue;
    }
    Send(s);
    if (s.entry->kind == TimelineEntry::Kind::kDisconnect) {
      closed.push_back(who);
      // Drops the peer's later sends and counters at once, without waiting for the host to report
      // the disconnect; a second call for the same peer does no harm.
      OnPeerLeft(*s.side, s.peer);
    }
  }
}

}  // namespace testserver
