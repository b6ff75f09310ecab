; reach test of the other object and the state it picks; the facing-dependent state start
        org     $00FF68
        filler  2                       ; 00FF68
        move.l  #$0000FF36, 308(a4)     ; 00FF6A
        bra.w   $00EB0A                 ; 00FF72
        move.l  (a3), 80(a4)            ; 00FF76
        neg.l   80(a4)                  ; 00FF7A
        btst    #0, 49(a4)              ; 00FF7E
        beq.w   $00F314                 ; 00FF84
        bsr.w   $00F97E                 ; 00FF88
        beq.s   $00FF6A                 ; 00FF8C
        bne.w   $00FFAA                 ; 00FF8E
        move.l  (a3), 80(a4)            ; 00FF92
        btst    #0, 49(a4)              ; 00FF96
        bne.w   $00F314                 ; 00FF9C
