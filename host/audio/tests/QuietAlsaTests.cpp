/*
 * Provokes a real error inside the ALSA library and checks that it reaches the log and not
 * standard error.
 */
#include "host/audio/QuietAlsa.hpp"

#include "host/log/Log.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace host {
namespace {

// A PCM that does not exist makes ALSA complain through its error handler.
TEST(QuietAlsa, AlsaComplaintsBecomeDebugRecordsInsteadOfLinesOnStandardError) {
    // Loaded at run time, so the test builds without ALSA and is skipped where the library is
    // absent.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (alsa == nullptr)
        GTEST_SKIP() << "ALSA is not installed";
    using PcmOpen = int (*)(void**, const char*, int, int);
    using PcmClose = int (*)(void*);
    auto open = reinterpret_cast<PcmOpen>(dlsym(alsa, "snd_pcm_open"));
    auto close = reinterpret_cast<PcmClose>(dlsym(alsa, "snd_pcm_close"));
    ASSERT_TRUE(open && close);

    ScopedLogCapture log;
    // Must come before the failing open, or ALSA's default handler would print the complaint to
    // standard error.
    quietAlsaErrors();
    ::testing::internal::CaptureStderr();
    void* pcm = nullptr;
    const int result = open(&pcm, "playden_no_such_device", 0, 0);
    const std::string written = ::testing::internal::GetCapturedStderr();
    if (result == 0)
        close(pcm);
    EXPECT_NE(result, 0);
    EXPECT_EQ(written, "");
    EXPECT_TRUE(log.contains("ALSA")) << "the complaint is kept as a debug record";
    dlclose(alsa);
}

} // namespace
} // namespace host
