; debug mode toggle: the select buttons allowed by the mask in D0 flip bit 7
; of A5+$2784; switched on, the pending one-shot action of the first side
; record; switched off, the message $06D72F (the tail at $009540 is shared
; with the message $06D726 after the second side record and request $1E)
        org     $009500
        lsr.w   #2, d2                  ; 009500
        andi.w  #2, d2                  ; 009502
        lsr.w   #1, d1                  ; 009506
        or.w    d2, d1                  ; 009508
        and.w   d0, d1                  ; 00950A
        beq.s   $009548                 ; 00950C
        lea     $06D72F.l, a0           ; 00950E
        eori.b  #$80, $2784(a5)         ; 009514
        bpl.w   $009540                 ; 00951A
        lea     $100(a5), a4            ; 00951E
        jsr     $014A3C.l               ; 009522
        filler  24                      ; 009528
        st      $6054(a5)               ; 009540 attribute from the text
        bra.w   $006410                 ; 009544 message printer
        rts                             ; 009548
