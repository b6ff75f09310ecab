; The computer side's behaviour table: $22B000 in the banked window, or $82C000 while bit 0 of
; the debug flags byte A5-$7FFF is set; D7 and D6 cleared before the distance band at $02682C.
        org     $026812
        lea     $22B000.l, a0           ; 026812
        btst    #0, -32767(a5)          ; 026818 debug flags
        beq.s   $026826                 ; 02681E
        lea     $82C000.l, a0           ; 026820
        moveq   #0, d7                  ; 026826
        moveq   #0, d6                  ; 026828
        nop                             ; 02682A
