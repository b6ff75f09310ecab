// The serial calendar clock chip: a 48-bit time register loaded from the host
// clock (or a fixed time in OV_RTC), a 4-bit command shift register, and a
// timing-pulse output. The register does not count by itself.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include "runtime/cpu.h"
#include "runtime/io.h"

namespace {

uint64_t time48;
uint8_t cmd4;
uint8_t clock_mode;
int64_t tp_half = 93750;
uint8_t last_clock, last_strobe;

// BCD of v, kept to 8 bits.
uint64_t bcd(int64_t v) { return static_cast<uint64_t>((v / 10) * 16 + v % 10) & 0xFF; }

uint64_t pack_time(int64_t year, int64_t month, int64_t day, int64_t weekday, int64_t hour,
                   int64_t minute, int64_t second) {
    return bcd(second) | bcd(minute) << 8 | bcd(hour) << 16 | bcd(day) << 24 |
           (static_cast<uint64_t>(weekday) & 0xF) << 32 | (static_cast<uint64_t>(month) & 0xF) << 36 |
           bcd(year % 100) << 40;
}

int days_in_month(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads "year-month-day", optionally followed by " hour", ":minute" and
// ":second" (missing time fields are 0), with nothing after it but blanks, every
// field in its calendar range. False when the text is not such a value.
bool parse_fixed_time(const char* text, int f[6]) {
    for (int i = 0; i < 6; i++) f[i] = 0;
    int used = -1;
    int n = std::sscanf(text, "%d-%d-%d%n %d%n:%d%n:%d%n", &f[0], &f[1], &f[2], &used, &f[3], &used, &f[4],
                        &used, &f[5], &used);
    if (n < 3 || used < 0) return false;
    for (const char* rest = text + used; *rest; rest++)
        if (*rest != ' ' && *rest != '\t' && *rest != '\n') return false;
    const int year = f[0], month = f[1], day = f[2];
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return false;
    return f[3] >= 0 && f[3] <= 23 && f[4] >= 0 && f[4] <= 59 && f[5] >= 0 && f[5] <= 59;
}

// The fixed time in OV_RTC, or false when it is unset, empty or not a usable
// date and time; an unusable value is reported once (again only when the value
// changes), and the host clock is used.
bool fixed_time(uint64_t* out) {
    static std::string reported;
    const char* text = std::getenv("OV_RTC");
    if (!text || !*text) return false;
    int f[6];
    if (!parse_fixed_time(text, f)) {
        if (reported != text) {
            std::fprintf(stderr,
                         "warning: OV_RTC '%s' is not a date and time YEAR-MONTH-DAY HOUR:MINUTE:SECOND; "
                         "using the host clock\n",
                         text);
            reported = text;
        }
        return false;
    }
    const int year = f[0], month = f[1], day = f[2];
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int64_t y = month < 3 ? int64_t{year} - 1 : int64_t{year};
    int64_t weekday = (y + y / 4 - y / 100 + y / 400 + t[month - 1] + day) % 7;
    if (weekday < 0) weekday += 7;   // year 0 in January or February
    *out = pack_time(year, month, day, weekday, f[3], f[4], f[5]);
    return true;
}

}  // namespace

uint64_t rtc_now() {
    uint64_t value;
    if (fixed_time(&value)) return value;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return pack_time(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min,
                     tm.tm_sec);
}

void rtc_reset() {
    cmd4 = 0;
    clock_mode = 0;
    last_clock = 0;
    last_strobe = 0;
    tp_half = 93750;
    time48 = rtc_now();
}

void rtc_write(uint8_t lines) {
    const uint8_t data = lines & 1;
    const uint8_t clock = (lines >> 1) & 1;
    const uint8_t strobe = (lines >> 2) & 1;
    if (clock && !last_clock) {
        cmd4 = static_cast<uint8_t>((cmd4 >> 1) | (data << 3));
        if (clock_mode == 1) time48 = (time48 >> 1) | (static_cast<uint64_t>(data) << 47);
    }
    if (strobe && !last_strobe) {
        clock_mode = cmd4;
        switch (clock_mode) {
        case 3: time48 = rtc_now(); break;
        case 4: tp_half = 12000000 / 64 / 2; break;
        case 5: tp_half = 12000000 / 256 / 2; break;
        case 6: tp_half = 12000000 / 2048 / 2; break;
        case 7: tp_half = 12000000 / 4096 / 2; break;
        case 8: tp_half = int64_t{1} * 6000000; break;
        case 9: tp_half = int64_t{10} * 6000000; break;
        case 10: tp_half = int64_t{30} * 6000000; break;
        case 11: tp_half = int64_t{60} * 6000000; break;
        default: break;
        }
    }
    last_clock = clock;
    last_strobe = strobe;
}

uint8_t rtc_output_bits() {
    const uint64_t pulse = static_cast<uint64_t>(cycles / tp_half) & 1;
    const uint64_t data = clock_mode == 1 ? (time48 & 1) : static_cast<uint64_t>(cycles / 6000000) & 1;
    return static_cast<uint8_t>(pulse << 6 | data << 7);
}

uint64_t rtc_time_register() { return time48; }
