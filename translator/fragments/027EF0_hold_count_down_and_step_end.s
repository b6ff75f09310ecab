; hold count-down; when it runs out ($027EF8) the sequence step ends
        org     $027EF0
        subq.w  #1, 354(a4)             ; 027EF0
        bmi.s   $027EF8                 ; 027EF4
        rts                             ; 027EF6
        subq.b  #1, 366(a4)             ; 027EF8
        clr.b   371(a4)                 ; 027EFC
        rts                             ; 027F00
