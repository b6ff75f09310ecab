; Sprite tile-map column writer: per column the VRAM address and the mask
; word, per tile a visible tile from the packed stream (three bytes, the
; order alternating with the parity bit) or an empty tile.
        org     $0056BC
column:
        move.w  $6030(a5), d2           ; 0056BC
        move.w  2(a1), d4               ; 0056C0 column step
        add.w   d4, $6030(a5)           ; 0056C4
        move.w  (a6)+, d4               ; 0056C8 mask
        move.w  $602E(a5), d1           ; 0056CA tiles per column
tile:
        add.w   d4, d4                  ; 0056CE
        bcc.s   empty                   ; 0056D0
        move.w  d2, -2(a3)              ; 0056D2 VRAM address
        add.w   (a1), d2                ; 0056D6
        bchg    #0, $604F(a5)           ; 0056D8 parity
        beq.s   parity0                 ; 0056DE
        andi.w  #$FF0F, d5              ; 0056E0
        or.b    (a2)+, d5               ; 0056E4
        move.w  (a2)+, (a3)             ; 0056E6 tile word
        nop                             ; 0056E8
        move.w  d5, (a3)                ; 0056EA attribute word
        dbra    d1, tile                ; 0056EC
        bra.s   next_column             ; 0056F0
parity0:
        move.w  (a2)+, (a3)             ; 0056F2
        andi.w  #$FF0F, d5              ; 0056F4
        or.b    (a2)+, d5               ; 0056F8
        move.w  d5, (a3)                ; 0056FA
        dbra    d1, tile                ; 0056FC
        bra.s   next_column             ; 005700
empty:
        move.w  d2, -2(a3)              ; 005702
        add.w   (a1), d2                ; 005706
        clr.w   (a3)                    ; 005708
        clr.w   (a3)                    ; 00570A
        dbra    d1, tile                ; 00570C
next_column:
        dbra    d0, column              ; 005710
        movea.l (a7)+, a2               ; 005714
        bra.w   $0059B2                 ; 005716
