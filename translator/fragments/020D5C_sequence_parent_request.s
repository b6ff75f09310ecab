; sequence parent: timer, palette override $89 and request $049F, then the
; 10-frame wait
        org     $020D5C
        subq.w  #1, 210(a4)             ; 020D5C
        bmi.s   $020D64                 ; 020D60
        rts                             ; 020D62
        move.b  #$89, 58(a4)            ; 020D64
        move.w  #$049F, d0              ; 020D6A
        jsr     $6AA8.w                 ; 020D6E
        move.w  #10, 210(a4)            ; 020D72
        move.l  #$00020D7E, (a4)        ; 020D78
