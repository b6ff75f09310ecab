// Reading the packed single-step vector files of testdata/ (their layout is at
// the top of tools/pack-test-vectors.py).
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

// A whole gzip file; false when it cannot be opened or does not unpack to its end.
inline bool read_gzip_file(const std::string& path, std::vector<uint8_t>& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    int n;
    while ((n = gzread(f, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + n);
    int err = Z_OK;
    gzerror(f, &err);
    gzclose(f);
    return n == 0 && err == Z_OK;
}

// Little-endian fields read from a buffer; a field that runs past the end reads
// as 0 and clears ok for good.
struct packed_reader {
    const uint8_t* p;
    const uint8_t* end;
    bool ok = true;
    uint32_t bytes(int n) {
        if (end - p < n) {
            ok = false;
            p = end;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < n; i++) v |= uint32_t(p[i]) << (8 * i);
        p += n;
        return v;
    }
    uint8_t u8() { return uint8_t(bytes(1)); }
    uint16_t u16() { return uint16_t(bytes(2)); }
    uint32_t u24() { return bytes(3); }
    uint32_t u32() { return bytes(4); }
    // A text of a length byte and that many bytes.
    std::string text() {
        const uint8_t n = u8();
        if (end - p < n) {
            ok = false;
            p = end;
            return {};
        }
        std::string t(reinterpret_cast<const char*>(p), n);
        p += n;
        return t;
    }
};
