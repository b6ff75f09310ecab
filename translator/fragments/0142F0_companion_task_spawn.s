; spawn of the side's companion task (handler $01431A, priority $3000) unless bit 7
; of A5+$283A stops it (D0 = 1); the new record takes the spawner as its parent
; and its side number (D0 = 0)
        org     $0142F0
        tst.b   $283A(a5)               ; 0142F0
        bmi.s   $014316                 ; 0142F4
        lea     $01431A.l, a0           ; 0142F6
        move.w  #$3000, d0              ; 0142FC
        nop                             ; 014300
        jsr     $002BB8.l               ; 014302
        move.l  a4, 132(a1)             ; 014308
        move.b  368(a4), 368(a1)        ; 01430C
        moveq   #0, d0                  ; 014312
        rts                             ; 014314
        moveq   #1, d0                  ; 014316
        rts                             ; 014318
