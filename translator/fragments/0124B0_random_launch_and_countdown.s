; launch speeds turned by the facing, then 3 to 6 frames (random) before the next
; random draw
        org     $0124B0
        btst    #0, 49(a4)              ; 0124B0
        bne.w   $0124BC                 ; 0124B6
        neg.l   d4                      ; 0124BA
        neg.l   d5                      ; 0124BC
        move.l  d4, 80(a4)              ; 0124BE
        move.l  d5, 88(a4)              ; 0124C2
        jsr     $002B2C.l               ; 0124C6 random byte
        andi.w  #3, d0                  ; 0124CC
        addq.w  #3, d0                  ; 0124D0
        move.w  d0, 210(a4)             ; 0124D2
        move.l  #$000124DC, (a4)        ; 0124D6
        subq.w  #1, 210(a4)             ; 0124DC
        bpl.w   $0111AC                 ; 0124E0
        jsr     $002B2C.l               ; 0124E4 random byte
