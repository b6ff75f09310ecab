; debug monitor set-up: step 1, panel base $02EC, row offset and saved
; palette number cleared; palette 0's first colours saved, then palette 15
; written
        org     $0627F0
        move.w  #$0001, $68A2(a5)       ; 0627F0
        move.w  #$02EC, $68A6(a5)       ; 0627F6 panel base
        clr.w   $68A8(a5)               ; 0627FC
        clr.w   $68AA(a5)               ; 062800
        bsr.w   $062B7E                 ; 062804 palette save
        bsr.w   $062BC6                 ; 062808 palette 15
        rts                             ; 06280C
