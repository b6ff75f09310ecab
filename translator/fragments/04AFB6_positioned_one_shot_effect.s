; one-shot effect: moved by the offsets in +210/+212, animation restarted,
; freed once it holds
        org     $04AFB6
        move.b  #3, 245(a4)             ; 04AFB6
        move.w  210(a4), d0             ; 04AFBC
        add.w   d0, 24(a4)              ; 04AFC0
        move.w  212(a4), d0             ; 04AFC4
        add.w   d0, 32(a4)              ; 04AFC8
        move.w  #$FFFF, 120(a4)         ; 04AFCC
        jsr     $4D50.l                 ; 04AFD2
        move.l  #$0004AFDE, (a4)        ; 04AFD8
        tst.b   124(a4)                 ; 04AFDE
        bpl.w   $04AD96                 ; 04AFE2
        jmp     $2C2C.w                 ; 04AFE6
