#pragma once

// The client calls libcurl through the pointers below, so curl's type-checking macros, which
// wrap the function names themselves, are left out.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

namespace host {

#define PLAYDEN_CURL_FUNCTIONS(X)                                                                            \
    X(curl_global_init)                                                                                      \
    X(curl_easy_init)                                                                                        \
    X(curl_easy_cleanup)                                                                                     \
    X(curl_easy_setopt)                                                                                      \
    X(curl_easy_perform)                                                                                     \
    X(curl_easy_getinfo)                                                                                     \
    X(curl_easy_strerror)                                                                                    \
    X(curl_slist_append)                                                                                     \
    X(curl_slist_free_all)

// The functions of libcurl that the HTTP client calls, under their own names.
struct CurlFunctions {
#define PLAYDEN_CURL_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
    PLAYDEN_CURL_FUNCTIONS(PLAYDEN_CURL_FUNCTION_POINTER)
#undef PLAYDEN_CURL_FUNCTION_POINTER
};

// libcurl is loaded by the first transfer rather than with the program: it brings some thirty
// libraries (TLS, Kerberos, LDAP, SSH...) that a launch would otherwise load and relocate
// before the first screen, and only the telemetry upload uses it.
//
// Loads the library of that file name (empty: the libcurl the program was built with) and
// binds its functions, once per name whatever the thread; blocking (the loader's work), so
// meant for a worker. Null, with the reason in `error`, when it is not installed or lacks a
// function; a failure is logged once.
const CurlFunctions* loadCurl(const std::string& fileName, std::string* error);

// Sets that libcurl up for the process, once (later calls give the first outcome). On the
// thread that sends, the main loop's: libcurl starts OpenSSL, which keeps state for the thread
// that starts it, and a worker's would be left over. False, with why, when it fails.
bool startCurl(const CurlFunctions& curl, std::string* error);

} // namespace host
