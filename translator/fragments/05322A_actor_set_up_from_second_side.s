; scene actor set-up: word +194 from the second side's action + $73, word
; +196 = $9898, the blinker state $053268, count 30, full size, action 30,
; variant $90, display key from word +196 with the low four bits cleared
        org     $05322A
        move.w  $370(a5), d0            ; 05322A
        addi.w  #$0073, d0              ; 05322E
        move.w  d0, 194(a4)             ; 053232
        move.w  #$9898, 196(a4)         ; 053236
        move.l  #$00053268, (a4)        ; 05323C
        move.w  #$001E, 210(a4)         ; 053242
        move.w  #$FFFF, 46(a4)          ; 053248
        move.w  #$001E, 112(a4)         ; 05324E
        move.w  #$0090, 114(a4)         ; 053254
        move.w  196(a4), 44(a4)         ; 05325A
        andi.w  #$FFF0, 44(a4)          ; 053260
        rts                             ; 053266
