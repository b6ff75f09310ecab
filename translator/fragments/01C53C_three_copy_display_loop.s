; three-copy display loop: each member placed from the position table, the
; table search, then a display copy with the loop registers saved
        org     $01C53C
        moveq   #0, d3                  ; 01C53C
        move.b  (a6)+, d3               ; 01C53E member
        add.w   d3, d3                  ; 01C540
        add.w   d3, d3                  ; 01C542
        lea     $073DF2.l, a0           ; 01C544 position table
        move.w  0(a0,d3.w), d0          ; 01C54A
        move.w  2(a0,d3.w), d1          ; 01C54E
        move.w  d0, 24(a4)              ; 01C552
        move.w  d1, 28(a4)              ; 01C556
        bsr.w   $01CD2C                 ; 01C55A table search
        movem.l d2/d5/d7/a1-a2/a6, -(a7) ; 01C55E
        jsr     $515A.w                 ; 01C562 display copy
        movem.l (a7)+, d2/d5/d7/a1-a2/a6 ; 01C566
        dbra    d7, $01C53C             ; 01C56A
        rts                             ; 01C56E
