; Entered inside a branch (BNE.W over the handler jump MOVEA.L (A4),A0; JMP (A0)):
; the ROM word at $006600 replaces the top stack
; word, then the jump through A0.
        org     $04123C
        move.w  $6600.w, (a7)           ; 04123C
        .word   $0006, $2054            ; 041240 ori.b #$54,d6
        jmp     (a0)                    ; 041244
