; repeat of the chosen action, or a new countdown after the mode-bit test
        org     $0284F0
        filler  2                      ; 0284F0 the code starts at 0284F2
        bne.s   $0284B8                ; 0284F2
        bsr.w   $026796                ; 0284F4
        bpl.s   $0284FC                ; 0284F8
        rts                            ; 0284FA
        move.w  #$0258, $162(a4)       ; 0284FC
        bsr.w   $02677C                ; 028502
        move.b  d1, $174(a4)           ; 028506
        move.b  #3, $173(a4)           ; 02850A
        rts                            ; 028510
