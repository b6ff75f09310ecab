; scene object tail: animation step
        org     $05BB8C
        filler  2                       ; 05BB8C
        jsr     $4D50.w                 ; 05BB8E
