; hold count-down; when it runs out ($027FF6) the sequence step ends
        org     $027FEE
        subq.w  #1, 354(a4)             ; 027FEE
        bmi.s   $027FF6                 ; 027FF2
        rts                             ; 027FF4
        subq.b  #1, 366(a4)             ; 027FF6
        clr.b   371(a4)                 ; 027FFA
        rts                             ; 027FFE
