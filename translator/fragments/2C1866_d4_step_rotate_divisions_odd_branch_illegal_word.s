; table records read as code: D4 := D1 - 2 with a branch to an odd address when zero, D0.w
; rotated through X by itself, then a word read through A0, byte copies of D1 into D4 and ORs
; into D2.b around two divisions of D0 by words read through -(A0), with D0 set to 48 between
; them; then a word read indexed by D1, a step of D3.b down by 2 that jumps to an odd address
; when it reaches zero, an OR of the word below A0 into D0, and the illegal opcode
        org     $2C1866
        move.b  d1, d4                 ; 2C1866
        subq.b  #2, d4                 ; 2C1868
        beq.s   $2C17F7                ; 2C186A
        roxr.w  d0, d0                 ; 2C186C
        cmpi.b  #2, d4                 ; 2C186E
        move.w  (a0), d0               ; 2C1872
        move.b  d1, d4                 ; 2C1874
        ori.b   #$92, d2               ; 2C1876
        divu.w  -(a0), d0              ; 2C187A
        moveq   #48, d0                ; 2C187C
        move.b  d1, d4                 ; 2C187E
        ori.b   #$9C, d2               ; 2C1880
        move.b  d1, d4                 ; 2C1884
        tst.b   d1                     ; 2C1886
        divu.w  -(a0), d0              ; 2C1888
        move.w  (a0,d1.w), d0          ; 2C188A
        move.b  d1, d4                 ; 2C188E
        subq.b  #2, d3                 ; 2C1890
        .word   $67A7                  ; 2C1892 beq.s $2C183B
        or.w    -(a0), d0              ; 2C1894
        bra.s  $2C18BA                 ; 2C1896
        filler  34                     ; 2C1898
        .word   $4AFC                  ; 2C18BA illegal
