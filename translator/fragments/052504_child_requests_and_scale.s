; side flag bit 2 and mode bits $8A, the child task $052658, requests $56D and
; $56E, then the scale and edge code at $04FAFA
        org     $052504
        ori.b   #4, $283A(a5)           ; 052504
        ori.b   #$8A, $2785(a5)         ; 05250A
        move.w  #$1000, d0              ; 052510 priority
        lea     $052658(pc), a0         ; 052514
        jsr     $2BB8.w                 ; 052518 task allocator
        move.l  a4, 132(a1)             ; 05251C
        clr.b   210(a4)                 ; 052520
        move.w  #$056D, d0              ; 052524
        jsr     $6AA8.w                 ; 052528
        move.w  #$056E, d0              ; 05252C
        jsr     $6AA8.w                 ; 052530
        bra.w   $04FAFA                 ; 052534
