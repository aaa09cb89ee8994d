#include "tests/support/loopback_server.h"

#include <stb/stb_image_write.h>

#include <chrono>
#include <vector>

namespace test {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    // One request a connection: a kept-alive connection would hold the stop for seconds.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the listen loop runs would be lost and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string PngBytes(int w, int h, eng::Color c) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < w * h; ++i)
        for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back((unsigned char)(v * 255.f + 0.5f));
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

bool StepUntil(TestWorld& world, const std::function<bool()>& done) {
    for (int i = 0; i < 2500; ++i) {
        if (done()) return true;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

}  // namespace test
