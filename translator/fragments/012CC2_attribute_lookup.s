; attribute lookup: the four per-action attribute bytes of an index copied from the
; ROM tables into the attribute record (A0 = record + 269, D1 = action x 64, D0 =
; index); the lookup for the other record of a pair enters it from $012D00
        org     $012CC2
        lea     269(a0), a0             ; 012CC2
        lea     $06FA2E.l, a1           ; 012CC6
        adda.l  d1, a1                  ; 012CCC
        move.b  0(a1,d0.w), -107(a0,d0.w); 012CCE attribute +162
        lea     $07022E.l, a1           ; 012CD4
        adda.l  d1, a1                  ; 012CDA
        move.b  0(a1,d0.w), 43(a0,d0.w) ; 012CDC attribute +312
        lea     $070A2E.l, a1           ; 012CE2
        adda.l  d1, a1                  ; 012CE8
        move.b  0(a1,d0.w), -43(a0,d0.w); 012CEA attribute +226
        lea     $07122E.l, a1           ; 012CF0
        adda.l  d1, a1                  ; 012CF6
        move.b  0(a1,d0.w), 107(a0,d0.w); 012CF8 attribute +376
        rts                             ; 012CFE
        movea.l 182(a4), a1             ; 012D00
        movea.l 422(a1), a0             ; 012D04
        moveq   #0, d0                  ; 012D08
        move.b  240(a4), d0             ; 012D0A
        moveq   #0, d1                  ; 012D0E
        move.w  112(a1), d1             ; 012D10
        lsl.l   #6, d1                  ; 012D14
        bra.s   $012CC2                 ; 012D16
