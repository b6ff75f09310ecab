// The compiled-in description of this game's ROM set.
#include "generated/descriptor.h"

const game_descriptor_t game_descriptor = {
    "dunvel",
    "Dunvel Arena",
    0x300000,
    {
        {"583-p1.p1", 0, 0, 0x100000, 1},
        {"583-p2.sp2", 0, 0x100000, 0x200000, 1},
    },
    0x2000000,
    {"583-c1.c1", "583-c2.c2", "583-c3.c3", "583-c4.c4", "583-c5.c5", "583-c6.c6", "583-c7.c7",
     "583-c8.c8"},
    "583-s1.s1",
    "583-m1.m1",
    {"583-v1.v1", "583-v2.v2", "583-v3.v3"},
    0,
};
