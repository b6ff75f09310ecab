; the frame tail until the animation holds, then request $0580
        org     $03E810
        move.l  #$0003E816, (a4)        ; 03E810
        tst.b   124(a4)                 ; 03E816 hold bit
        bpl.w   $03DD9A                 ; 03E81A frame tail
        move.w  #$0580, d0              ; 03E81E
        jsr     $6AA8.w                 ; 03E822 request
