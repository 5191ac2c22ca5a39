/*
 * Turns database calls into queued requests that one worker thread sends over HTTP, with the
 * results posted back as closures for Pump. A request goes from Enqueue through Run and Handle to
 * Execute, which picks the endpoint and sorts the answer into success, refusal or "try later".
 * Writes that meet a "try later" are parked in _pending, mirrored to a file, and flushed after
 * _retryAt. _mutex guards _queue and _answers; the account, token, revisions and parked writes
 * belong to the worker once it runs, so closures for the main thread carry copies of what they
 * need.
 */
#include "services/cloud/HttpCloudDatabase.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/CloudPath.h"
#include "services/cloud/ServerClock.h"

namespace services {
namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// No answer, or one that says "not now": the request may succeed later unchanged.
bool IsTransient(const HttpAnswer& answer) {
    return answer.Status == 0 || answer.Status == 429 || answer.Status >= 500;
}

// Prefers the transport's own text when nothing was received, then a string "error" in the body,
// then the bare status. A body that did not parse is no object and falls through to the last case.
std::string ErrorOf(const HttpAnswer& answer, const json& body) {
    if (answer.Status == 0) return answer.Error;
    if (body.is_object() && body.contains("error") && body["error"].is_string())
        return body["error"].get<std::string>();
    return "the server answered " + std::to_string(answer.Status);
}
}  // namespace

// The transport is built from _options because the parameter has already been moved from; this
// relies on _options being declared before _transport. The worker starts last, so the account and
// outbox load without a lock.
HttpCloudDatabase::HttpCloudDatabase(Options options)
    : _options(std::move(options)), _transport(_options.ServerUrl, _options.Timeout) {
    _account = ServerAccount::Load(_options.AccountFile);
    // Writes left waiting by the last run go first, once the server answers.
    LoadOutbox();
    if (_account) {
        _storedPlayer = _account->Player;
        const std::string player = _account->Player;
        // The handler is looked up when Pump runs this, not now, so one set after construction but
        // before the first Pump still hears of the stored account.
        Post([this, player] {
            if (_onAccount) _onAccount(player);
        });
    }
    _worker = std::thread([this] { Run(); });
}

// join waits for an exchange in progress, and the members the worker uses must outlive it.
// Requests still in _queue are dropped unanswered, while parked writes stay in the outbox file;
// call Drain first when the rest matter.
HttpCloudDatabase::~HttpCloudDatabase() {
    _stop = true;
    _wake.notify_all();
    _worker.join();
}

void HttpCloudDatabase::OnAccount(std::function<void(const std::string&)> handler) {
    _onAccount = std::move(handler);
}

void HttpCloudDatabase::Get(std::string_view path, engine::CloudCallback done) {
    // The braces fill Request in declaration order: What, Path, Value, Field, Limit, Done,
    // ChildrenDone, EntryDone. Reordering that struct means changing each of these calls.
    Enqueue({Kind::Get, std::string(path), nullptr, {}, 0, std::move(done), {}, {}});
}

void HttpCloudDatabase::Set(std::string_view path, const json& value, engine::CloudCallback done) {
    Enqueue({Kind::Set, std::string(path), value, {}, 0, std::move(done), {}, {}});
}

void HttpCloudDatabase::Remove(std::string_view path, engine::CloudCallback done) {
    Enqueue({Kind::Remove, std::string(path), nullptr, {}, 0, std::move(done), {}, {}});
}

void HttpCloudDatabase::GetChildrenOrderedBy(std::string_view path, std::string_view field,
                                             std::size_t limitLast,
                                             engine::CloudChildrenCallback done) {
    Enqueue({Kind::Children,
             std::string(path),
             nullptr,
             std::string(field),
             limitLast,
             {},
             std::move(done),
             {}});
}

void HttpCloudDatabase::SubmitRatingEntry(const json& entry, RatingEntryCallback done) {
    Enqueue({Kind::Entry, {}, entry, {}, 0, {}, {}, std::move(done)});
}

void HttpCloudDatabase::RatingEntryStatus(const std::string& id, RatingEntryCallback done) {
    // The entry id travels in Field, and Execute reads it back from there.
    Enqueue({Kind::EntryStatus, {}, nullptr, id, 0, {}, {}, std::move(done)});
}

void HttpCloudDatabase::SyncClock() {
    Enqueue({Kind::Time, {}, nullptr, {}, 0, {}, {}, {}});
}

void HttpCloudDatabase::Enqueue(Request request) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(request));
    }
    _wake.notify_one();
}

void HttpCloudDatabase::Post(std::function<void()> answer) {
    std::lock_guard lock(_mutex);
    _answers.push_back(std::move(answer));
}

