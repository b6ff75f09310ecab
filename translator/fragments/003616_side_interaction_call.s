; The side interaction's call and what follows it. The word at $003616 is
; the last word of the set-up before the call (read as code it is the opcode
; of an OR into the long below A4, whose immediate is the call itself). After
; the interaction: Z set calls the follow-up at $01167C, Z clear returns.
; The word at $00361E is chosen for its length and time alone (two bytes,
; six cycles, no effect on registers, memory or flags).
        org     $003616
        .word   $00A4                   ; 003616 last word of the set-up
        jsr     $003A32(pc)             ; 003618 interaction of the two side records
        beq.s   $003622                 ; 00361C
        exg     d0, d0                  ; 00361E
        rts                             ; 003620
        jsr     $01167C.l               ; 003622
