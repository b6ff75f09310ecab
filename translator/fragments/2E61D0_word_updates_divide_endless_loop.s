; data read as code: word read-modify-writes through A2, A4 and A6, D0 divided by its own low
; word, then a loop with no exit that rewrites the long at (A2) from A6 + A4.w - 64 and from
; the window long at $2E22BA
        org     $2E61D0
        add.w   d2, (a2)               ; 2E61D0
        sub.w   d3, (a4)               ; 2E61D2
        or.w    d5, (a6)               ; 2E61D4
        eor.w   d2, (a4)               ; 2E61D6
        and.w   d3, (a6)               ; 2E61D8
        add.w   d5, (a2)               ; 2E61DA
        add.w   d2, (a4)               ; 2E61DC
        sub.w   d3, (a6)               ; 2E61DE
        or.w    d5, (a2)               ; 2E61E0
        and.w   d2, (a4)               ; 2E61E2
        divu.w  d0, d0                 ; 2E61E4
loop:
        andi.b  #3, d2                 ; 2E61E6
        move.l  -64(a6,a4.w), (a2)     ; 2E61EA
        ori.b   #$CC, d3               ; 2E61EE
        move.b  d1, d5                 ; 2E61F2
        andi.b  #3, d2                 ; 2E61F4
        move.l  $2E22BA(pc), (a2)      ; 2E61F8
        move.b  d1, d5                 ; 2E61FC
        ori.b   #$BE, d3               ; 2E61FE
        bra.s   loop                   ; 2E6202
