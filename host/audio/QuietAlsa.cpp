/*
 * Finds ALSA's error-handler setter with dlopen and dlsym and gives it a variadic handler that
 * formats each message into one debug record. Where the library or the symbol is missing, nothing
 * is changed.
 */
#include "host/audio/QuietAlsa.hpp"

#include "host/log/Log.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace host {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void logAlsaError(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Text past 511 characters is cut; a null format gives an empty text.
    std::vsnprintf(text, sizeof text, format ? format : "", arguments);
    va_end(arguments);
    Logger("com.playden.app", "music")
        .debug(std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
               (function ? function : "?") + "): " + text);
}

} // namespace

void quietAlsaErrors() {
    static std::once_flag once;
    // Callers arriving together wait until the first has finished, so none goes on to open a
    // device halfway through.
    std::call_once(once, [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (alsa == nullptr)
            return;
        auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set != nullptr)
            set(&logAlsaError);
        // The handle is kept: unloading would drop the handler before SDL loads the library.
    });
}

} // namespace host
