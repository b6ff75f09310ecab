; Until the animation holds, the frame tail; then request $052B.
        org     $032938
        filler  2                       ; 032938 the code starts at 03293A
        tst.b   124(a4)                 ; 03293A
        bpl.w   $03261A                 ; 03293E
        move.w  #$052B, d0              ; 032942
        jsr     $6AA8.w                 ; 032946 queue the request
