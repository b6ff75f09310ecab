; the command start: a held command goes on holding; else the event test, and
; on an event a 30-frame hold
        org     $027E92
        ori.b   #$82, 372(a4)           ; 027E92
        tst.b   371(a4)                 ; 027E98
        bne.s   $027E48                 ; 027E9C
        bsr.w   $02678E                 ; 027E9E
        bpl.s   $027EA6                 ; 027EA2
        rts                             ; 027EA4
        st      371(a4)                 ; 027EA6
        move.w  #30, 354(a4)            ; 027EAA
        bra.s   $027E48                 ; 027EB0
