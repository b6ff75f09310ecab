; label of the option in byte +215, from the table at $06E546
        org     $00E76C
        moveq   #0, d0                  ; 00E76C
        move.b  215(a4), d0             ; 00E76E
        add.w   d0, d0                  ; 00E772
        add.w   d0, d0                  ; 00E774
        lea     $06E546.l, a0           ; 00E776
        movea.l 0(a0,d0.w), a0          ; 00E77C
        jsr     $6570.w                 ; 00E780
