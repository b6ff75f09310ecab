; at the hold: the run with the speed from +198 and variant +194, or with
; button bit 4 the request $008E; else the frame tail
        org     $04A2BA
        tst.b   124(a4)                 ; 04A2BA
        bpl.w   $049972                 ; 04A2BE
        btst    #4, 420(a4)             ; 04A2C2
        bne.w   $04A2F2                 ; 04A2C8
        move.l  198(a4), 80(a4)         ; 04A2CC
        move.w  194(a4), 114(a4)        ; 04A2D2
        jsr     $4D50.l                 ; 04A2D8
