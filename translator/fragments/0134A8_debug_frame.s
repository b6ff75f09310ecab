; Debug frame: entered on the page table's two longs ($000134B0, $000135D6,
; read as two ORI.B into D1), then a side label and four rows of the row table
; through the cell-address and string writers.
        org     $0134A8
        .word   $0001, $34B0            ; 0134A8 ori.b #$B0,d1
        .word   $0001, $35D6            ; 0134AC ori.b #$D6,d1
        move.w  (a1), d4                ; 0134B0 column
        move.w  2(a1), d5               ; 0134B2
        subq.w  #2, d5                  ; 0134B6 row
        moveq   #0, d0                  ; 0134B8
        move.b  $66C6(a5), d0           ; 0134BA
        andi.b  #1, d0                  ; 0134BE side bit
        lsl.w   #3, d0                  ; 0134C2
        lea     $0135C6(pc), a2         ; 0134C4 side labels
        lea     0(a2,d0.w), a2          ; 0134C8
        move.l  a0, -(a7)               ; 0134CC
        move.w  d4, d0                  ; 0134CE
        move.w  d5, d1                  ; 0134D0
        jsr     $006320.l               ; 0134D2 cell address
        movea.l a2, a0                  ; 0134D8
        move.w  #$0F00, d0              ; 0134DA
        move.l  #$00200000, d1          ; 0134DE one column per character
        jsr     $0061F8.l               ; 0134E4 string writer
        movea.l (a7)+, a0               ; 0134EA
        moveq   #0, d0                  ; 0134EC
        move.b  6(a1), d0               ; 0134EE row table index
        lsl.w   #3, d0                  ; 0134F2
        lea     $01353E.l, a2           ; 0134F4
        adda.w  d0, a2                  ; 0134FA
        move.l  a0, -(a7)               ; 0134FC
        move.w  (a1), d3                ; 0134FE
        move.w  2(a1), d4               ; 013500
        moveq   #3, d5                  ; 013504
row:
        move.w  d3, d0                  ; 013506
        move.w  d4, d1                  ; 013508
        jsr     $006320.l               ; 01350A
