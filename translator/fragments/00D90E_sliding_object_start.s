; Sliding object: speed -16 a frame for 26 frames, then the scale request.
        org     $00D90E
        move.w  #$FFF0, 80(a4)          ; 00D90E
        move.w  #26, 210(a4)            ; 00D914
        jsr     $732C.w                 ; 00D91A
