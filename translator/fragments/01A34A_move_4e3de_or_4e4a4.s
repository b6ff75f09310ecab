; move $0004E3DE, or $0004E4A4 without the button bits $50 of A3+123; the
; success end either way
        org     $01A34A
        move.l  #$0004E3DE, 408(a4)     ; 01A34A
        move.b  123(a3), d0             ; 01A352
        andi.b  #$50, d0                ; 01A356
        bne.w   $017AA0                 ; 01A35A
        move.l  #$0004E4A4, 408(a4)     ; 01A35E
        bra.w   $017AA0                 ; 01A366
