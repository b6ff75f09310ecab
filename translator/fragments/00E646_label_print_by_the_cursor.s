; label print: the string of the table $06E3C0 chosen by the cursor byte +210
        org     $00E646
        moveq   #0, d0                  ; 00E646
        move.b  210(a4), d0             ; 00E648
        add.w   d0, d0                  ; 00E64C
        add.w   d0, d0                  ; 00E64E
        lea     $0006E3C0.l, a0         ; 00E650
        movea.l 0(a0,d0.w), a0          ; 00E656
        jsr     $6570.w                 ; 00E65A
