; the record at A0 released (bit 2 of +226) or hit (bit 7 of +209): the hold
; wait at $03401C becomes the handler
        org     $034000
        btst    #2, 226(a0)             ; 034000
        bne.w   $034016                 ; 034006
        tst.b   209(a0)                 ; 03400A
        bmi.w   $034016                 ; 03400E
        bra.w   $03401C                 ; 034012
        move.l  #$0003401C, (a4)        ; 034016
