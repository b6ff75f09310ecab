// Runs the reference recordings through the model and prints the measures of
// each case (a tool for looking into differences, not a test):
//   ym2610_compare DIR                  every case
//   ym2610_compare DIR CASE [FROM N]    one case, optionally N frames from FROM side by side
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reference_cases.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [CASE [FROM N]]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1], error;
    std::vector<std::string> names;
    if (argc >= 3) names.push_back(argv[2]);
    else names = ym_case_names(dir, error);
    if (names.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int failing = 0;
    for (const auto& name : names) {
        ym_case_output ours, ref;
        if (!ym_load_recording(dir, name, ref, error) || !ym_run_script(dir, name, ours, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        ym_case_measures m = ym_compare(ours, ref);
        const char* status = m.exact() ? "EXACT" : m.close() ? "close" : "DIFF ";
        failing += !m.close();
        std::printf("%-18s %s %s\n", name.c_str(), status, m.describe().c_str());
        if (argc >= 5) {
            size_t from = std::strtoull(argv[3], nullptr, 0), n = std::strtoull(argv[4], nullptr, 0);
            for (size_t i = from; i < from + n && 3 * i + 2 < ref.frames.size(); i++)
                std::printf("%8zu  ref %7d %7d %7d  ours %7d %7d %7d\n", i, ref.frames[3 * i], ref.frames[3 * i + 1],
                            ref.frames[3 * i + 2], ours.frames[3 * i], ours.frames[3 * i + 1], ours.frames[3 * i + 2]);
        }
        if (!m.reads_equal) {
            for (size_t i = 0; i < std::max(ours.reads.size(), ref.reads.size()); i++) {
                auto s = [](const std::vector<ym_port_read>& v, size_t k) {
                    return k < v.size() ? std::to_string(v[k].frame) + ":" + std::to_string(v[k].value) : std::string("-");
                };
                std::printf("   read %zu ref %s ours %s\n", i, s(ref.reads, i).c_str(), s(ours.reads, i).c_str());
            }
        }
    }
    return failing ? 1 : 0;
}
