; the BCD byte D7.b as two large digits (2 x 2 fix cells, tiles $C430 + digit)
; at the cell D2.w and the next one $40 cells on; D6 kept
        org     $0565C8
        move.l  d6, -(a7)               ; 0565C8
        moveq   #0, d1                  ; 0565CA
        move.w  d7, d1                  ; 0565CC
        lsr.w   #4, d1                  ; 0565CE
        andi.w  #$000F, d1              ; 0565D0
        moveq   #0, d0                  ; 0565D4
        move.w  d2, d0                  ; 0565D6
        swap    d0                      ; 0565D8
        addi.w  #$C430, d0              ; 0565DA
        add.w   d1, d0                  ; 0565DE
        jsr     $6620.w                 ; 0565E0
        addi.w  #$0040, d2              ; 0565E4
        move.b  d7, d1                  ; 0565E8
        andi.w  #$000F, d1              ; 0565EA
        moveq   #0, d0                  ; 0565EE
        move.w  d2, d0                  ; 0565F0
        swap    d0                      ; 0565F2
        addi.w  #$C430, d0              ; 0565F4
        add.w   d1, d0                  ; 0565F8
        jsr     $6620.w                 ; 0565FA
        movem.l (a7)+, d6               ; 0565FE
        rts                             ; 056602
