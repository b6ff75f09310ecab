; attribute index by button bit 5 after the child spawn, then the animation start
        org     $041EFC
        filler  2                       ; 041EFC
        jsr     $00013AB2.l             ; 041EFE
        move.b  #$24, 239(a4)           ; 041F04
        btst    #5, 420(a4)             ; 041F0A
        bne.w   $041F1A                 ; 041F10
        move.b  #$25, 239(a4)           ; 041F14
        bra.w   $0418E8                 ; 041F1A
