; the end of the faded colour: D2 clamped to 31, D3 and D4 lowered by the
; fade amounts and clamped to 0..31, then the colour packer
        org     $004B06
        bra.s   $004B10                 ; 004B06
        cmpi.w  #31, d2                 ; 004B08
        bls.s   $004B10                 ; 004B0C
        moveq   #31, d2                 ; 004B0E
        sub.w   $592C(a5), d3           ; 004B10
        bpl.s   $004B1A                 ; 004B14
        moveq   #0, d3                  ; 004B16
        bra.s   $004B22                 ; 004B18
        cmpi.w  #31, d3                 ; 004B1A
        bls.s   $004B22                 ; 004B1E
        moveq   #31, d3                 ; 004B20
        sub.w   $592A(a5), d4           ; 004B22
        bpl.s   $004B2C                 ; 004B26
        moveq   #0, d4                  ; 004B28
        bra.s   $004B34                 ; 004B2A
        cmpi.w  #31, d4                 ; 004B2C
        bls.s   $004B34                 ; 004B30
        moveq   #31, d4                 ; 004B32
        bsr.w   $00457A                 ; 004B34
