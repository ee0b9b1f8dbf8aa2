#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// How a request ended.
struct HttpResponse {
    /// Why it failed, be it the network or a status of 400 and above. Empty on success.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// The size in bytes that the server announced, or 0.
    std::int64_t contentLength = 0;

    bool Ok() const { return error.empty(); }
};

/// A request under way, which a routine polls once a frame. Destroying it gives the request up.
///
///     const auto request = Http::Get().Fetch(url);
///     while (!request->Poll())
///         co_await NextFrame();
///     if (request->response.Ok()) ...
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Takes in what has arrived, without waiting. True once `response` is complete.
    virtual bool Poll() = 0;

    HttpResponse response;
};

enum class HttpMethod { Get, Head };

/// Reads from the web. This base class is a machine with no network, on which only local files can be fetched.
class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    /// Starts a request for an http or https address. An absolute path is read from the disk instead.
    std::unique_ptr<HttpRequest> Fetch(const std::string& url, HttpMethod method = HttpMethod::Get);

    /// A request that is over before it is first polled.
    static std::unique_ptr<HttpRequest> Answered(HttpResponse response);

protected:
    virtual std::unique_ptr<HttpRequest> Send(const std::string& url, HttpMethod method);
};

/// Makes any text safe as one part of an address: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

} // namespace engine
