        org     $03744C
        jmp     $01ADE2.l               ; 03744C return-to-idle tail
