; words read as code: a word move over (A7), an OR into D6.b and a jump through A0
        org     $0338DC
        filler  2                      ; 0338DC the code starts at 0338DE
        move.w  $6600.w, (a7)          ; 0338DE
        .word   $0006,$2054            ; 0338E2 ori.b #$54,d6
        jmp     (a0)                   ; 0338E6