void HttpCloudDatabase::Pump() {
    {
        std::lock_guard lock(_mutex);
        if (_answers.empty()) return;
        // Swapping lets the callbacks run without the lock, since they may start new requests and
        // Enqueue takes the same mutex. Answers posted meanwhile wait for the next Pump. A
        // callback must not call Pump itself, as that would swap _running under the loop.
        _running.swap(_answers);
    }
    for (auto& answer : _running) answer();
    _running.clear();
}

bool HttpCloudDatabase::Drain(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        Pump();
        bool idle = false;
        {
            std::lock_guard lock(_mutex);
            // Each term covers one stage of a request: queued, in the worker's hands, answered but
            // not yet run, or parked. The check follows Pump, so requests started by callbacks
            // extend the wait. While the server stays away a parked write keeps this false until
            // the deadline.
            idle = _queue.empty() && _answers.empty() && !_busy && _pendingCount == 0;
        }
        if (idle) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Pump();
    return false;
}

void HttpCloudDatabase::Run() {
    while (!_stop) {
        std::optional<Request> next;
        {
            std::unique_lock lock(_mutex);
            const auto ready = [this] { return _stop || !_queue.empty(); };
            // With nothing parked only a new request or a stop needs to wake the worker; otherwise
            // it also wakes at _retryAt to try the parked writes. Writes loaded at start go out
            // without delay, because _retryAt begins at the clock's epoch.
            if (_pending.empty())
                _wake.wait(lock, ready);
            else
                _wake.wait_until(lock, _retryAt, ready);
            if (_stop) break;
            if (!_queue.empty()) {
                next = std::move(_queue.front());
                _queue.pop_front();
                // Set under the lock that covers the pop, so Drain cannot see the request as gone
                // from the queue before it counts as busy.
                _busy = true;
            }
        }
        // Parked writes go before the request just taken. If the flush empties _pending, a new
        // write is then sent directly; if not, Handle parks it behind the others.
        if (!_pending.empty() && Clock::now() >= _retryAt) Flush();
        if (next) Handle(std::move(*next));
        _busy = false;
    }
}

void HttpCloudDatabase::Handle(Request request) {
    const bool isWrite = request.What == Kind::Set || request.What == Kind::Remove;
    // Writes keep their order: behind any that wait for the server.
    if (isWrite && !_pending.empty()) return Park(std::move(request));
    // Until _retryAt, reads and entries fail here without waiting for a network timeout. The first
    // one after it goes out and serves as the probe. A clock request has no callback, so during
    // this pause it simply lapses.
    if (!isWrite && !_online && Clock::now() < _retryAt) {
        const std::string error = "the server is unreachable; the device copy is used";
        if (request.What == Kind::Entry || request.What == Kind::EntryStatus)
            return AnswerEntry(request, {RatingEntryAnswer::Kind::Later, error, nullptr});
        if (request.What == Kind::Children)
            return AnswerChildren(request, engine::CloudChildrenResult::Failure(error));
        return Answer(request, engine::CloudResult::Failure(error));
    }
    if (Execute(request) == Delivery::Unreachable && isWrite) Park(std::move(request));
}

// Keeps one waiting write for each exact path. A later write takes the earlier one's place in the
// order: with a=1, b=2 waiting, a=3 gives a=3, b=2. The replaced write's caller is told of a
// failure, since its value is not sent.
void HttpCloudDatabase::Park(Request request) {
    for (Request& waiting : _pending) {
        if (waiting.Path != request.Path) continue;
        Answer(waiting, engine::CloudResult::Failure("replaced by a later write to " +
                                                     request.Path + " before it was sent"));
        waiting = std::move(request);
        KeepOutbox();
        return;
    }
    _pending.push_back(std::move(request));
    _pendingCount = _pending.size();
    KeepOutbox();
}

std::filesystem::path HttpCloudDatabase::OutboxFile() const {
    return _options.AccountFile.parent_path() / "server-outbox.json";
}

// Rewrites the whole list after each change to _pending. Callbacks are not stored, so writes
// loaded after a restart are sent with nobody to answer.
void HttpCloudDatabase::KeepOutbox() const {
    json writes = json::array();
    for (const Request& request : _pending)
        writes.push_back({{"path", request.Path},
                          {"remove", request.What == Kind::Remove},
                          {"value", request.Value}});
    const std::filesystem::path file = OutboxFile();
    std::error_code ignored;
    // An empty list removes the file, so the next start does not send delivered writes again.
    if (writes.empty()) {
        std::filesystem::remove(file, ignored);
        return;
    }
    if (auto why = ServerAccount::WriteOwnerOnly(file, writes.dump()); !why.empty())
        engine::Log::Error("cloud: the writes waiting for the server are not kept: " + why);
}

