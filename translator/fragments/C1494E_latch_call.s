; Watchdog kick, then the latch writer.
        org     $C1494C
        filler  2                       ; C1494C the fragment starts at C1494E
        move.b  d0, $300001.l           ; C1494E
        bsr.w   $C14E86                 ; C14954
