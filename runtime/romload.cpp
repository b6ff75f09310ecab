// Loading the ROM set named by the game descriptor: whole files, the program-ROM
// region by its layout rows, the sprite-ROM region from interleaved pairs, the
// system's own files and the sample ROMs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "runtime/core.h"
#include "runtime/files.h"

namespace {
constexpr size_t kMaxPath = 1023;
constexpr uint64_t kSystemRomSize = 0x20000;
constexpr uint64_t kSystemFixSize = 0x20000;   // the tile decoding reads this much
constexpr uint64_t kShrinkSize = 0x10000;
}  // namespace

uint8_t* load_rom_file(const char* dir, const char* name, uint64_t* size_out) {
    *size_out = 0;
    int need = snprintf(nullptr, 0, "%s/%s", dir, name);
    char* path = static_cast<char*>(malloc((size_t)need + 1));
    if (!path) {
        fprintf(stderr, "error: out of memory opening %s/%s\n", dir, name);
        return nullptr;
    }
    snprintf(path, (size_t)need + 1, "%s/%s", dir, name);
    // A path that does not fit is refused rather than cut to some other file's
    // name; anything but a regular file (a folder, a device, a FIFO, which is
    // not waited for) cannot be a ROM image.
    std::string why = "File name too long";
    int fd = (size_t)need <= kMaxPath ? open_regular_input(path, &why) : -1;
    if (fd < 0) {
        if (why == strerror(ENOENT))
            fprintf(stderr, "error: cannot open %s\n", path);
        else
            fprintf(stderr, "error: cannot open %s: %s\n", path, why.c_str());
        free(path);
        return nullptr;
    }
    struct stat st;
    fstat(fd, &st);
    uint64_t size = (uint64_t)st.st_size;
    uint8_t* buffer = static_cast<uint8_t*>(malloc(size ? size : 1));
    if (!buffer) {
        fprintf(stderr, "error: out of memory loading %s (%llu bytes)\n", path, (unsigned long long)size);
        free(path);
        close(fd);
        return nullptr;
    }
    uint64_t got = 0;
    int read_error = 0;
    while (got < size) {
        ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read_error = errno;
        if (n <= 0) break;
        got += (uint64_t)n;
    }
    close(fd);
    if (got != size) {
        if (read_error)
            fprintf(stderr, "error: cannot read %s: %s\n", path, strerror(read_error));
        else
            fprintf(stderr, "error: cannot read %s: it ended after %llu of %llu bytes\n", path,
                    (unsigned long long)got, (unsigned long long)size);
        free(path);
        free(buffer);
        return nullptr;
    }
    free(path);
    *size_out = size;
    return buffer;
}

void byteswap_words(uint8_t* buffer, uint64_t length) {
    for (uint64_t i = 0; i + 1 < length; i += 2) {
        uint8_t t = buffer[i];
        buffer[i] = buffer[i + 1];
        buffer[i + 1] = t;
    }
}

namespace {
uint8_t* allocate_region(const char* what, uint64_t size) {
    uint8_t* region = static_cast<uint8_t*>(calloc(size ? size : 1, 1));
    if (!region)
        fprintf(stderr, "error: out of memory for the %s (%llu bytes)\n", what, (unsigned long long)size);
    return region;
}
}  // namespace

uint8_t* load_rom_layout(const char* dir, const game_descriptor_t& d) {
    uint8_t* region = allocate_region("program ROM", d.program_size);
    if (!region) return nullptr;
    for (const rom_layout_entry& row : d.layout) {
        if (!row.name) break;
        uint64_t size = 0;
        uint8_t* file = load_rom_file(dir, row.name, &size);
        if (!file) {
            free(region);
            return nullptr;
        }
        if ((uint64_t)row.file_offset + row.length > size ||
            (uint64_t)row.dest_offset + row.length > d.program_size) {
            fprintf(stderr, "error: %s is smaller than the layout expects\n", row.name);
            free(file);
            free(region);
            return nullptr;
        }
        memcpy(region + row.dest_offset, file + row.file_offset, row.length);
        if (row.byte_swap) byteswap_words(region + row.dest_offset, row.length);
        free(file);
    }
    return region;
}

