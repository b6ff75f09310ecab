; spawn of the task $05DBC0 with priority $C000; the countdown before it
        org     $05DB50
        move.w  #$C000, d0              ; 05DB50
        lea     $05DBC0(pc), a0         ; 05DB54
        jsr     $2BB8.w                 ; 05DB58 task allocator
