; The three list walks of the side-block list driver.
        org     $01CCA0
        moveq   #2, d6                  ; 01CCA0
        lea     3(a0), a6               ; 01CCA2
        bsr.s   $01CC4A                 ; 01CCA6
        addq.w  #1, a6                  ; 01CCA8
        dbra    d6, $01CCA6             ; 01CCAA
        movem.l (a7)+, d0-d7/a0-a6      ; 01CCAE
        bra.s   $01CC9E                 ; 01CCB2
