; scene caption printed, then the scene words set
        org     $057650
        lea     $06C932.l, a0           ; 057650
        jsr     $00006570.l             ; 057656 string printer
        clr.b   $5D1(a5)                ; 05765C
        move.w  #3, $5D2(a5)            ; 057660
        move.w  #90, $5D4(a5)           ; 057666 countdown
        rts                             ; 05766C
