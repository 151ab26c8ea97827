/*
 * Produces the files of a catalogue's bundle and keeps its folder in step with the list. Each
 * entry's maker is looked up by name in the generator registries, and its result is encoded in
 * memory as PNG, GLB or WAV. The bytes then go through the write-if-changed step, which feeds the
 * report. Random numbers are seeded from the entry's path or name, so an entry's output does not
 * depend on the others. Files that no entry produced are deleted last.
 */
#include "tools/assetforge/Forge.hpp"

#include "tools/assetforge/ChangedFiles.hpp"
#include "tools/assetforge/Generators.hpp"

#include <sndfile.h>

#include <cstring>
#include <set>
#include <string_view>

namespace tools::assetforge {

namespace fs = std::filesystem;

namespace {

// Cairo hands over the PNG in pieces, so each call appends to the vector that drawTexture passes
// as `closure`.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint8_t> drawTexture(const std::string& make, const nlohmann::json& json,
                                      const std::string& path, int fallbackSize) {
    auto it = Generators::textures().find(make);
    if (it == Generators::textures().end())
        throw AssetListError(path + ": no texture generator named " + make);
    const Params params{json};
    // "size" sets both sides and "width" or "height" overrides one of them: size 128 with height
    // 32 gives 128 x 32.
    const int size = params.integer("size", fallbackSize);
    const int width = params.integer("width", size), height = params.integer("height", size);
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw AssetListError(path + ": texture size out of range");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The seed comes from `path`, so renaming an entry changes the picture of any maker that draws
    // random numbers.
    Rng rng = Rng::forPath(path);
    Canvas canvas{cr, width, height, params, rng};
    it->second(canvas);
    cairo_destroy(cr);
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(surface, appendPng, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

// libsndfile writing into memory.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    // May lie beyond the end of `bytes` after a seek; a read there returns 0 and a write first
    // fills the gap with zeros.
    sf_count_t position = 0;
};

// The callbacks capture nothing, as they must convert to plain C function pointers; their state
// arrives as `user`, the MemoryFile given to sf_open_virtual.
SF_VIRTUAL_IO memoryIO() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) {
        return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
    };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        auto* f = static_cast<MemoryFile*>(user);
        const sf_count_t base = whence == SEEK_SET   ? 0
                                : whence == SEEK_CUR ? f->position
                                                     : static_cast<sf_count_t>(f->bytes.size());
        // Clamps a seek before the start to 0, but leaves the upper side open.
        f->position = std::max<sf_count_t>(0, base + offset);
        return f->position;
    };
    io.read = [](void* ptr, sf_count_t count, void* user) {
        auto* f = static_cast<MemoryFile*>(user);
        const auto available =
            std::max<sf_count_t>(0, static_cast<sf_count_t>(f->bytes.size()) - f->position);
        const auto n = std::min(count, available);
        if (n > 0)
            std::memcpy(ptr, f->bytes.data() + f->position, static_cast<std::size_t>(n));
        f->position += n;
        return n;
    };
    io.write = [](const void* ptr, sf_count_t count, void* user) {
        auto* f = static_cast<MemoryFile*>(user);
        // Grows the buffer only when the write passes its end, because libsndfile goes back to
        // update the header. With 100 bytes, writing 10 at position 40 overwrites 40 to 49 and the
        // size stays 100.
        const auto end = static_cast<std::size_t>(f->position + count);
        if (f->bytes.size() < end)
            f->bytes.resize(end);
        std::memcpy(f->bytes.data() + f->position, ptr, static_cast<std::size_t>(count));
        f->position += count;
        return count;
    };
    io.tell = [](void* user) {
        return static_cast<MemoryFile*>(user)->position;
    };
    return io;
}

std::vector<std::uint8_t> encodeWav(const Sound& sound, const std::string& path) {
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | (sound.compact ? SF_FORMAT_IMA_ADPCM : SF_FORMAT_PCM_16);
    MemoryFile file;
    SF_VIRTUAL_IO io = memoryIO();
    // The handle keeps using `file` until it is closed, so `file` must outlive it.
    SNDFILE* handle = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (handle == nullptr)
        throw AssetListError(path + ": cannot encode sound: " + sf_strerror(nullptr));
    sf_write_float(handle, sound.samples.data(), static_cast<sf_count_t>(sound.samples.size()));
    // Closing completes the header and any unfinished block, so the bytes may be taken only
    // afterwards.
    sf_close(handle);
    return file.bytes;
}

