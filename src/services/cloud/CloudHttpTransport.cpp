/*
 * Sends one blocking request at a time over a single libcurl handle. Send sets every option anew,
 * and the two callbacks fill the answer while curl_easy_perform runs. Transport failures come back
 * as Error with Status 0, whereas any HTTP status, even an error one, counts as an answer.
 */
#include "services/cloud/CloudHttpTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <optional>
#include <string_view>

namespace services {
namespace {
// libcurl may deliver the body in several pieces, hence the append. Returning anything but the
// full byte count would abort the transfer.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The value of header `name` (lower case, with its colon) when `line` is that header.
std::optional<std::string> HeaderValue(std::string_view line, std::string_view name) {
    // Also keeps the index below inside `line`; a header with nothing at all after its colon is no
    // match.
    if (line.size() <= name.size()) return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) != name[i])
            return std::nullopt;
    // Strips the line end and leading spaces: "X-Server-Time: 1700\r\n" yields "1700".
    std::string value(line.substr(name.size()));
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    return value;
}

// Whole milliseconds only: anything else is no reading.
std::optional<std::int64_t> Milliseconds(const std::string& text) {
    // Fifteen digits always fit in 64 bits, so stoll cannot throw. "-5" and "12a" are turned away
    // by the digit check.
    if (text.empty() || text.size() > 15 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

// Called once for each header line. If a header repeats, the last one wins, and an unreadable time
// clears an earlier reading.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* out) {
    const std::string_view line(data, size * count);
    auto& answer = *static_cast<HttpAnswer*>(out);
    if (auto token = HeaderValue(line, "x-next-token:")) answer.NextToken = std::move(*token);
    if (auto time = HeaderValue(line, "x-server-time:")) answer.ServerTimeMs = Milliseconds(*time);
    return size * count;
}

// The global set-up is process-wide, so several transports share one call, and it has to precede
// the first easy handle.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CloudHttpTransport::CloudHttpTransport(std::string baseUrl, std::chrono::milliseconds timeout)
    : _baseUrl(std::move(baseUrl)), _timeout(timeout) {
    while (!_baseUrl.empty() && _baseUrl.back() == '/') _baseUrl.pop_back();
    GlobalInit();
    // May be null on failure; Send checks for that and reports it.
    _curl = curl_easy_init();
}

CloudHttpTransport::~CloudHttpTransport() {
    if (_curl) curl_easy_cleanup(static_cast<CURL*>(_curl));
}

std::string CloudHttpTransport::Escape(const std::string& text) {
    char* escaped =
        curl_easy_escape(static_cast<CURL*>(_curl), text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    // The string belongs to libcurl and must be released by it, after the copy; null is accepted.
    curl_free(escaped);
    return out;
}

HttpAnswer CloudHttpTransport::Send(const std::string& method, const std::string& target,
                                    const std::string& token, const std::string& body) {
    HttpAnswer answer;
    CURL* curl = static_cast<CURL*>(_curl);
    if (!curl) {
        answer.Error = "libcurl could not be initialised";
        return answer;
    }
    // Clears the last request's options, among them pointers to locals that are gone, but keeps
    // live connections for reuse.
    curl_easy_reset(curl);
    const std::string url = _baseUrl + target;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A server on this machine is reached directly, whatever proxy the environment names.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl's timeouts from using signals, which do not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Caps the whole request, connecting included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.Body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string authorization = "Authorization: Bearer " + token;
    if (!token.empty()) headers = curl_slist_append(headers, authorization.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method != "GET") {
        // libcurl does not copy the body, so `body` must live until the transfer ends. The
        // explicit size lets it be empty or contain zero bytes. The custom method set above still
        // replaces the POST this option implies.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    // Both stamps sit right against the transfer, so the round trip includes no set-up work.
    answer.SentAt = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(curl);
    answer.ReceivedAt = std::chrono::steady_clock::now();
    // The list has to stay alive during the transfer and is freed before either return.
    curl_slist_free_all(headers);
    // A transfer can break off midway, so a partial body and a server time already read are
    // dropped.
    if (code != CURLE_OK) {
        answer.Error = std::string("the server cannot be reached: ") + curl_easy_strerror(code);
        answer.Body.clear();
        answer.ServerTimeMs.reset();
        return answer;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.Status = static_cast<int>(status);
    return answer;
}

}  // namespace services
