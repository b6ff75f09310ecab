; jump variants: Z set the first jump (script $0006E784, speeds from +144 of the
; parameter block), D0.w = 3 the request table $0006E7CC, D0.w = 4 the second jump
; (script $0006E790, speeds from +300), else the call of $010B8E by bit 1 of (A6)
        org     $00F95E
        beq.w   $010534                 ; 00F95E
        cmpi.w  #3, d0                  ; 00F962
        beq.w   $00F8BE                 ; 00F966
        cmpi.w  #4, d0                  ; 00F96A
        beq.w   $0105C0                 ; 00F96E
        btst    #1, (a6)                ; 00F972
        beq.w   $00F692                 ; 00F976
        bra.w   $00F73A                 ; 00F97A