void writeAndCount(const fs::path& file, const std::vector<std::uint8_t>& bytes, ForgeReport& report) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (writeIfChanged(file, text))
        ++report.written;
    else
        ++report.unchanged;
}

// A mesh entry may place its texture coordinates in a part of a texture that several meshes
// share (an atlas): "uvRect" [u0, v0, u1, v1] maps the maker's unit square onto that rectangle,
// "uvPoint" [u, v] gives every vertex that one texel, a flat colour of the atlas.
void placeInAtlas(GlbScene& scene, const Params& params) {
    const auto rect = params.numbers("uvRect", {});
    const auto point = params.numbers("uvPoint", {});
    // Without a rectangle of four numbers or a point of two, the coordinates stay as the maker set
    // them. When both are given, the point wins.
    if (rect.size() != 4 && point.size() != 2)
        return;
    for (auto& mesh : scene.meshes) {
        for (auto& primitive : mesh.primitives) {
            for (auto& uv : primitive.geometry.uvs) {
                if (point.size() == 2) {
                    uv = {static_cast<float>(point[0]), static_cast<float>(point[1])};
                } else {
                    // With uvRect [0.5, 0, 1, 0.5], the coordinate (0.5, 1) becomes (0.75, 0.5).
                    uv = {static_cast<float>(rect[0] + uv.x * (rect[2] - rect[0])),
                          static_cast<float>(rect[1] + uv.y * (rect[3] - rect[1]))};
                }
            }
        }
    }
}

} // namespace

std::vector<std::uint8_t> makeFile(const FileEntry& entry) {
    const std::string make = entry.make.empty() ? std::string(namesOf(entry.kind).defaultMaker) : entry.make;
    const Params params{entry.params};
    switch (entry.kind) {
    case EntryKind::texture:
        return drawTexture(make, entry.params, entry.path(), 64);
    case EntryKind::mesh:
    // A collider group is made by a mesh generator too and gives the same kind of GLB file.
    case EntryKind::colliderGroup: {
        auto it = Generators::meshes().find(make);
        if (it == Generators::meshes().end())
            throw AssetListError(entry.path() + ": no mesh generator named " + make);
        GlbScene scene = it->second(params);
        placeInAtlas(scene, params);
        return scene.encode();
    }
    case EntryKind::audio: {
        auto it = Generators::sounds().find(make);
        if (it == Generators::sounds().end())
            throw AssetListError(entry.path() + ": no sound generator named " + make);
        Rng rng = Rng::forPath(entry.path());
        return encodeWav(it->second(params, rng), entry.path());
    }
    default:
        return {};
    }
}

// The name stands in for the path, both as the random seed and in error messages.
std::vector<std::uint8_t> makeSkybox(const SkyboxEntry& entry) {
    return drawTexture(entry.make.empty() ? "library" : entry.make, entry.params, entry.name, 256);
}

ForgeReport forgeCatalogue(const Catalogue& catalogue, const fs::path& resources) {
    ForgeReport report;
    const fs::path bundle = resources / catalogue.bundleName;
    std::set<fs::path> made;
    for (const auto& f : catalogue.files) {
        // A skipped entry adds nothing to `made`, so its file survives the sweep below only if
        // another entry writes the same path.
        if (f.sharesMeshFile(catalogue))
            continue;
        const fs::path file = bundle / f.folder / (f.file + "." + f.diskExtension());
        writeAndCount(file, makeFile(f), report);
        // Paths are normalised on both sides of the comparison; otherwise "a/./b.png" would not
        // match "a/b.png" and a file just written would be removed.
        made.insert(file.lexically_normal());
    }
    for (const auto& s : catalogue.skyboxes) {
        const fs::path file = bundle / (s.name + ".png");
        writeAndCount(file, makeSkybox(s), report);
        made.insert(file.lexically_normal());
    }
    if (fs::exists(bundle)) {
        // Strays are collected first, so that nothing is deleted while the iterator is still
        // walking the folder. Only regular files are taken; emptied folders stay. An exception
        // from a maker above leaves before this point, and then nothing is removed.
        std::vector<fs::path> stray;
        for (const auto& e : fs::recursive_directory_iterator(bundle))
            if (e.is_regular_file() && !made.contains(e.path().lexically_normal()))
                stray.push_back(e.path());
        for (const auto& p : stray) {
            fs::remove(p);
            ++report.removed;
        }
    }
    return report;
}

} // namespace tools::assetforge
