; Prints the message $06CA40, then $06CA80 or, with the byte A5+$2840 set,
; $06CAB6.
        org     $0069BC
        filler  2                       ; 0069BC the fragment starts at 0069BE
        move.b  #$FF, $6054(a5)         ; 0069BE attribute from the text
        lea     $06CA40.l, a0           ; 0069C4
        jsr     $64B8.w                 ; 0069CA
        nop                             ; 0069CE
        lea     $06CA80.l, a0           ; 0069D0
        tst.b   $2840(a5)               ; 0069D6
        beq.s   print                   ; 0069DA
        lea     $06CAB6.l, a0           ; 0069DC
        nop                             ; 0069E2
        nop                             ; 0069E4
        nop                             ; 0069E6
print:
        bsr.w   $006410                 ; 0069E8 message printer
        rts                             ; 0069EC
