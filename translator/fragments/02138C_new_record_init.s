; New record at A1: parent A4, full size, display key $9999, action 31, at
; the screen's position 83 pixels down.
        org     $02138C
        move.l  a4, 132(a1)             ; 02138C
        move.w  #$FFFF, 46(a1)          ; 021390
        move.w  #$9999, 44(a1)          ; 021396
        move.w  #$001F, 112(a1)         ; 02139C
        move.l  $307E(a5), 24(a1)       ; 0213A2
        move.l  $308E(a5), 28(a1)       ; 0213A8
        addi.w  #83, 28(a1)             ; 0213AE
        rts                             ; 0213B4
