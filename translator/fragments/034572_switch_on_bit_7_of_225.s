; with bit 7 of +225: bit 7 of +226 set and the motion step $034586
; installed; the motion step either way
        org     $034572
        tst.b   225(a4)                 ; 034572
        bpl.w   $034586                 ; 034576
        ori.b   #$80, 226(a4)           ; 03457A
        move.l  #$00034586, (a4)        ; 034580
