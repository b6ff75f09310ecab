; rising mover: size 7, start $FF90, then steps of -8 for 9 frames (-10 for 7
; with the short timing flag) before the partner is signalled
        org     $00C796
        move.w  #7, 96(a4)              ; 00C796
        move.w  #$FF90, 30(a4)          ; 00C79C
        bset    #5, 144(a4)             ; 00C7A2
        move.w  #$FFF8, 84(a4)          ; 00C7A8
        move.w  #9, $D6(a4)             ; 00C7AE
        tst.b   $621B(a5)               ; 00C7B4
        beq.s   $00C7C6                 ; 00C7B8
        move.w  #7, $D6(a4)             ; 00C7BA
        move.w  #$FFF6, 84(a4)          ; 00C7C0
