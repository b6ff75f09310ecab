; words in the middle of other code, run from $025B4C as an OR into the word at A7+A2-16 and a
; byte read back unchanged; then the end of the parent follow code
        org     $025B4C
        ori.w   #$397C, -16(a7,a2.l)    ; 025B4C
        move.b  -3872(a4), -3872(a4)    ; 025B52
        bra.w   $024D34                 ; 025B58
