; verdict of the reach test: reached goes to the variant 33/36 restart at
; $00FD06, else the mark-and-hold step at $00FE2E
        org     $00FE60
        beq.w   $00FD06                 ; 00FE60
        bne.s   $00FE2E                 ; 00FE64
