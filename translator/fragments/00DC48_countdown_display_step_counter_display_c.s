; countdown display step: counter display call, then the 12-frame restart or the sprite output
        org     $00DC48
        jsr     $24AA.w                 ; 00DC48
        tst.w   210(a4)                 ; 00DC4C
        bpl.s   $00DC84                 ; 00DC50
        move.w  #12, 210(a4)            ; 00DC52
        move.l  #$0000DC6E, (a4)        ; 00DC58
        tst.b   $621B(a5)               ; 00DC5E
        bne.s   $00DC66                 ; 00DC62
        rts                             ; 00DC64
        move.w  #8, 210(a4)             ; 00DC66
        rts                             ; 00DC6C
