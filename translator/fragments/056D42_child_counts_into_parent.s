; child state: palette request, animation, then (state $056D54) nothing but
; the display while the parent's byte +207 is 0; else counted into the
; parent once its animation holds ($056D82), or counted down to $056D64
        org     $056D42
        jsr     $004130.l               ; 056D42 palette request
        jsr     $004D50.l               ; 056D48 animation step
        move.l  #$00056D54, (a4)        ; 056D4E
        movea.l 132(a4), a0             ; 056D54 parent
        tst.b   207(a0)                 ; 056D58
        beq.s   $056D3E                 ; 056D5C display only
        tst.b   124(a4)                 ; 056D5E hold bit
        bpl.s   $056D74                 ; 056D62
        movea.l 132(a4), a0             ; 056D64
        addq.b  #1, 209(a0)             ; 056D68
        move.l  #$00056D82, (a4)        ; 056D6C
        bra.s   $056D82                 ; 056D72
        subq.w  #1, 210(a4)             ; 056D74
        bpl.w   $056D82                 ; 056D78
        move.l  #$00056D64, (a4)        ; 056D7C
        jsr     $00004D50.l             ; 056D82 animation step
