; with bit 7 of +225: bit 7 of +226 set and this step skipped from the next
; frame on; then the random or button-driven action choice
        org     $045262
        tst.b   225(a4)                 ; 045262
        bpl.w   $045276                 ; 045266
        ori.b   #$80, 226(a4)           ; 04526A
        move.l  #$00045276, (a4)        ; 045270
