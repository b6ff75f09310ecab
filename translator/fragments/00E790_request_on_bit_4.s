; Request $1D when bit 4 of D0 is set, then the state $00E836.
        org     $00E790
        andi.b  #$10, d0                ; 00E790
        beq.w   $00E7AE                 ; 00E794
        movem.l d0-d1/a0, -(a7)         ; 00E798
        move.w  #$1D, d0                ; 00E79C
        jsr     $6AA8.w                 ; 00E7A0
        movem.l (a7)+, d0-d1/a0         ; 00E7A4
        move.l  #$0000E836, (a4)        ; 00E7A8
        rts                             ; 00E7AE
