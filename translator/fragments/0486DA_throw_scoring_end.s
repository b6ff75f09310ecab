; end of a throw: the hold step until it reports with bit 6 of +212 set, then
; the points to the opponent, its state code and the launch
        org     $0486DA
        jsr     $0001A99C.l             ; 0486DA
        beq.s   $0486E8                 ; 0486E0
        jmp     $0001AE2C.l             ; 0486E2
        jsr     $0001AF72.l             ; 0486E8
        beq.w   $0478B4                 ; 0486EE
        btst    #6, 212(a4)             ; 0486F2
        beq.w   $0478B4                 ; 0486F8
        jsr     $000145B2.l             ; 0486FC
        jsr     $00014856.l             ; 048702
        jmp     $000386EE.l             ; 048708
