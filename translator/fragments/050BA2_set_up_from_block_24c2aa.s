; object set-up from the parameter block at $24C2AA, then the screen-position test
        org     $050BA2
        move.w  #$0480, d0              ; 050BA2
        moveq   #32, d1                 ; 050BA6
        lea     $0024C2AA.l, a0         ; 050BA8
        jsr     $6BD2.w                 ; 050BAE
        jsr     $6CBE.w                 ; 050BB2
