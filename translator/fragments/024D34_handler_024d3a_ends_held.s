; handler $024D3A: ends at the held animation, else an animation step and the display request
        org     $024D34
        move.l  #$00024D3A, (a4)       ; 024D34
        tst.b   124(a4)                ; 024D3A
        bmi.s   $024D48                ; 024D3E
        jsr     $4D50.w                ; 024D40
        jmp     $5152.w                ; 024D44
        jmp     $2C2C.w                ; 024D48
