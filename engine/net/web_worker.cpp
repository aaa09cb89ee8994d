/*
 * Runs web transfers on one background thread around a curl multi handle. Start and Cancel queue
 * work under the mutex and wake the loop. Each round of Run takes both queues, begins and drops
 * transfers, lets curl progress and moves completed ones to finished_, where Collect picks them
 * up. Easy handles and active_ are used by the worker thread alone and need no lock.
 */
#include "engine/net/web_worker.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/picture_decode.h"

namespace eng {
namespace {

// How long the loop sleeps when nothing wakes it: new work and stopping wake it at once.
constexpr int kIdleWaitMs = 500;

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

// Curl calls this for each piece of the body; returning less than it was given makes curl fail the
// transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<WebTransfer*>(user);
    const std::size_t n = size * count;
    // Tested before appending, so body never outgrows the cap: with a cap of 100 and 90 bytes
    // held, a piece of 20 is dropped whole and bytes stays 90.
    if (t->bytes + n > t->limits.maxBytes) {
        t->overCap = true;
        return 0;  // stops the transfer
    }
    t->body.append(data, n);
    t->bytes += n;
    return n;
}

void Decode(WebTransfer& t) {
    // Set before the outcome is known, so a picture that fails to decode also goes through the
    // service's one-per-poll queue.
    t.decoded = true;
    DecodedPicture picture = DecodePicture(t.body, t.limits.maxPixels);
    if (!picture.error.empty()) {
        t.error = std::move(picture.error);
        return;
    }
    t.texture = Texture2D::FromPixels(picture.width, picture.height, picture.rgba.data());
}

}  // namespace

WebWorker::WebWorker() : multi_(curl_multi_init()) {
    toStart_.reserve(16);
    finished_.reserve(16);
    active_.reserve(16);
    // Started last, because Run uses the multi handle and the lists at once.
    thread_ = std::thread([this] { Run(); });
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(Multi(multi_));
    // The join must precede the cleanup: the loop uses the multi handle to its end and detaches
    // its easy handles on the way out.
    thread_.join();
    curl_multi_cleanup(Multi(multi_));
}

void WebWorker::Start(WebTransferPtr transfer) {
    {
        std::lock_guard lock(mutex_);
        toStart_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(Multi(multi_));
}

void WebWorker::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        toCancel_.push_back(id);
    }
    curl_multi_wakeup(Multi(multi_));
}

void WebWorker::Collect(std::vector<WebTransferPtr>& out) {
    // Lets a poll with nothing finished skip the mutex. The flag is set and cleared under the
    // lock, so a transfer finishing meanwhile is not missed.
    if (!anyFinished_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    for (auto& t : finished_) out.push_back(std::move(t));
    finished_.clear();
    anyFinished_.store(false, std::memory_order_relaxed);
}

void WebWorker::Run() {
    std::vector<WebTransferPtr> starting;
    std::vector<std::uint64_t> cancelling;
    starting.reserve(16);
    cancelling.reserve(16);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Swapping keeps the lock short and reuses both buffers. The local lists must be empty
            // here, or old entries would land back in the shared queues.
            starting.swap(toStart_);
            cancelling.swap(toCancel_);
        }
        // Starts first: a transfer cancelled right after its start comes in the same batch.
        for (auto& t : starting) Begin(std::move(t));
        starting.clear();
        for (std::uint64_t id : cancelling) Drop(id);
        cancelling.clear();
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left))
            if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
        // Curl remembers a wakeup sent while the loop was busy, so work queued since the swap
        // makes this return at once.
        curl_multi_poll(Multi(multi_), nullptr, 0, kIdleWaitMs, nullptr);
    }
    for (auto& t : active_) Detach(*t);
    active_.clear();
}

void WebWorker::Begin(WebTransferPtr transfer) {
    WebTransfer& t = *transfer;
    CURL* easy = curl_easy_init();
    t.easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    // Redirect targets are limited separately below, since only the first address was checked
    // before the start.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(t.limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(t.limits.timeoutSeconds * 1000));
    // Catches a size the server announces up front; Receive enforces the cap when none is given.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.limits.maxBytes));
    // Keeps curl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The game fetches a few small files: one connection each, closed when its answer is in.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    // Curl keeps this raw pointer. It stays valid when the unique_ptr moves into active_, as the
    // transfer itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_multi_add_handle(Multi(multi_), easy);
    active_.push_back(std::move(transfer));
}

void WebWorker::Detach(WebTransfer& t) {
    // A null handle means it was already detached. Curl wants the handle out of the multi before
    // it is cleaned up.
    if (!t.easy) return;
    curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(t.easy));
    curl_easy_cleanup(static_cast<CURL*>(t.easy));
    t.easy = nullptr;
}

void WebWorker::Drop(std::uint64_t id) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](const WebTransferPtr& t) { return t->id == id; });
    // The transfer may have completed before the cancel arrived; it is then in finished_ and still
    // gets collected.
    if (it == active_.end()) return;
    Detach(**it);
    active_.erase(it);
}

void WebWorker::Complete(void* easy, int code) {
    auto it = std::find_if(active_.begin(), active_.end(), [easy](const WebTransferPtr& t) { return t->easy == easy; });
    if (it == active_.end()) return;
    WebTransferPtr transfer = std::move(*it);
    active_.erase(it);
    WebTransfer& t = *transfer;
    // Must be read before Detach frees the easy handle.
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &t.responseCode);
    Detach(t);
    const auto result = CURLcode(code);
    // Checked first, because a stop from Receive reaches here as a plain write error that would
    // hide the reason. Then come transport errors, then the status: a 404 has a CURLE_OK result
    // and fails only on its code.
    if (t.overCap || result == CURLE_FILESIZE_EXCEEDED)
        t.error = "the answer is longer than " + std::to_string(t.limits.maxBytes) + " bytes: cut off";
    else if (result != CURLE_OK)
        t.error = curl_easy_strerror(result);
    else if (t.responseCode < 200 || t.responseCode >= 300)
        t.error = "HTTP/1.1 " + std::to_string(t.responseCode);
    // Decoded before the lock is taken, so Collect on the main thread does not wait for it.
    if (t.error.empty() && t.picture) Decode(t);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(transfer));
    anyFinished_.store(true, std::memory_order_release);
}

}  // namespace eng
