#include "host/render/GlStartAhead.hpp"

#include <chrono>

namespace host {

GlStartAhead GlStartAhead::offscreenPicture(RendererOptions options) {
    return GlStartAhead(std::async(std::launch::async, [options] {
        Result result;
        result.picture = OffscreenPicture::create(&result.error, options);
        // Handed over: the taker's thread makes the context current.
        if (result.picture) result.picture->context().release();
        return result;
    }));
}

GlStartAhead GlStartAhead::driverOnly() {
    return GlStartAhead(std::async(std::launch::async, [] {
        OffscreenContext::loadDriver();
        return Result{nullptr, "only the driver was loaded ahead"};
    }));
}

GlStartAhead::~GlStartAhead() {
    if (work_.valid()) work_.wait();
}

std::unique_ptr<OffscreenPicture> GlStartAhead::takePicture(std::string* error) {
    if (!work_.valid()) {
        if (error != nullptr) *error = "the picture made ahead was already taken";
        return nullptr;
    }
    Result result = work_.get();
    if (result.picture && !result.picture->context().makeCurrent()) {
        if (error != nullptr) *error = "the off-screen context made ahead cannot be made current on this thread";
        return nullptr;
    }
    if (!result.picture && error != nullptr) *error = result.error;
    return std::move(result.picture);
}

bool GlStartAhead::isDone() const {
    return !work_.valid() || work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void GlStartAhead::waitForDriver() {
    if (work_.valid()) work_.wait();
}

} // namespace host
