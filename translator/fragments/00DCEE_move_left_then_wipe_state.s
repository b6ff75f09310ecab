; moving state: x pixel word lowered by 8 while the counter runs, then the
; wipe state $00DC44; the map object set-up from $221E32 and the palette
; step call
        org     $00DCEE
        subq.w  #8, 24(a4)              ; 00DCEE
        subq.w  #1, 210(a4)             ; 00DCF2
        bpl.w   $00DC48                 ; 00DCF6
        move.w  #0, 24(a4)              ; 00DCFA
        move.l  #$0000DC44, (a4)        ; 00DD00
        clr.w   210(a4)                 ; 00DD06
        bra.w   $00DC44                 ; 00DD0A
        move.w  #$0180, d0              ; 00DD0E
        moveq   #20, d1                 ; 00DD12
        lea     $00221E32.l, a0         ; 00DD14
        jsr     $6BD2.w                 ; 00DD1A
        jsr     $6D82.w                 ; 00DD1E
