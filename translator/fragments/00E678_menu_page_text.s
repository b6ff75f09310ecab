; menu page with an eight-position cursor: the cursor moved by the saved input
; bits, the two string lists of its position, then the wait, the request $1C
; on a direction or button, or the third list
        org     $00E678
        filler  2                       ; 00E678
        movem.l (a7)+, d0-d1/a0         ; 00E67A
        addq.b  #1, 211(a4)             ; 00E67E cursor down
        andi.b  #$14, d0                ; 00E682
        beq.s   $00E68C                 ; 00E686
        subq.b  #2, 211(a4)             ; 00E688 cursor up
        andi.b  #7, 211(a4)             ; 00E68C
        moveq   #0, d0                  ; 00E692
        move.b  211(a4), d0             ; 00E694
        add.w   d0, d0                  ; 00E698
        add.w   d0, d0                  ; 00E69A
        movem.l d0, -(a7)               ; 00E69C
        lea     $06E1CA.l, a0           ; 00E6A0
        movea.l 0(a0,d0.w), a0          ; 00E6A6
        jsr     $6570.w                 ; 00E6AA string list
        movem.l (a7)+, d0               ; 00E6AE
        lea     $06E32A.l, a0           ; 00E6B2
        movea.l 0(a0,d0.w), a0          ; 00E6B8
        jsr     $6570.w                 ; 00E6BC string list
        subq.b  #1, 210(a4)             ; 00E6C0
        bne.w   $00E708                 ; 00E6C4
        move.b  $5A7D(a5), d0           ; 00E6C8 newly pressed
        andi.b  #$3C, d0                ; 00E6CC
        beq.s   $00E708                 ; 00E6D0
        movem.l d0-d1/a0, -(a7)         ; 00E6D2
        move.w  #$1C, d0                ; 00E6D6
        jsr     $6AA8.w                 ; 00E6DA request
