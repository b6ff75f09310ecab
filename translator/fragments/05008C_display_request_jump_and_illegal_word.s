; the jump to the display request, then the illegal word that follows it
        org     $05008C
        jmp     $5152.w                 ; 05008C
        .word   $4AFC                   ; 050090 illegal
