; tile longs from the map into the work list, then the VRAM column writer call
        org     $006D04
        move.l  0(a0,d1.l), (a2)+       ; 006D04
        add.l   d0, d1                  ; 006D08
        addq.w  #1, d2                  ; 006D0A
        cmp.w   $7A(a4), d2             ; 006D0C
        bcs.s   $006D24                 ; 006D10
        movea.l 132(a4), a0             ; 006D12
        move.w  $605A(a5), d2           ; 006D16
        add.w   d2, d2                  ; 006D1A
        add.w   d2, d2                  ; 006D1C
        adda.w  d2, a0                  ; 006D1E
        moveq   #0, d2                  ; 006D20
        moveq   #0, d1                  ; 006D22
        dbra    d6, $006D04             ; 006D24
        moveq   #31, d6                 ; 006D28
        jsr     $7860.w                 ; 006D2A
