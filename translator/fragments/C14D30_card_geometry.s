; Card geometry from a row of the layout table at $C14D58: three cumulative
; area addresses and two counts.
        org     $C14D30
        lsr.w   #8, d6                  ; C14D30
        andi.w  #$00F0, d6              ; C14D32 row = bits 12-15
        lea     $C14D58(pc,d6.w), a0    ; C14D36
        move.l  a6, d0                  ; C14D3A
        add.l   (a0)+, d0               ; C14D3C
        move.l  d0, $A04(a5)            ; C14D3E
        move.w  (a0)+, $A08(a5)         ; C14D42
        add.l   (a0)+, d0               ; C14D46
        move.l  d0, $A0A(a5)            ; C14D48
        move.w  (a0)+, $A0E(a5)         ; C14D4C
        add.l   (a0), d0                ; C14D50
        move.l  d0, $A10(a5)            ; C14D52
        rts                             ; C14D56
