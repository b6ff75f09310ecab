; countdown; when it goes negative a task with the handler $05DC1C is
; started (priority $C000) and the caller's set-up follows at $05DB92
        org     $05DB7E
        subq.w  #1, 210(a4)             ; 05DB7E
        bmi.s   $05DB86                 ; 05DB82
        rts                             ; 05DB84
        move.w  #$C000, d0              ; 05DB86
        lea     $05DC1C(pc), a0         ; 05DB8A
        jsr     $2BB8.w                 ; 05DB8E task allocator
