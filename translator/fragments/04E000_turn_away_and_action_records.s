; fighter state after the turn away from the other fighter: the signal bit
; cleared, the action record of the table $24245E, then each frame the
; action test: a finished action goes idle, else the record of $24278A is
; taken when the signal bit is set
        org     $04E000
        jsr     $0001166A.l             ; 04E000 turn away
        andi.b  #$7F, 209(a4)           ; 04E006
        lea     $0024245E.l, a0         ; 04E00C
        move.w  #$001C, d0              ; 04E012
        jsr     $0001A980.l             ; 04E016 action record
        move.w  #$FFFF, 210(a4)         ; 04E01C
        move.l  #$0004E028, (a4)        ; 04E022
        jsr     $0001A99C.l             ; 04E028
        beq.s   $04E036                 ; 04E02E
        jmp     $0001AE2C.l             ; 04E030
        jsr     $0001AF72.l             ; 04E036
        beq.w   $04CB24                 ; 04E03C
        tst.b   209(a4)                 ; 04E040
        bpl.w   $04CB24                 ; 04E044
        lea     $0024278A.l, a0         ; 04E048
        move.w  #$000C, d0              ; 04E04E
        jsr     $0001A980.l             ; 04E052 action record
