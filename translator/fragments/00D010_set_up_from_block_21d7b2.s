; Object set-up from the parameter block $21D7B2 (palette index 8).
        org     $00D010
        move.w  #$0800, d0              ; 00D010
        moveq   #10, d1                 ; 00D014
        lea     $0021D7B2.l, a0         ; 00D016
        bsr.w   $006BD2                 ; 00D01C object set-up