void HttpCloudDatabase::LoadOutbox() {
    std::ifstream in(OutboxFile(), std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    const json writes = json::parse(text.str(), nullptr, false);
    if (!writes.is_array()) {
        in.close();
        const std::filesystem::path aside = OutboxFile().string() + ".damaged";
        std::error_code ignored;
        // Moved away because the next KeepOutbox would otherwise overwrite or remove the
        // unreadable file.
        std::filesystem::rename(OutboxFile(), aside, ignored);
        engine::Log::Error("cloud: " + OutboxFile().string() +
                           " is not a list of writes; kept aside as " + aside.string() +
                           " and not sent");
        return;
    }
    for (const json& write : writes) {
        if (!write.is_object() || !write.contains("path") || !write["path"].is_string()) continue;
        Request request;
        request.What = write.value("remove", false) ? Kind::Remove : Kind::Set;
        request.Path = write["path"].get<std::string>();
        request.Value = write.value("value", json());
        _pending.push_back(std::move(request));
    }
    _pendingCount = _pending.size();
}

// Sends from the front and stops at the first write that cannot be delivered, which preserves the
// order. A write leaves the list only after its attempt, so a crash in between sends it again on
// the next start. A refused write is removed too, as Execute has answered it.
void HttpCloudDatabase::Flush() {
    while (!_pending.empty() && !_stop) {
        if (Execute(_pending.front()) == Delivery::Unreachable) return;
        _pending.erase(_pending.begin());
        _pendingCount = _pending.size();
        KeepOutbox();
    }
}

// Trades the stored player and secret for a token, or without an account asks for a new one, whose
// answer brings player, secret and first token together.
bool HttpCloudDatabase::SignIn(HttpAnswer& failure) {
    HttpAnswer answer;
    if (_account) {
        answer = Send("POST", "/v1/tokens", {},
                      json{{"player", _account->Player}, {"secret", _account->Secret}}.dump());
    } else {
        answer = Send("POST", "/v1/accounts", {}, "{}");
    }
    const json body = json::parse(answer.Body, nullptr, false);
    if (answer.Status != 200 || !body.is_object() || !body.contains("token")) {
        failure = answer;
        return false;
    }
    if (!_account) {
        _account =
            ServerAccount{body["player"].get<std::string>(), body["secret"].get<std::string>()};
        // A failed store is only logged: this run goes on with the account in memory.
        if (auto why = _account->Store(_options.AccountFile); !why.empty())
            engine::Log::Error("cloud account: " + why);
        const std::string player = _account->Player;
        Post([this, player] {
            if (_onAccount) _onAccount(player);
        });
    }
    _token = body["token"].get<std::string>();
    return true;
}

// Passes clock readings on through Post, because the clock belongs to the main thread. The send
// and receive times go along so that the wait for Pump can be discounted. Only status 0 counts as
// unreachable here; a 503 still proves contact.
HttpAnswer HttpCloudDatabase::Send(const std::string& method, const std::string& target,
                                   const std::string& token, const std::string& body) {
    HttpAnswer answer = _transport.Send(method, target, token, body);
    if (answer.Status == 0) {
        Post([this] {
            if (_clock) _clock->Unreachable();
        });
    } else if (answer.ServerTimeMs) {
        Post([this, ms = *answer.ServerTimeMs, sent = answer.SentAt, received = answer.ReceivedAt] {
            if (_clock) _clock->Observe(ms, sent, received);
        });
    }
    return answer;
}

HttpAnswer HttpCloudDatabase::Call(const std::string& method, const std::string& target,
                                   const std::string& body) {
    // A 401 gets one more try, with the token that came with it or, if none did, after a new
    // sign-in. A second 401 ends in a fixed error. A failed sign-in is returned as it is, so its
    // status decides whether the request may be retried.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (_token.empty()) {
            HttpAnswer failure;
            if (!SignIn(failure)) return failure;
        }
        HttpAnswer answer = Send(method, target, _token, body);
        // Each token is spent by the request it signs; the answer brings the next.
        _token = answer.NextToken;
        if (answer.Status != 401) return answer;
    }
    HttpAnswer refused;
    refused.Status = 401;
    refused.Body = json{{"error", "the server does not accept this device's account"}}.dump();
    return refused;
}

// Revisions are tracked by the first two segments: a path of a, b, c, d belongs to "a/b". An
// invalid or shorter path gives an empty string, for which no revision is recorded.
std::string HttpCloudDatabase::DocumentOf(const std::string& path) {
    const engine::CloudPath parsed = engine::CloudPath::Parse(path);
    if (!parsed.IsValid() || parsed.Segments().size() < 2) return {};
    return parsed.Segments()[0] + "/" + parsed.Segments()[1];
}

