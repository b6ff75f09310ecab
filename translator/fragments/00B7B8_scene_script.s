; Scene script task: palettes from the list at A0, the sweep task, then at
; each signal (bit 7 of byte +210, cleared before every wait) the next group
; of auxiliary tasks.
        org     $00B7B8
        clr.w   $5928(a5)               ; 00B7B8 fade level
        bsr.w   $004478                 ; 00B7BC palettes
        move.w  #$7FFF, $5930(a5)       ; 00B7C0 backdrop colour
        move.w  #$1000, d0              ; 00B7C6 priority
        lea     $00BFC4(pc), a0         ; 00B7CA
        jsr     $2BB8.w                 ; 00B7CE new task
        move.l  #$0000B7DC, (a4)        ; 00B7D2
        clr.w   210(a4)                 ; 00B7D8