uint8_t* load_sprite_rom_pairs(const char* dir, const game_descriptor_t& d) {
    uint8_t* region = allocate_region("sprite ROMs", d.sprite_size);
    if (!region) return nullptr;
    uint64_t offset = 0;
    for (int pair = 0; pair < 8; pair++) {
        const char* first_name = d.sprite_roms[2 * pair];
        const char* second_name = d.sprite_roms[2 * pair + 1];
        if (!first_name) break;
        uint64_t size1 = 0, size2 = 0;
        uint8_t* first = load_rom_file(dir, first_name, &size1);
        uint8_t* second = second_name ? load_rom_file(dir, second_name, &size2) : nullptr;
        bool fits = first && second && size1 == size2 && offset + 2 * size1 <= d.sprite_size;
        if (first && second && size1 != size2)
            fprintf(stderr, "error: %s is %llu bytes but %s is %llu: the two files of a sprite pair must be the same size\n",
                    first_name, (unsigned long long)size1, second_name, (unsigned long long)size2);
        else if (first && second && !fits)
            fprintf(stderr, "error: %s and %s (2 x %llu bytes) do not fit the %llu-byte sprite region after %llu bytes\n",
                    first_name, second_name, (unsigned long long)size1, (unsigned long long)d.sprite_size,
                    (unsigned long long)offset);
        if (!fits) {
            free(first);
            free(second);
            free(region);
            return nullptr;
        }
        for (uint64_t k = 0; k < size1; k++) {
            region[offset + 2 * k] = first[k];
            region[offset + 2 * k + 1] = second[k];
        }
        offset += 2 * size1;
        free(first);
        free(second);
    }
    return region;
}

namespace {
// A file that read may still be too short for what reads it later: it then
// counts as missing, and its line says what was expected.
bool too_short(const uint8_t* image, uint64_t size, const char* name, uint64_t least) {
    if (!image) return true;
    if (size >= least) return false;
    if (least == 1)
        fprintf(stderr, "error: %s is empty\n", name);
    else
        fprintf(stderr, "error: %s is %llu bytes; at least %llu expected\n", name, (unsigned long long)size,
                (unsigned long long)least);
    return true;
}
}  // namespace

void free_rom_set(rom_set* set) {
    for (uint8_t* image : {set->program, set->system_rom, set->system_fix, set->system_sound, set->shrink,
                           set->sprites, set->fix, set->sound})
        free(image);
    for (uint8_t* image : set->samples) free(image);
    *set = rom_set{};
}

int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const game_descriptor_t& d, rom_set* set) {
    *set = rom_set{};
    // Every one of the first eight is attempted before any is judged. Files too
    // short for what reads them later count as missing.
    set->program = load_rom_layout(rom_dir, d);
    set->system_rom = load_rom_file(bios_dir, bios_name, &set->system_rom_size);
    set->system_fix = load_rom_file(bios_dir, "sytl.sytl", &set->system_fix_size);
    set->system_sound = load_rom_file(bios_dir, "sya1.sya1", &set->system_sound_size);
    set->shrink = load_rom_file(bios_dir, "sy-zt.zt", &set->shrink_size);
    set->sprites = load_sprite_rom_pairs(rom_dir, d);
    set->fix = d.fix_rom ? load_rom_file(rom_dir, d.fix_rom, &set->fix_size) : nullptr;
    set->sound = d.sound_rom ? load_rom_file(rom_dir, d.sound_rom, &set->sound_size) : nullptr;

    bool failed = !set->program || !set->system_rom || !set->sprites;
    failed |= too_short(set->system_fix, set->system_fix_size, "sytl.sytl", kSystemFixSize);
    failed |= too_short(set->system_sound, set->system_sound_size, "sya1.sya1", 1);
    failed |= too_short(set->shrink, set->shrink_size, "sy-zt.zt", kShrinkSize);
    failed |= too_short(set->fix, set->fix_size, d.fix_rom, 1);
    failed |= too_short(set->sound, set->sound_size, d.sound_rom, 1);
    if (failed) {
        fprintf(stderr, "error: missing ROM files; see docs/running.md for the expected set\n");
        free_rom_set(set);
        return 1;
    }
    if (set->system_rom_size < kSystemRomSize) {
        fprintf(stderr, "error: %s is not a 128 KB system ROM\n", bios_name);
        free_rom_set(set);
        return 1;
    }
    byteswap_words(set->system_rom, kSystemRomSize);

    for (int i = 0; i < 8 && d.sample_roms[i]; i++) {
        set->samples[i] = load_rom_file(rom_dir, d.sample_roms[i], &set->sample_sizes[i]);
        if (!set->samples[i]) {
            free_rom_set(set);
            return 1;
        }
        set->sample_count = i + 1;
    }
    return 0;
}
