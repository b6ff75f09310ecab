; Object set-up from the parameter block $21A002.
        org     $00D80C
        move.w  #$0540, d0              ; 00D80C
        moveq   #$11, d1                ; 00D810
        lea     $0021A002.l, a0         ; 00D812
        jsr     $6BD2.w                 ; 00D818 object set-up
