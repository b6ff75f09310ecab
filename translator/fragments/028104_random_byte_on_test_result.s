; on a passed test: the random byte
        org     $028104
        bpl.s   $028108                 ; 028104
        rts                             ; 028106
        jsr     $2B2C.w                 ; 028108
