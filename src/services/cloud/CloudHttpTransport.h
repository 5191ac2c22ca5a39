#pragma once
// One HTTP/1.1 connection to the cloud server through libcurl, reused between requests. Used
// from the cloud client's worker thread only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace services {

struct HttpAnswer {
    // 0 when no answer came (no connection, timeout): the server counts as unreachable.
    int Status = 0;
    std::string Body;
    std::string NextToken;
    std::string Error;
    // The server's time when it answered (X-Server-Time, ms since 1970), and when the request
    // left and the answer came back by the steady clock: the round trip that bounds it.
    std::optional<std::int64_t> ServerTimeMs;
    std::chrono::steady_clock::time_point SentAt{};
    std::chrono::steady_clock::time_point ReceivedAt{};
};

class CloudHttpTransport {
  public:
    CloudHttpTransport(std::string baseUrl, std::chrono::milliseconds timeout);
    ~CloudHttpTransport();
    CloudHttpTransport(const CloudHttpTransport&) = delete;
    CloudHttpTransport& operator=(const CloudHttpTransport&) = delete;

    // `target` is the path and query ("/v1/data?path=..."); `token` may be empty.
    HttpAnswer Send(const std::string& method, const std::string& target, const std::string& token,
                    const std::string& body);
    // Percent-encodes a query value.
    std::string Escape(const std::string& text);

  private:
    std::string _baseUrl;
    std::chrono::milliseconds _timeout;
    void* _curl = nullptr;
};

}  // namespace services
