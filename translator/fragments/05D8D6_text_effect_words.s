; text effect: word 206 := 2, words 204 and 208 copied from 202 and 206, then
; the text box code at $05D78A
        org     $05D8D6
        move.w  #2, 206(a4)             ; 05D8D6 its immediate reads from $05D8D8 as ORI.B #$CE,D2
        move.w  202(a4), 204(a4)        ; 05D8DC
        move.w  206(a4), 208(a4)        ; 05D8E2
        bra.w   $05D78A                 ; 05D8E8