HttpCloudDatabase::Delivery HttpCloudDatabase::Execute(Request& request) {
    const std::string query = "?path=" + _transport.Escape(request.Path);
    const std::string document = DocumentOf(request.Path);
    HttpAnswer answer;
    switch (request.What) {
        case Kind::Get:
            answer = Call("GET", "/v1/data" + query, {});
            break;
        case Kind::Set: {
            json body{{"value", request.Value}};
            // The base is looked up when the write is sent, not when it was queued, so a parked
            // write uses the latest revision learned by then.
            if (auto known = _revisions.find(document); known != _revisions.end())
                body["baseRevision"] = known->second;
            answer = Call("PUT", "/v1/data" + query, body.dump());
            break;
        }
        case Kind::Remove:
            answer = Call("DELETE", "/v1/data" + query, {});
            break;
        case Kind::Time:
            // Goes through Send rather than Call, so it neither needs nor spends a token.
            answer = Send("GET", "/v1/time", {}, {});
            break;
        case Kind::Children:
            answer = Call("GET",
                          "/v1/children" + query + "&field=" + _transport.Escape(request.Field) +
                              "&limitLast=" + std::to_string(request.Limit),
                          {});
            break;
        case Kind::Entry:
            answer = Call("POST", "/v1/rating/entries", request.Value.dump());
            break;
        case Kind::EntryStatus:
            answer = Call("GET", "/v1/rating/entries?id=" + _transport.Escape(request.Field), {});
            break;
    }
    const json body = json::parse(answer.Body, nullptr, false);
    if (IsTransient(answer)) {
        const bool isWrite = request.What == Kind::Set || request.What == Kind::Remove;
        // Warns only on the change from online to offline, not at each failed retry.
        if (_online) engine::Log::Warning("cloud: " + ErrorOf(answer, body) + "; playing offline");
        _online = false;
        // With the default 5000 ms, a 503 now makes reads fail at once for the next five seconds.
        // A write returns unanswered to be parked, while other kinds go on below and receive the
        // failure.
        _retryAt = Clock::now() + _options.RetryEvery;
        if (isWrite) return Delivery::Unreachable;
    } else {
        // A refusal such as 404 counts as online too, since the server did respond.
        _online = true;
    }

    if (request.What == Kind::Entry || request.What == Kind::EntryStatus) {
        // An entry has three outcomes: 200 or 202 with an object is Answered, a transient status
        // is Later, and anything else is Refused.
        const bool answered = (answer.Status == 200 || answer.Status == 202) && body.is_object();
        AnswerEntry(request,
                    {answered              ? RatingEntryAnswer::Kind::Answered
                     : IsTransient(answer) ? RatingEntryAnswer::Kind::Later
                                           : RatingEntryAnswer::Kind::Refused,
                     answered ? std::string() : ErrorOf(answer, body), answered ? body : json()});
        return Delivery::Answered;
    }
    // A refused write also reports Answered: sending it again unchanged is not expected to help,
    // so it is neither parked nor kept in the outbox.
    if (answer.Status != 200 || !body.is_object()) {
        const std::string error = ErrorOf(answer, body);
        if (request.What == Kind::Children)
            AnswerChildren(request, engine::CloudChildrenResult::Failure(error));
        else
            Answer(request, engine::CloudResult::Failure(error));
        return Delivery::Answered;
    }
    if (body.contains("revision") && body["revision"].is_number_integer() && !document.empty()) {
        // A copy kept aside as older leaves this device behind the server: it keeps its base.
        if (body.value("outcome", std::string()) != "older")
            _revisions[document] = body["revision"].get<std::int64_t>();
        else
            engine::Log::Warning(
                "cloud: another device's newer save is current; this device's "
                "copy was kept beside it");
    }
    if (request.What == Kind::Children) {
        std::vector<engine::CloudChild> children;
        for (const auto& child : body.value("children", json::array()))
            children.push_back({child.value("key", std::string()), child.value("value", json())});
        AnswerChildren(request, engine::CloudChildrenResult::Success(std::move(children)));
    } else if (request.What == Kind::Get && body.contains("value")) {
        Answer(request, engine::CloudResult::Success(body["value"]));
    } else {
        Answer(request, engine::CloudResult::Success());
    }
    return Delivery::Answered;
}

// Moves the callback into a closure for Pump, so it does not run on the worker. Without a callback
// nothing is posted.
void HttpCloudDatabase::Answer(Request& request, engine::CloudResult result) {
    if (!request.Done) return;
    Post([done = std::move(request.Done), result = std::move(result)]() mutable {
        done(std::move(result));
    });
}

void HttpCloudDatabase::AnswerEntry(Request& request, RatingEntryAnswer answer) {
    if (!request.EntryDone) return;
    Post([done = std::move(request.EntryDone), answer = std::move(answer)]() mutable {
        done(std::move(answer));
    });
}

void HttpCloudDatabase::AnswerChildren(Request& request, engine::CloudChildrenResult result) {
    if (!request.ChildrenDone) return;
    Post([done = std::move(request.ChildrenDone), result = std::move(result)]() mutable {
        done(std::move(result));
    });
}

}  // namespace services
