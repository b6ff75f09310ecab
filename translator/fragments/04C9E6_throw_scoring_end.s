; end of a throw: the hold step until it reports with bit 6 of +212 set, then
; the direction flipped, the points to the opponent, its state code and the launch
        org     $04C9E6
        jsr     $0001A99C.l             ; 04C9E6
        beq.s   $04C9F4                 ; 04C9EC
        jmp     $0001AE2C.l             ; 04C9EE
        jsr     $0001AF72.l             ; 04C9F4
        beq.w   $04BBB4                 ; 04C9FA
        btst    #6, 212(a4)             ; 04C9FE
        beq.w   $04BBB4                 ; 04CA04
        eori.b  #1, 300(a4)             ; 04CA08
        jsr     $000145B2.l             ; 04CA0E
        jsr     $00014856.l             ; 04CA14
        jmp     $0002BF18.l             ; 04CA1A
