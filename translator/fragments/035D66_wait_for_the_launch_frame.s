; the frame tail until a frame mark, then the mark cleared and the airborne
; step $035D7A installed and run
        org     $035D66
        tst.b   125(a4)                 ; 035D66 frame mark
        bpl.w   $035530                 ; 035D6A frame tail
        andi.b  #$7F, 125(a4)           ; 035D6E
        move.l  #$00035D7A, (a4)        ; 035D74
