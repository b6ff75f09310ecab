; set-up of the second side record ($108300): tag "P2SELECT", flag bit 7 of the
; side byte, input block $10DA58, display key $0100, its totals cleared
        org     $002D82
        lea     $108300.l, a4           ; 002D82
        move.l  #$50325345, 16(a4)      ; 002D88 "P2SE"
        move.l  #$4C454354, 20(a4)      ; 002D90 "LECT"
        bset    #7, 368(a4)             ; 002D98
        move.l  #$0010DA58, $27F6(a5)   ; 002D9E input block of the second player
        move.w  #$0100, 44(a4)          ; 002DA6
        clr.l   $5AE0(a5)               ; 002DAC
        clr.w   $5AEA(a5)               ; 002DB0
        rts                             ; 002DB4
