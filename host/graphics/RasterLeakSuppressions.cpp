// Fontconfig, Pango, HarfBuzz, Cairo and GLib keep process-wide caches (font lists, shaped
// glyphs, type registrations) that they never free. The leak checker of sanitized builds would
// report them as leaks in every program that lays out text; they are not ours to free.

namespace host::detail {
// Referenced from the raster code so that this file is always linked with it.
void keepRasterLeakSuppressions() {}
} // namespace host::detail

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libcairo.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libfreetype.so\n";
}
