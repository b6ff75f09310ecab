#include "reference_cases.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "ym2610/ym2610.h"

namespace {

bool read_file(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// Sample memory of one kind: files placed at byte addresses, 0 elsewhere.
struct placed_rom {
    uint32_t base;
    std::vector<uint8_t> bytes;
};

class script_memory : public ym2610_interface {
public:
    std::vector<placed_rom> a, b;
    uint8_t host_external_read(int kind, uint32_t address) override {
        const auto& roms = kind == YM2610_ACCESS_ADPCM_A ? a : kind == YM2610_ACCESS_ADPCM_B ? b : none;
        for (const auto& r : roms)
            if (address >= r.base && address - r.base < r.bytes.size()) return r.bytes[address - r.base];
        return 0;
    }

private:
    std::vector<placed_rom> none;
};

bool parse_number(const std::string& s, uint64_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtoull(s.c_str(), &end, 0);
    return end && *end == 0;
}

}  // namespace

std::vector<std::string> ym_case_names(const std::string& dir, std::string& error) {
    std::vector<std::string> names;
    std::ifstream f(dir + "/CASES");
    if (!f) {
        error = "cannot read " + dir + "/CASES";
        return names;
    }
    for (std::string line; std::getline(f, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

bool ym_load_recording(const std::string& dir, const std::string& name, ym_case_output& out, std::string& error) {
    out = {};
    const std::string path = dir + "/" + name + ".out.gz";
    gzFile g = gzopen(path.c_str(), "rb");
    if (!g) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> raw;
    uint8_t buf[65536];
    int n;
    while ((n = gzread(g, buf, sizeof buf)) > 0) raw.insert(raw.end(), buf, buf + n);
    gzclose(g);
    if (n < 0 || raw.size() % 12 != 0) {
        error = path + ": not a whole number of frames";
        return false;
    }
    out.frames.resize(raw.size() / 4);
    for (size_t i = 0; i < out.frames.size(); i++)
        out.frames[i] = static_cast<int32_t>(raw[4 * i] | (raw[4 * i + 1] << 8) | (raw[4 * i + 2] << 16) |
                                             (static_cast<uint32_t>(raw[4 * i + 3]) << 24));
    std::ifstream r(dir + "/" + name + ".reads.txt");
    for (std::string line; r && std::getline(r, line);) {
        std::istringstream ls(line);
        std::string f, p, v;
        uint64_t fv, pv, vv;
        if (!(ls >> f >> p >> v) || !parse_number(f, fv) || !parse_number(p, pv) || !parse_number(v, vv)) {
            error = name + ".reads.txt: bad line \"" + line + "\"";
            return false;
        }
        out.reads.push_back({fv, static_cast<uint32_t>(pv), static_cast<uint32_t>(vv)});
    }
    return true;
}

bool ym_run_script(const std::string& dir, const std::string& name, ym_case_output& out, std::string& error) {
    out = {};
    std::ifstream f(dir + "/" + name + ".txt");
    if (!f) {
        error = "cannot read " + dir + "/" + name + ".txt";
        return false;
    }
    script_memory mem;
    // Set up as the sound adapter does: mask 0x36, fidelity 2, reset.
    auto model = std::make_unique<ym2610_model>();
    ym2610_construct(model.get(), &mem, 0x36);
    ym2610_set_fidelity(model.get(), YM2610_FIDELITY_MAX);
    ym2610_update_prescale(model.get());
    ym2610_reset(model.get());
    uint64_t frame = 0;
    int line_no = 0;
    for (std::string line; std::getline(f, line);) {
        line_no++;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        auto bad = [&](const char* why) {
            error = name + ".txt line " + std::to_string(line_no) + ": " + why;
            return false;
        };
        uint64_t x[3] = {};
        if (w[0] == "rom" && w.size() == 4 && parse_number(w[3], x[0])) {
            placed_rom r{static_cast<uint32_t>(x[0]), {}};
            if (!read_file(dir + "/" + w[2], r.bytes)) return bad("cannot read the sample file");
            if (w[1].find('a') != std::string::npos) mem.a.push_back(r);
            if (w[1].find('b') != std::string::npos) mem.b.push_back(r);
        } else if (w[0] == "w" && w.size() == 4 && parse_number(w[1], x[0]) && parse_number(w[2], x[1]) &&
                   parse_number(w[3], x[2]) && x[0] < 2) {
            ym2610_write(model.get(), static_cast<uint32_t>(2 * x[0]), static_cast<uint8_t>(x[1]));
            ym2610_write(model.get(), static_cast<uint32_t>(2 * x[0] + 1), static_cast<uint8_t>(x[2]));
        } else if (w[0] == "port" && w.size() == 3 && parse_number(w[1], x[0]) && parse_number(w[2], x[1])) {
            ym2610_write(model.get(), static_cast<uint32_t>(x[0] & 3), static_cast<uint8_t>(x[1]));
        } else if (w[0] == "wait" && w.size() == 2 && parse_number(w[1], x[0])) {
            for (uint64_t i = 0; i < x[0]; i++, frame++) {
                ym2610_output o;
                ym2610_generate(model.get(), &o, 1);
                out.frames.insert(out.frames.end(), o.data, o.data + 3);
            }
        } else if (w[0] == "read" && w.size() == 2 && parse_number(w[1], x[0])) {
            out.reads.push_back({frame, static_cast<uint32_t>(x[0]),
                                 ym2610_read(model.get(), static_cast<uint32_t>(x[0] & 3))});
        } else {
            return bad("unknown command");
        }
    }
    return true;
}

ym_case_measures ym_compare(const ym_case_output& ours, const ym_case_output& ref) {
    ym_case_measures m;
    m.reads_equal = ours.reads == ref.reads;
    const size_t frames = std::min(ours.frames.size(), ref.frames.size()) / 3;
    auto at = [&](const std::vector<int32_t>& v, int o, long i) -> double {
        return i < 0 || static_cast<size_t>(i) >= frames ? 0.0 : v[3 * i + o];
    };
    for (int o = 0; o < 3; o++) {
        ym_output_measures& r = m.out[o];
        r.frames = ours.frames.size() == ref.frames.size() ? frames : 0;
        auto corr_at = [&](int lag, size_t from, size_t to) {
            double sab = 0, saa = 0, sbb = 0;
            for (size_t i = from; i < to; i++) {
                double a = at(ours.frames, o, static_cast<long>(i) + lag), b = at(ref.frames, o, static_cast<long>(i));
                sab += a * b;
                saa += a * a;
                sbb += b * b;
            }
            if (saa == 0 && sbb == 0) return 1.0;
            if (saa == 0 || sbb == 0) return 0.0;
            return sab / std::sqrt(saa * sbb);
        };
        double saa = 0, sbb = 0;
        for (size_t i = 0; i < frames; i++) {
            double a = at(ours.frames, o, i), b = at(ref.frames, o, i);
            r.equal += a == b;
            saa += a * a;
            sbb += b * b;
            r.max_abs_diff = std::max(r.max_abs_diff, std::fabs(a - b));
        }
        r.rms_ours = frames ? std::sqrt(saa / frames) : 0;
        r.rms_ref = frames ? std::sqrt(sbb / frames) : 0;
        r.level = r.rms_ref > 0 ? r.rms_ours / r.rms_ref : (r.rms_ours > 0 ? INFINITY : 1);
        r.corr = corr_at(0, 0, frames);
        double best = r.corr;
        for (int lag = -4; lag <= 4; lag++) {
            double c = corr_at(lag, 0, frames);
            if (c > best + 1e-12) best = c, r.best_lag = lag;
        }
        // Windows that carry at least 1% of the whole output's mean power.
        constexpr size_t kWindow = 4096;
        for (size_t from = 0; from + kWindow / 2 < frames; from += kWindow) {
            size_t to = std::min(frames, from + kWindow);
            double e = 0;
            for (size_t i = from; i < to; i++) e += at(ref.frames, o, i) * at(ref.frames, o, i);
            if (e / (to - from) < 0.01 * r.rms_ref * r.rms_ref) continue;
            r.worst_window = std::min(r.worst_window, corr_at(0, from, to));
        }
    }
    return m;
}

bool ym_case_measures::exact() const {
    for (const auto& o : out)
        if (o.frames == 0 || o.equal != o.frames) return false;
    return reads_equal;
}

bool ym_case_measures::close() const {
    for (const auto& o : out) {
        if (o.frames == 0) return false;
        if (o.rms_ref == 0 && o.rms_ours == 0) continue;
        if (std::fabs(o.level - 1) > 0.01 || o.corr < 0.999 || o.worst_window < 0.999) return false;
    }
    return reads_equal;
}

std::string ym_case_measures::describe() const {
    std::string s;
    char buf[256];
    for (int o = 0; o < 3; o++) {
        const auto& r = out[o];
        std::snprintf(buf, sizeof buf, "o%d: equal %llu/%llu rms %.1f/%.1f level %.4f corr %.5f lag %d window %.5f maxdiff %.0f; ",
                      o, static_cast<unsigned long long>(r.equal), static_cast<unsigned long long>(r.frames), r.rms_ours,
                      r.rms_ref, r.level, r.corr, r.best_lag, r.worst_window, r.max_abs_diff);
        s += buf;
    }
    s += reads_equal ? "reads equal" : "reads differ";
    return s;
}
