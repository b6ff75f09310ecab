; flier: at the right edge a random next behaviour, else the animation tail
        org     $05430C
        cmpi.w  #528, 24(a4)            ; 05430C
        bge.w   $05431A                 ; 054312
        bra.w   $052AB0                 ; 054316
        jsr     $2B2C.w                 ; 05431A random byte
