; Random decision into the record's decision byte +369 from a row of four
; thresholds of the table at $026B5C.
        org     $026AE8
        btst    #1, 224(a4)             ; 026AE8
        bne.w   $026B9E                 ; 026AEE
        bsr.w   $026C40                 ; 026AF2 level
        lea     $026B5C.l, a1           ; 026AF6 threshold row
        adda.w  d0, a1                  ; 026AFC
        jsr     $002B2C.l               ; 026AFE random byte
        cmp.b   (a1)+, d0               ; 026B04
        bcs.s   $026B4A                 ; 026B06
        cmp.b   (a1)+, d0               ; 026B08
        bcs.s   $026B3C                 ; 026B0A
        cmp.b   (a1)+, d0               ; 026B0C
        bcs.s   $026B2E                 ; 026B0E
        cmp.b   (a1)+, d0               ; 026B10
        bcs.s   $026B20                 ; 026B12
        clr.b   369(a4)                 ; 026B14
        move.b  #3, $5AEE(a5)           ; 026B18
        rts                             ; 026B1E
        move.b  #2, 369(a4)             ; 026B20
        move.b  #3, $5AEE(a5)           ; 026B26
        rts                             ; 026B2C
        move.b  #4, 369(a4)             ; 026B2E
        move.b  #3, $5AEE(a5)           ; 026B34
        rts                             ; 026B3A
        move.b  #6, 369(a4)             ; 026B3C
        move.b  #3, $5AEE(a5)           ; 026B42
        rts                             ; 026B48
        move.b  #8, 369(a4)             ; 026B4A
        move.b  #1, $5AEE(a5)           ; 026B50
        rts                             ; 026B56
