; at the hold: per-action lookup, variant from +212, then the approach state's distance call
        org     $047D00
        tst.b   124(a4)                 ; 047D00
        bpl.w   $0478B4                 ; 047D04
        jsr     $00010CCC.l             ; 047D08
        clr.w   210(a4)                 ; 047D0E
        move.w  212(a4), 114(a4)        ; 047D12
        jsr     $4D50.l                 ; 047D18
        move.l  #$00047D24, (a4)        ; 047D1E
        jsr     $00011600.l             ; 047D24
