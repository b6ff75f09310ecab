; child that grows in vertically on its parent, full size when the byte carries
        org     $04EDC2
        move.b  #3, 245(a4)             ; 04EDC2
        clr.b   47(a4)                  ; 04EDC8
        move.w  #$FFFF, 120(a4)         ; 04EDCC
        jsr     $4D50.l                 ; 04EDD2
        move.l  #$0004EDDE, (a4)        ; 04EDD8
        addi.b  #16, 47(a4)             ; 04EDDE
        bcc.w   $04EDF4                 ; 04EDE4
        move.w  #$FFFF, 46(a4)          ; 04EDE8
        move.l  #$0004EDF4, (a4)        ; 04EDEE
        jsr     $0001A864.l             ; 04EDF4 placement on the parent
