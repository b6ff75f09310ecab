; action variant $D9, animation un-held, handler $024362, then the mode tests
        org     $02434C
        move.w  #$00D9, 114(a4)        ; 02434C
        andi.b  #$7F, 124(a4)          ; 024352
        move.l  #$00024362, (a4)       ; 024358
        bra.w   $02422E                ; 02435E
