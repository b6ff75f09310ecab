; the frame tail until the animation holds, then request $0531
        org     $032E1A
        tst.b   124(a4)                 ; 032E1A hold bit
        bpl.w   $03261A                 ; 032E1E frame tail
        move.w  #$0531, d0              ; 032E22
        jsr     $6AA8.w                 ; 032E26 request
