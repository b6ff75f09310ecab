; held frame of the move's first phase: action word 115 and the animation of the second phase;
; otherwise the frame tail at $0448C2
        org     $04580E
        tst.b   124(a4)                 ; 04580E
        bpl.w   $0448C2                 ; 045812
        move.w  #$0073, 246(a4)         ; 045816
        move.w  212(a4), 114(a4)        ; 04581C
        jsr     $4D50.l                 ; 045822
