; command start: a held command goes on holding; else the event test, and on
; an event a 10-frame hold
        org     $027E72
        ori.b   #$82, 372(a4)           ; 027E72
        tst.b   371(a4)                 ; 027E78
        bne.s   $027E48                 ; 027E7C
        bsr.w   $02678E                 ; 027E7E
        bpl.s   $027E86                 ; 027E82
        rts                             ; 027E84
        st      371(a4)                 ; 027E86
        move.w  #10, 354(a4)            ; 027E8A
        bra.s   $027E48                 ; 027E90
