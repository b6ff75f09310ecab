; Entered inside a branch: the ROM word at $006600 replaces the top stack
; word, then the jump through A0.
        org     $04123C
        move.w  $6600.w, (a7)           ; 04123C
        .word   $0006, $0054            ; 041240 ori.b #$54,d6
        jmp     (a0)                    ; 041244
