; The object's palette request (shared tail of the scene tasks).
        org     $01B85E
        jsr     $732C.w                 ; 01B85E
