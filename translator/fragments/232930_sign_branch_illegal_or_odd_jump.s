; record words read as code: a negative sign branches onto an illegal opcode, anything else
; jumps to an odd address
        org     $232930
        bmi.w   $232A02                ; 232930
        .word   $6000,$0129            ; 232934 bra.w $232A5F
        filler  202                    ; 232938
        .word   $4AFC                  ; 232A02 illegal
