#pragma once

#include "engine/platform/Http.h"

namespace desktop {

/// Web requests through libcurl: http and https only, with the peer checked. Normal play makes none, so the library
/// and the thirty others that it brings along are loaded by the first request and not at start-up.
class CurlHttp final : public engine::Http {
protected:
    std::unique_ptr<engine::HttpRequest> Send(const std::string& url, engine::HttpMethod method) override;
};

} // namespace desktop
