; end of a move: the frame tail until the animation holds, then bits 0 and
; 2 of byte +224 cleared and the idle start
        org     $00F728
        tst.b   124(a4)                 ; 00F728
        bpl.w   $00EB0A                 ; 00F72C
        andi.b  #$FA, 224(a4)           ; 00F730
        bra.w   $00EBC6                 ; 00F736
