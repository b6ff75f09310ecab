; Two-choice cursor, once a frame: bit 2 of the input byte A5+$5A7D asks for
; choice 0, bit 3 for choice 1; request $1C when the choice changes; the old
; cursor cell is blanked, the choice stored, the position moved and the
; cursor text written at the new cell.
        org     $0020B4
        btst    #2, $5A7D(a5)           ; 0020B4
        bne.s   $0020C0                 ; 0020BA
        bra.w   $002110                 ; 0020BC
        tst.w   $5D2(a5)                ; 0020C0
        beq.s   $0020CE                 ; 0020C4
        move.w  #$001C, d0              ; 0020C6
        jsr     $6AA8.w                 ; 0020CA request
        move.w  $518(a5), d0            ; 0020CE
        move.w  $51C(a5), d1            ; 0020D2
        move.w  #1, d2                  ; 0020D6
        move.w  #1, d3                  ; 0020DA
        jsr     $00632C.l               ; 0020DE blank the old cell
