; action sound at the hold, else the frame tail
        org     $046CA6
        tst.b   124(a4)                 ; 046CA6
        bpl.w   $045F3E                 ; 046CAA
        jsr     $00010CCC.l             ; 046CAE
