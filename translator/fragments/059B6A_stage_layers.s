; stage layers, video mode 12, the two palettes, the screen origin cleared
        org     $059B6A
        move.w  #$2480, $306A(a5)       ; 059B6A
        move.w  #$3D80, $306C(a5)       ; 059B70
        move.w  #100, $306E(a5)         ; 059B76
        move.w  #$1180, $3074(a5)       ; 059B7C
        move.w  #$1580, $3076(a5)       ; 059B82
        move.w  #16, $3078(a5)          ; 059B88
        move.b  #3, $2786(a5)           ; 059B8E
        move.w  #12, d0                 ; 059B94
        jsr     $3C6E.w                 ; 059B98
        lea     $0778E6.l, a0           ; 059B9C
        lea     $0778E6.l, a1           ; 059BA2
        jsr     $42AE.w                 ; 059BA8
        lea     $01E25A.l, a0           ; 059BAC
        lea     $01E25A.l, a1           ; 059BB2
        jsr     $42AE.w                 ; 059BB8
        clr.l   $307E(a5)               ; 059BBC
        clr.l   $308E(a5)               ; 059BC0
        move.w  #$FF00, $309E(a5)       ; 059BC4
        move.w  #$FF00, $30A6(a5)       ; 059BCA
        rts                             ; 059BD0
