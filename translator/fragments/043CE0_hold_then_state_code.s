; at the hold: the code of the state byte; else the frame tail
        org     $043CE0
        tst.b   124(a4)                 ; 043CE0
        bpl.w   $043424                 ; 043CE4
        jsr     $000147D6.l             ; 043CE8
