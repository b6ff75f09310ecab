; glide: x moved by the speed; the animation until it holds, then variant 56
; and the state $057F18, whose hold test runs at once
        org     $0580A2
        move.l  80(a4), d0              ; 0580A2
        add.l   d0, 24(a4)              ; 0580A6
        tst.b   124(a4)                 ; 0580AA hold bit
        bpl.w   $057A58                 ; 0580AE animation step
        move.w  #56, 114(a4)            ; 0580B2
        andi.b  #$7F, 124(a4)           ; 0580B8
        move.l  #$00057F18, (a4)        ; 0580BE
        bra.w   $057F18                 ; 0580C4
