; aux record D0.w bytes above A1: cleared, handler A0, D0 back from the stack
        org     $006B0E
        lsl.w   #8, d0                  ; 006B0E
        adda.w  d0, a1                  ; 006B10
        movea.l a1, a2                  ; 006B12
        move.w  #15, d0                 ; 006B14
