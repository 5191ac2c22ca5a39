#pragma once
// One HTTP/1.1 connection to the cloud server through libcurl, reused between requests. Used
// from the cloud client's worker thread only.
#include <chrono>
#include <string>

namespace services {

struct HttpAnswer {
    // 0 when no answer came (no connection, timeout): the server counts as unreachable.
    int Status = 0;
    std::string Body;
    std::string NextToken;
    std::string Error;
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
