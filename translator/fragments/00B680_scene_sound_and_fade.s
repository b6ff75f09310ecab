; scene task: request $0040 with the registers kept, then the backdrop cleared
; and the faded palettes of the list at $00BE54
        org     $00B680
        movem.l d0-d1/a0, -(a7)         ; 00B680
        move.w  #$40, d0                ; 00B684
        jsr     $6A7E.w                 ; 00B688
        movem.l (a7)+, d0-d1/a0         ; 00B68C
        clr.w   $5930(a5)               ; 00B690 backdrop colour
        lea     $00BE54(pc), a0         ; 00B694
        move.l  a0, 194(a4)             ; 00B698
        move.w  #$40, $5928(a5)         ; 00B69C fade level
        jsr     $4478.w                 ; 00B6A2
