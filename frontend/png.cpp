// PNG screenshots: 8-bit RGB, the image data in stored (uncompressed) deflate blocks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include "frontend/frontend.h"
#include "runtime/files.h"

static uint32_t crc_table[256];  // entry 1 is nonzero once built

static void build_crc_table() {
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        crc_table[n] = c;
    }
}

// CRC-32 continued from a previous value (0 to start).
uint32_t png_crc32(const uint8_t* data, uint64_t n, uint32_t crc) {
    if (crc_table[1] == 0) build_crc_table();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (uint64_t i = 0; i < n; i++) c = crc_table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t png_adler32(const uint8_t* data, uint64_t n) {
    uint32_t a = 1, b = 0;
    for (uint64_t i = 0; i < n; i++) {
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

static void put_be32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// Writes one chunk; returns 0 when every byte was written.
static int write_chunk(FILE* f, const char* type, const uint8_t* data, uint32_t len) {
    uint8_t head[8];
    put_be32(head, len);
    memcpy(head + 4, type, 4);
    uint32_t crc = png_crc32(head + 4, 4, 0);
    crc = png_crc32(data, len, crc);
    uint8_t tail[4];
    put_be32(tail, crc);
    if (fwrite(head, 1, 8, f) != 8) return -1;
    if (len && fwrite(data, 1, len, f) != len) return -1;
    if (fwrite(tail, 1, 4, f) != 4) return -1;
    return 0;
}

int png_write(const char* path, const uint32_t* pixels, int width, int height) {
    // Refuse what cannot make a valid file before anything is created on disk:
    // an empty image, or one whose data would not fit a chunk.
    if (!pixels || width <= 0 || height <= 0) return -1;
    const uint64_t row = 3 * static_cast<uint64_t>(width) + 1;
    const uint64_t raw_size = row * static_cast<uint64_t>(height);
    const uint64_t blocks = (raw_size + 65534) / 65535;
    const uint64_t zsize = raw_size + 5 * blocks + 6;
    if (zsize > 0x7FFFFFFFu) return -1;

    uint8_t* raw = static_cast<uint8_t*>(malloc(raw_size));
    uint8_t* z = static_cast<uint8_t*>(malloc(zsize));
    if (!raw || !z) {
        free(raw);
        free(z);
        output_file file;
        file.path = path;
        output_fail(&file, "out of memory");
        return -1;
    }

    uint8_t* out = raw;
    for (int y = 0; y < height; y++) {
        *out++ = 0;  // filter type: none
        const uint32_t* px = pixels + static_cast<uint64_t>(y) * static_cast<uint64_t>(width);
        for (int x = 0; x < width; x++) {
            *out++ = static_cast<uint8_t>(px[x] >> 16);
            *out++ = static_cast<uint8_t>(px[x] >> 8);
            *out++ = static_cast<uint8_t>(px[x]);
        }
    }

    uint8_t* zp = z;
    *zp++ = 0x78;
    *zp++ = 0x01;
    uint32_t a = 1, b = 0;
    for (uint64_t pos = 0; pos < raw_size;) {
        uint32_t len = static_cast<uint32_t>(raw_size - pos < 65535 ? raw_size - pos : 65535);
        *zp++ = (pos + len == raw_size) ? 1 : 0;
        *zp++ = static_cast<uint8_t>(len);
        *zp++ = static_cast<uint8_t>(len >> 8);
        *zp++ = static_cast<uint8_t>(~len);
        *zp++ = static_cast<uint8_t>(~len >> 8);
        for (uint32_t i = 0; i < len; i++) {
            uint8_t v = raw[pos + i];
            *zp++ = v;
            a = (a + v) % 65521;
            b = (b + a) % 65521;
        }
        pos += len;
    }
    put_be32(zp, (b << 16) | a);
    zp += 4;

    uint8_t ihdr[13];
    put_be32(ihdr, static_cast<uint32_t>(width));
    put_be32(ihdr + 4, static_cast<uint32_t>(height));
    ihdr[8] = 8;   // bit depth
    ihdr[9] = 2;   // truecolour RGB
    ihdr[10] = 0;  // deflate
    ihdr[11] = 0;  // adaptive filtering
    ihdr[12] = 0;  // no interlace

    // Written beside the target and moved over it when complete: a file that
    // cannot be written whole (a full disk) leaves the older one as it was.
    int rc = -1;
    output_file file;
    if (output_open(path, &file) == 0) {
        FILE* f = file.stream;
        static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
        int bad = fwrite(signature, 1, 8, f) != 8;
        bad = bad || write_chunk(f, "IHDR", ihdr, sizeof ihdr);
        bad = bad || write_chunk(f, "IDAT", z, static_cast<uint32_t>(zp - z));
        bad = bad || write_chunk(f, "IEND", nullptr, 0);
        if (bad) output_fail(&file, strerror(errno));
        rc = output_commit(&file);
    }
    free(raw);
    free(z);
    return rc;
}
