; scene member: placed at (160, 160) with action 31 and variant 233, then the
; wait for the held pose
        org     $05DFE8
        filler  2                       ; 05DFE8
        move.b  $590(a5), 48(a4)        ; 05DFEA
        move.w  #$500, 44(a4)           ; 05DFF0
        move.w  #$FFFF, 46(a4)          ; 05DFF6
        move.w  #31, 112(a4)            ; 05DFFC
        move.w  #233, 114(a4)           ; 05E002
        move.w  #160, 24(a4)            ; 05E008
        move.w  #160, 28(a4)            ; 05E00E
        move.l  #$0005E01A, (a4)        ; 05E014
        tst.b   124(a4)                 ; 05E01A held frame
        bpl.w   $05DDEE                 ; 05E01E
        move.w  #$176, 114(a4)          ; 05E022
        bra.w   $05ED98                 ; 05E028
