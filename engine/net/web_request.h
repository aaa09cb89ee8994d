#pragma once
// Web requests: GET of a text or an image, over http and https only (redirects too), with a
// byte cap, a time cap and, for images, a pixel cap. Transfers run on libcurl's multi
// interface, advanced by the world's poll step once a frame; a request is done at the earliest
// in the frame after it was made, and its result is read from the handle. A few transfers start
// in a frame and one finished picture is decoded in a frame, so many requests at once cost
// their frames little each.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/web_address.h"
#include "engine/render/texture.h"

namespace eng {

struct WebLimits {
    std::size_t maxBytes = 4u << 20;
    double timeoutSeconds = 20;
    int maxRedirects = 5;
    long long maxPixels = 2048ll * 2048ll;  // images only
};

class WebRequest {
public:
    enum class Kind { Text, Texture };

    // Starts a GET; an address that is not http(s) fails (at the next poll) without a transfer.
    static std::shared_ptr<WebRequest> GetText(std::string url, WebLimits limits = {});
    static std::shared_ptr<WebRequest> GetTexture(std::string url, WebLimits limits = {});

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }
    bool isDone() const { return done_; }
    // Done with a 2xx answer (and, for an image, a picture that could be decoded).
    bool success() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    std::size_t downloadedBytes() const { return bytes_; }
    // The body (texts; kept for images too).
    const std::string& text() const { return body_; }
    const TexturePtr& texture() const { return texture_; }
    // Stops the transfer; the request is done with the error "aborted".
    void Abort();

    WebRequest(std::string url, Kind kind, WebLimits limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

private:
    friend class WebService;
    void Finish(std::string error);
    void Decode();

    std::string url_;
    Kind kind_;
    WebLimits limits_;
    void* handle_ = nullptr;  // CURL*
    bool done_ = false;
    bool overCap_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::size_t bytes_ = 0;
    std::string body_;
    TexturePtr texture_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace eng
