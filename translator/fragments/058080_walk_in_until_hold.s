; walk-in: the animation until it holds, then variant 55, the speed 4.0 and
; the glide state $0580A2, run at once
        org     $058080
        tst.b   124(a4)                 ; 058080 hold bit
        bpl.w   $057A58                 ; 058084 animation step
        move.w  #55, 114(a4)            ; 058088
        andi.b  #$7F, 124(a4)           ; 05808E
        move.l  #$00040000, 80(a4)      ; 058094
        move.l  #$000580A2, (a4)        ; 05809C
