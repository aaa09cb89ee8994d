#pragma once
// The thread web transfers run on: libcurl's multi loop, with pictures decoded there as well, so
// that connecting, sending, receiving and decoding cost the main thread nothing. The main thread
// hands transfers in and collects the finished ones; a transfer belongs to one thread at a time,
// and every finished one (its texture too) is handed back, so the main thread frees them.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/render/texture.h"

namespace eng {

struct WebTransfer {
    std::uint64_t id = 0;
    bool picture = false;
    std::string url;
    WebLimits limits;
    // The outcome, written by the worker before the transfer is handed back.
    long responseCode = 0;
    std::size_t bytes = 0;
    std::string body;
    std::string error;    // empty on success
    bool decoded = false;  // a picture whose answer came and went through the decoder
    TexturePtr texture;
    // The worker's own.
    void* easy = nullptr;  // CURL*
    bool overCap = false;
};

using WebTransferPtr = std::unique_ptr<WebTransfer>;

class WebWorker {
public:
    WebWorker();   // starts the thread
    ~WebWorker();  // stops what is in flight and joins the thread
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Start(WebTransferPtr transfer);
    // The transfer is dropped; when it had finished already, it is still handed back.
    void Cancel(std::uint64_t id);
    // Appends the transfers finished since the last call, in the order they finished.
    void Collect(std::vector<WebTransferPtr>& out);

private:
    void Run();
    void Begin(WebTransferPtr transfer);
    void Drop(std::uint64_t id);
    void Complete(void* easy, int code);
    void Detach(WebTransfer& t);

    void* multi_;  // CURLM*
    std::mutex mutex_;
    std::vector<WebTransferPtr> toStart_;
    std::vector<std::uint64_t> toCancel_;
    std::vector<WebTransferPtr> finished_;
    std::atomic<bool> anyFinished_{false};
    bool stopping_ = false;
    std::vector<WebTransferPtr> active_;  // the worker's alone
    std::thread thread_;
};

}  // namespace eng
