/*
 * Serves web addresses and local files through one request type. Fetch reads a path with a leading
 * slash at once and wraps the result with Answered; other addresses go to the virtual Send, which
 * here answers with an error.
 */
#include "engine/platform/Http.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace engine {
namespace {

class FinishedRequest final : public HttpRequest {
public:
    bool Poll() override { return true; }
};

HttpResponse ReadLocalFile(const std::string& path) {
    HttpResponse response;
    if (auto bytes = ReadFile(path)) {
        response.status = 200;
        // Taken before the move, after which the size of the bytes is unspecified.
        response.contentLength = std::ssize(*bytes);
        response.body = std::move(*bytes);
    } else {
        // Missing files are reported in HTTP's terms, so callers can treat both sources alike.
        response.status = 404;
        response.error = "cannot read " + path;
    }
    return response;
}

} // namespace

std::unique_ptr<HttpRequest> Http::Fetch(const std::string& url, HttpMethod method) {
    return url.starts_with('/') ? Answered(ReadLocalFile(url)) : Send(url, method);
}

std::unique_ptr<HttpRequest> Http::Send(const std::string& url, HttpMethod) {
    HttpResponse response;
    response.error = "no network to reach " + url;
    return Answered(std::move(response));
}

std::unique_ptr<HttpRequest> Http::Answered(HttpResponse response) {
    auto request = std::make_unique<FinishedRequest>();
    request->response = std::move(response);
    return request;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Works on bytes, so a UTF-8 "é" becomes %C3%A9. The cast keeps high bytes from being
        // negative.
        if (UNRESERVED.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace engine
