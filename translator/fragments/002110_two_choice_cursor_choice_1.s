; Two-choice cursor, choice 1: bit 3 of the input byte, request $1C on a
; change, the old cell blanked, choice 1 stored, the position moved and the
; cursor text written at the new cell.
        org     $002110
        btst    #3, $5A7D(a5)           ; 002110
        beq.w   $002164                 ; 002116
        tst.w   $5D2(a5)                ; 00211A
        bne.s   $002128                 ; 00211E
        move.w  #$001C, d0              ; 002120
        jsr     $6AA8.w                 ; 002124 request
        move.w  $518(a5), d0            ; 002128
        move.w  $51C(a5), d1            ; 00212C
        move.w  #1, d2                  ; 002130
        move.w  #1, d3                  ; 002134
        jsr     $00632C.l               ; 002138 blank the old cell
        move.w  #1, $5D2(a5)            ; 00213E
        bsr.w   $00219E                 ; 002144 cursor position
        nop                             ; 002148
        move.w  $518(a5), d0            ; 00214A
        move.w  $51C(a5), d1            ; 00214E
        bsr.w   $006320                 ; 002152 cell address
        swap    d0                      ; 002156
        move.w  d0, d2                  ; 002158
        lea     $0006C892.l, a0         ; 00215A
        jsr     $657C.w                 ; 002160 cursor text
        rts                             ; 002164
