; Background layer writer, first pass: for each layer selected in A5+$2786
; the two sprite group addresses swap and the layer's control word list is
; copied to the third control block of the group now shown.
        org     $009A0E
        move.w  #1, $3C0004.l           ; 009A0E VRAM modulo
        movea.l #$3C0000, a1            ; 009A16
        move.b  $2786(a5), d7           ; 009A1C
        andi.b  #3, d7                  ; 009A20
        beq.w   $009A78                 ; 009A24 no layer: second pass
        move.w  d7, ccr                 ; 009A28 C layer 1, V layer 2
        bcc.s   $009A50                 ; 009A2A
        move.w  $306C(a5), d0           ; 009A2C
        move.w  $306A(a5), $306C(a5)    ; 009A30
        move.w  d0, $306A(a5)           ; 009A36
        lsr.w   #6, d0                  ; 009A3A first sprite
        move.w  $306E(a5), d3           ; 009A3C sprites
        lea     $2E6A(a5), a0           ; 009A40 layer 1 list
        move.w  d0, d2                  ; 009A44
        addi.w  #$8200, d2              ; 009A46
        move.w  d2, (a1)                ; 009A4A VRAM address
        bsr.w   $0095EE                 ; 009A4C copy D3.w words
        move.w  d7, ccr                 ; 009A50
        bvc.s   $009A78                 ; 009A52
