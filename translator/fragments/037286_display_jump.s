; Entered inside the collision-list call before the display request jump.
        org     $037284
        filler  2                       ; 037284 the fragment starts at 037286
        .word   $313A, $4EB9            ; 037286 move.w $03C141(pc),-(a0)
        .word   $0000, $3152            ; 03728A ori.b #$52,d0
        jmp     $005152.l               ; 03728E display request
