; mask in D0 of the two side bytes A5+$278E and A5+$278F that equal 1
        org     $0015F4
        lea     $278E(a5), a0           ; 0015F4
        moveq   #0, d0                  ; 0015F8
        moveq   #1, d1                  ; 0015FA
        move.w  d1, d2                  ; 0015FC
        cmpi.b  #1, (a0)+               ; 0015FE
        bne.s   $00160A                 ; 001602
        sub.w   d1, d2                  ; 001604
        bset    d2, d0                  ; 001606
        moveq   #1, d2                  ; 001608
        dbf     d1, $0015FE             ; 00160A
        rts                             ; 00160E
