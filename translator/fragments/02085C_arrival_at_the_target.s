; Approach step: short of the target word +194 the object animates; at it,
; x is the target, byte +206 cleared and the state $020888 installed.
        org     $02085C
        bgt.w   $021500                 ; 02085C
        move.w  d0, 36(a4)              ; 020860
        clr.b   206(a4)                 ; 020864
        move.l  #$00020888, (a4)        ; 020868
