; choose a side record by the low bits of A5+$678D, then A5+$687B, then the
; two words A5+$5AE8/A5+$5AEA; A0 = A4 = the record, D0 = its long
        org     $0599D8
        lea     $100(a5), a0            ; 0599D8 first side
        movea.l a0, a4                  ; 0599DC
        move.l  $5ADC(a5), d0           ; 0599DE
        move.b  $678D(a5), d1           ; 0599E2
        andi.b  #3, d1                  ; 0599E6
        cmpi.b  #3, d1                  ; 0599EA
        beq.s   $059A02                 ; 0599EE
        btst    #0, d1                  ; 0599F0
        bne.s   $059A38                 ; 0599F4
        lea     $300(a5), a0            ; 0599F6 second side
        movea.l a0, a4                  ; 0599FA
        move.l  $5AE0(a5), d0           ; 0599FC
        bra.s   $059A38                 ; 059A00
        move.b  $687B(a5), d2           ; 059A02
        andi.b  #3, d2                  ; 059A06
        cmpi.b  #3, d2                  ; 059A0A
        bne.s   $059A28                 ; 059A0E
        move.w  $5AE8(a5), d2           ; 059A10
        cmp.w   $5AEA(a5), d2           ; 059A14
        bge.w   $059A38                 ; 059A18
        lea     $300(a5), a0            ; 059A1C second side
        movea.l a0, a4                  ; 059A20
        move.l  $5AE0(a5), d0           ; 059A22
        bra.s   $059A38                 ; 059A26
        btst    #0, d2                  ; 059A28
        bne.s   $059A38                 ; 059A2C
        lea     $300(a5), a0            ; 059A2E second side
        movea.l a0, a4                  ; 059A32
        move.l  $5AE0(a5), d0           ; 059A34
        jsr     $002A04.l               ; 059A38
